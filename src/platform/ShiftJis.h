#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace pandolin {

// Shift-JIS (code page 932) bytes <-> Unicode, through Qt's ICU-backed
// "windows-31j" converter. Conversion happens only here, at the edge between
// the project's bytes and what widgets and the file system show.

struct ShiftJisText {
    std::string bytes;
    int replaced = 0;  // characters that code page 932 cannot hold, stored as '?'
};

ShiftJisText toShiftJis(const QString& text);

struct UnicodeText {
    QString text;
    int invalid = 0;  // bytes that are no Shift-JIS character, shown as U+FFFD
};

UnicodeText fromShiftJis(std::string_view bytes);

// Widgets break lines with LF, the project with CR LF.
ShiftJisText toProjectText(const QString& widgetText);
QString toWidgetText(std::string_view projectText);

}  // namespace pandolin

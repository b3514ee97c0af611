#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// Shift-JIS (code page 932) bytes <-> Unicode, exactly as Qt's ICU-backed
// "windows-31j" converter has them, through tables made from it at build
// time. Conversion happens only here, at the edge between the project's
// bytes and what widgets and the file system show.

struct ShiftJisText {
    std::string bytes;
    int replaced = 0; // characters that code page 932 cannot hold, stored as '?'
};

ShiftJisText toShiftJis(const QString& text);

struct UnicodeText {
    QString text;
    int invalid = 0; // bytes that are no Shift-JIS character, shown as U+FFFD
};

UnicodeText fromShiftJis(std::string_view bytes);

// The characters exactly as the converter reads the bytes, or nothing when it
// reports any byte as no character. Nothing is replaced; note that the
// converter reads the control bytes 0x1A, 0x1C and 0x7F as U+001C, U+007F
// and U+001A, and writes them back the same way.
std::optional<QString> fromShiftJisStrictly(std::string_view bytes);

// Widgets break lines with LF, the project with CR LF.
ShiftJisText toProjectText(const QString& widgetText);
QString toWidgetText(std::string_view projectText);

} // namespace pandolin

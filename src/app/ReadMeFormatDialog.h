#pragma once

#include "platform/ReadMeOutputOptions.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QRadioButton;

namespace pandolin {

// Shows and changes how the ReadMe file is written: as text, in Shift-JIS
// (its lines ending as written, in CR LF or in LF) or in UTF-8 (with or
// without a byte-order mark, in CR LF or LF); or as Markdown, always UTF-8
// with LF; with or without the closing block. Each encoding keeps a line end
// of its own. Only the choices that apply can be changed.
class ReadMeFormatDialog : public QDialog {
    Q_OBJECT

public:
    ReadMeFormatDialog(const ReadMeOutputOptions& options, QWidget* parent = nullptr);

    ReadMeOutputOptions options() const;

private:
    void enableChoices();
    void onEncodingChosen(bool utf8);
    void showLineEnd(std::optional<ReadMeLineEnd> lineEnd);
    std::optional<ReadMeLineEnd> shownLineEnd() const;

    QRadioButton* m_radioText;
    QRadioButton* m_radioMarkdown;
    QRadioButton* m_radioShiftJis;
    QRadioButton* m_radioUtf8;
    QCheckBox* m_checkByteOrderMark;
    QRadioButton* m_radioAsWritten;
    QRadioButton* m_radioCrLf;
    QRadioButton* m_radioLf;
    QCheckBox* m_checkClosingBlock;
    // The line end of the encoding not shown.
    ReadMeLineEnd m_utf8LineEnd;
    std::optional<ReadMeLineEnd> m_shiftJisLineEnd;
};

} // namespace pandolin

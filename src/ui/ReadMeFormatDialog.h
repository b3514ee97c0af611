#pragma once

#include "readmeformats/ReadMeOutputOptions.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace pandolin {

// Shows and changes how the ReadMe file is written: as text, in Shift-JIS or
// UTF-8 (with or without a byte-order mark), in CR LF or LF, clean or
// compatible with the original program's bytes; or as Markdown, which shows
// the UTF-8 and LF it always uses; with or without the closing block. Each
// encoding keeps a line end of its own, and the text format's choices are
// kept while Markdown is shown. The closing block is shown as written when it
// is switched on, or when it follows the download address and there is one;
// it stays following the address unless the user changes it.
class ReadMeFormatDialog : public QDialog {
    Q_OBJECT

public:
    ReadMeFormatDialog(const ReadMeOutputOptions& options, bool hasDownloadAddress, QWidget* parent = nullptr);

    ReadMeOutputOptions options() const;

private:
    // The text format's choices.
    struct TextChoices {
        ReadMeEncoding encoding;
        bool byteOrderMark;
        ReadMeLineEnd utf8LineEnd;
        ReadMeLineEnd shiftJisLineEnd;
        bool compatible;
    };

    void onFormatChosen(bool markdown);
    void onEncodingChosen(bool utf8);
    void showTextChoices(const TextChoices& choices);
    void showMarkdownChoices();
    TextChoices shownTextChoices() const;
    void showLineEnd(ReadMeLineEnd lineEnd);
    ReadMeLineEnd shownLineEnd() const;

    QRadioButton* m_radioText;
    QRadioButton* m_radioMarkdown;
    QRadioButton* m_radioShiftJis;
    QRadioButton* m_radioUtf8;
    QCheckBox* m_checkByteOrderMark;
    QRadioButton* m_radioCrLf;
    QRadioButton* m_radioLf;
    QCheckBox* m_checkCompatible;
    QCheckBox* m_checkClosingBlock;
    ReadMeOutputOptions m_options;
    bool m_closingBlockShown;
    // The text choices while Markdown is shown; the line end of the encoding
    // not shown.
    TextChoices m_text;
};

} // namespace pandolin

#pragma once

#include "ui/DialogPlacement.h"

#include "readmeformats/ReadMeFormats.h"

#include <QDialog>

#include <utility>
#include <vector>

class QCheckBox;
class QRadioButton;

namespace pandolin {

class DialogUnits;

// Shows and changes how the ReadMe file is written: in one of the formats
// (see ReadMeFormats); as text, in Shift-JIS or UTF-8 (with or without a
// byte-order mark), in CR LF or LF, clean or compatible with the original
// program's bytes; a format such as Markdown shows the UTF-8 and LF it always
// uses; with or without the closing block. Each encoding keeps a line end of
// its own, and the text format's choices are kept while another format's are
// shown. The closing block is shown as written when it
// is switched on, or when it follows the download address and there is one;
// it stays following the address unless the user changes it.
class ReadMeFormatDialog : public QDialog {
    Q_OBJECT

public:
    ReadMeFormatDialog(const ReadMeOutputOptions& options, bool hasDownloadAddress, QWidget* parent = nullptr);

    ReadMeOutputOptions options() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    GrowingControls m_growing;
    // The text format's choices.
    struct TextChoices {
        ReadMeEncoding encoding;
        bool byteOrderMark;
        ReadMeLineEnd utf8LineEnd;
        ReadMeLineEnd shiftJisLineEnd;
        bool compatible;
    };

    void addFormatChoices(const DialogUnits& units, int dialogWidth);
    ReadMeFormat chosenFormat() const;
    void showChoicesOf(ReadMeFormat format);
    void onEncodingChosen(bool utf8);
    void showTextChoices(const TextChoices& choices);
    void showFixedChoices(const FixedChoices& choices);
    TextChoices shownTextChoices() const;
    void showLineEnd(ReadMeLineEnd lineEnd);
    ReadMeLineEnd shownLineEnd() const;

    std::vector<std::pair<ReadMeFormat, QRadioButton*>> m_formatRadios;
    QRadioButton* m_radioShiftJis;
    QRadioButton* m_radioUtf8;
    QCheckBox* m_checkByteOrderMark;
    QRadioButton* m_radioCrLf;
    QRadioButton* m_radioLf;
    QCheckBox* m_checkCompatible;
    QCheckBox* m_checkClosingBlock;
    ReadMeOutputOptions m_options;
    bool m_closingBlockShown;
    // The text choices while another format's are shown; the line end of the
    // encoding not shown.
    TextChoices m_text;
    bool m_textChoicesShown = false;
};

} // namespace pandolin

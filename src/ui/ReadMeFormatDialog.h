#pragma once

#include "ui/DialogPlacement.h"

#include "model/ProjectOutput.h"
#include "readmeformats/ReadMeFormats.h"

#include <QDialog>

#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace pandolin {

class DialogUnits;

// Shows and changes the files the project is published with, its outputs:
// their list (file name and format), README.md added in one step, another
// file added by its name, one removed while another stays. Below the list
// stand the choices of the output chosen in it: one of the formats (see
// ReadMeFormats); as text, in Shift-JIS or UTF-8 (with or without a
// byte-order mark), in CR LF or LF, clean or compatible with the original
// program's bytes; a format such as Markdown shows the UTF-8 and LF it always
// uses; with or without the closing block; with or without the empty items.
// Each encoding keeps a line end of its own, and the text format's choices
// are kept while another format's are shown. The closing block is shown as
// written when it is switched on, or when it follows the download address
// and there is one; it stays following the address unless the user changes
// it.
class ReadMeFormatDialog : public QDialog {
    Q_OBJECT

public:
    // outputs holds one output at least.
    ReadMeFormatDialog(std::vector<ProjectOutput> outputs, bool hasDownloadAddress, QWidget* parent = nullptr);

    // The outputs as the dialog shows them, the chosen one's choices with them.
    std::vector<ProjectOutput> outputs() const;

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

    void addOutputList(const DialogUnits& units);
    void addFormatChoices(const DialogUnits& units, int dialogWidth);
    void showOutputList();
    void chooseOutput(int row);
    void addOutput(const std::string& fileName);
    void removeChosenOutput();
    void enableListButtons();
    bool isOutput(const std::string& fileName) const;
    std::string typedFileName() const;

    void showOptions(const ReadMeOutputOptions& options);
    ReadMeOutputOptions shownOptions() const;
    ReadMeFormat chosenFormat() const;
    void showChoicesOf(ReadMeFormat format);
    void onEncodingChosen(bool utf8);
    void showTextChoices(const TextChoices& choices);
    void showFixedChoices(const FixedChoices& choices);
    TextChoices shownTextChoices() const;
    void showLineEnd(ReadMeLineEnd lineEnd);
    ReadMeLineEnd shownLineEnd() const;

    QTreeWidget* m_outputList;
    QPushButton* m_addReadmeMd;
    QPushButton* m_remove;
    QLineEdit* m_fileName;
    QPushButton* m_add;
    QPushButton* m_ok = nullptr;
    std::vector<std::pair<ReadMeFormat, QRadioButton*>> m_formatRadios;
    QRadioButton* m_radioShiftJis;
    QRadioButton* m_radioUtf8;
    QCheckBox* m_checkByteOrderMark;
    QRadioButton* m_radioCrLf;
    QRadioButton* m_radioLf;
    QCheckBox* m_checkCompatible;
    QCheckBox* m_checkClosingBlock;
    QCheckBox* m_checkLeaveOutEmpty;

    std::vector<ProjectOutput> m_outputs; // the chosen one's choices as they were when it was chosen
    int m_chosen = 0;
    bool m_hasDownloadAddress;
    // Of the chosen output:
    ReadMeOutputOptions m_options;
    bool m_closingBlockShown = false;
    // The text choices while another format's are shown; the line end of the
    // encoding not shown.
    TextChoices m_text{};
    bool m_textChoicesShown = false;
};

} // namespace pandolin

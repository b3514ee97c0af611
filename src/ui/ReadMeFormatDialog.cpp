/*
 * Lets the user edit a list of outputs through one set of controls, which show the options of the
 * output at m_chosen. While an output is chosen its edits live in the controls only: chooseOutput
 * and addOutput write them back with shownOptions before moving on, and outputs() puts them into
 * the copy it returns. Within one output, m_text keeps the text format's choices while a fixed
 * format fills the same controls, and m_textChoicesShown tells which of the two holds them. Signal
 * blockers keep filling the controls apart from the user's own changes.
 */
#include "ui/ReadMeFormatDialog.h"

#include "ui/DialogPlacement.h"
#include "ui/DialogUnits.h"
#include "ui/FormFont.h"

#include "system/FileSystemPath.h"
#include "usecases/ProjectOutputs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

namespace pandolin {
namespace {

// Placements are x, y, width and height in dialog units, which DialogUnits converts by the
// dialog's font. The right-hand buttons end at 157 + 76 = 233, which leaves the margin of 7 in a
// width of 240.
constexpr Placement kDialogSize = {0, 0, 240, 232};
constexpr Placement kOutputList = {7, 17, 144, 50};
constexpr Placement kAddReadmeMdButton = {157, 17, 76, 14};
constexpr Placement kRemoveButton = {157, 35, 76, 14};
constexpr Placement kFileNameEdit = {50, 71, 101, 12};
constexpr Placement kAddButton = {157, 70, 76, 14};
// The formats' choices stand in a row, each in a column of its own; the
// last takes the room left to the margin.
constexpr Placement kFirstFormatRadio = {50, 102, 60, 10};
// A radio button's 60 units and a gap of 2. The second column thus starts at 112, where the UTF-8
// and LF radio buttons stand too.
constexpr int kFormatColumn = 62;
constexpr int kMargin = 7;
constexpr Placement kShiftJisRadio = {50, 117, 60, 10};
constexpr Placement kUtf8Radio = {112, 117, 40, 10};
constexpr Placement kByteOrderMarkCheck = {112, 130, 80, 10};
constexpr Placement kCrLfRadio = {50, 145, 60, 10};
constexpr Placement kLfRadio = {112, 145, 40, 10};
constexpr Placement kCompatibleCheck = {7, 161, 226, 10};
constexpr Placement kClosingBlockCheck = {7, 176, 226, 10};
constexpr Placement kLeaveOutEmptyCheck = {7, 191, 226, 10};
constexpr Placement kOKButton = {129, 211, 50, 14};
constexpr Placement kCancelButton = {183, 211, 50, 14};

constexpr LabelAt kLabels[] = {
    {"IDC_STATIC_OUTPUTS", "出力するﾌｧｲﾙ:", 7, 7},       {"IDC_STATIC_FILE_NAME", "ﾌｧｲﾙ名:", 7, 73},
    {"IDC_STATIC_CHOSEN", "選んだﾌｧｲﾙの書き方:", 7, 89}, {"IDC_STATIC_FORMAT", "形式:", 7, 103},
    {"IDC_STATIC_ENCODING", "文字ｺｰﾄﾞ:", 7, 118},        {"IDC_STATIC_LINE_END", "改行:", 7, 146},
};

// The list, the file name and the long check boxes take the extra width;
// the list's buttons keep to the right, OK and Cancel to the corner.
constexpr ControlGrowth kGrowths[] = {
    {"IDC_OUTPUTS", 0, 0, 12, 0},       {"IDC_OUTPUT_FILE_NAME", 0, 0, 12, 0}, {"IDC_ADD_README_MD", 12, 0, 0, 0},
    {"IDC_REMOVE_OUTPUT", 12, 0, 0, 0}, {"IDC_ADD_OUTPUT", 12, 0, 0, 0},       {"IDC_COMPATIBLE", 0, 0, 12, 0},
    {"IDC_CLOSING_BLOCK", 0, 0, 12, 0}, {"IDC_LEAVE_OUT_EMPTY", 0, 0, 12, 0},  {"IDOK", 12, 12, 0, 0},
    {"IDCANCEL", 12, 12, 0, 0},
};

const char* const kReadmeMd = "README.md";
const char* const kCaption = "ReadMeの形式と文字ｺｰﾄﾞ";
const char* const kCompatibleTip = "複数行の項目の行末を CR CR LF に、著作権の1行目を二重に字下げし、"
                                   "空の項目も見出しを書きます (Markdown では使いません)";
const char* const kLeaveOutEmptyTip = "内容が空の項目は見出しも書きません (互換ﾓｰﾄﾞと Markdown では使いません)";
const char* const kClosingBlockTip = "ﾀﾞｳﾝﾛｰﾄﾞ先を設定すると書きます。ﾀﾞｳﾝﾛｰﾄﾞ先がなければ作成ｸﾚｼﾞｯﾄだけを書きます";

// Radio buttons with the same parent exclude one another unless they are grouped, so without
// groups choosing a line end would clear the encoding. The group belongs to the parent and goes
// with it.
QButtonGroup* groupRadios(QWidget* parent, std::initializer_list<QRadioButton*> radios)
{
    auto* group = new QButtonGroup(parent);
    for (QRadioButton* radio : radios)
        group->addButton(radio);
    return group;
}

} // namespace

ReadMeFormatDialog::ReadMeFormatDialog(std::vector<ProjectOutput> outputs, bool hasDownloadAddress, QWidget* parent)
    : QDialog(parent), m_outputs(std::move(outputs)), m_hasDownloadAddress(hasDownloadAddress)
{
    setObjectName(QStringLiteral("ReadMeFormatDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    const int formats = static_cast<int>(readMeFormats().size());
    // The dialog widens when the formats need more room: two need 50 + 2 * 62 + 7 = 181 and leave
    // it at 240, three need 243.
    const int width = std::max(kDialogSize.width, kFirstFormatRadio.x + formats * kFormatColumn + kMargin);
    setSizeGripEnabled(true);
    resize(units.size(width, kDialogSize.height));

    addLabels(this, units, kLabels);
    addOutputList(units);
    addFormatChoices(units, width);
    m_radioShiftJis = addButton<QRadioButton>(this, units, "IDC_SHIFT_JIS", "Shift-JIS", kShiftJisRadio);
    m_radioUtf8 = addButton<QRadioButton>(this, units, "IDC_UTF8", "UTF-8", kUtf8Radio);
    m_checkByteOrderMark = addButton<QCheckBox>(this, units, "IDC_BOM", "BOM を付ける", kByteOrderMarkCheck);
    m_radioCrLf = addButton<QRadioButton>(this, units, "IDC_CRLF", "CR LF", kCrLfRadio);
    m_radioLf = addButton<QRadioButton>(this, units, "IDC_LF", "LF", kLfRadio);
    m_checkCompatible =
        addButton<QCheckBox>(this, units, "IDC_COMPATIBLE", "互換ﾓｰﾄﾞ (元のﾌﾟﾛｸﾞﾗﾑと同じﾊﾞｲﾄ列)", kCompatibleCheck);
    m_checkClosingBlock = addButton<QCheckBox>(this, units, "IDC_CLOSING_BLOCK", "最後に作成ｸﾚｼﾞｯﾄとﾀﾞｳﾝﾛｰﾄﾞ先を書く",
                                               kClosingBlockCheck);
    m_checkLeaveOutEmpty =
        addButton<QCheckBox>(this, units, "IDC_LEAVE_OUT_EMPTY", "空の項目は省く", kLeaveOutEmptyCheck);
    groupRadios(this, {m_radioShiftJis, m_radioUtf8});
    groupRadios(this, {m_radioCrLf, m_radioLf});
    m_checkCompatible->setToolTip(QString::fromUtf8(kCompatibleTip));
    m_checkClosingBlock->setToolTip(QString::fromUtf8(kClosingBlockTip));
    m_checkLeaveOutEmpty->setToolTip(QString::fromUtf8(kLeaveOutEmptyTip));
    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    // enableListButtons uses m_ok, so this must be set before showOutputList below calls it for
    // the first time.
    m_ok = ok;
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    std::vector<QWidget*> tabOrder{m_outputList, m_addReadmeMd, m_remove, m_fileName, m_add};
    for (const auto& [format, radio] : m_formatRadios)
        tabOrder.push_back(radio);
    tabOrder.insert(tabOrder.end(), {m_radioShiftJis, m_radioUtf8, m_checkByteOrderMark, m_radioCrLf, m_radioLf,
                                     m_checkCompatible, m_checkClosingBlock, m_checkLeaveOutEmpty, ok, cancel});
    chainTabOrder(tabOrder);

    // m_chosen starts at 0, so the first output's options are shown. The handlers that react to a
    // change of format, encoding or row are connected only after the controls and the list they
    // deal with have been filled.
    showOptions(m_outputs.front().options);
    for (const auto& [format, radio] : m_formatRadios) {
        connect(radio, &QRadioButton::toggled, this, [this, format](bool chosen) {
            // A change of format toggles two radio buttons; only the one that becomes checked has
            // choices to show.
            if (!chosen)
                return;
            showChoicesOf(format);
            // The list's format column follows at once, although m_outputs gets the new format
            // only when the options are written back.
            m_outputList->topLevelItem(m_chosen)->setText(1, QString::fromUtf8(describe(format).label));
        });
    }
    connect(m_radioUtf8, &QRadioButton::toggled, this, &ReadMeFormatDialog::onEncodingChosen);
    showOutputList();
    connect(m_outputList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // The current item is null when the list has none, and then there is no output to switch
        // to.
        if (current)
            chooseOutput(m_outputList->indexOfTopLevelItem(current));
    });
    // Comes last, when every control named in kGrowths has been made and placed.
    m_growing.remember(this, kGrowths);
}

void ReadMeFormatDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_growing.follow(size());
}

void ReadMeFormatDialog::addOutputList(const DialogUnits& units)
{
    m_outputList = new QTreeWidget(this);
    m_outputList->setObjectName(QStringLiteral("IDC_OUTPUTS"));
    m_outputList->setRootIsDecorated(false);
    m_outputList->setItemsExpandable(false);
    m_outputList->setUniformRowHeights(true);
    m_outputList->setAllColumnsShowFocus(true);
    m_outputList->setHeaderLabels({QString::fromUtf8("ﾌｧｲﾙ名"), QString::fromUtf8("形式")});
    m_outputList->setColumnWidth(0, units.size(90, 0).width());
    m_outputList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(m_outputList, units, kOutputList);
    m_addReadmeMd = addButton(this, units, "IDC_ADD_README_MD", "README.md を追加", kAddReadmeMdButton);
    m_addReadmeMd->setToolTip(QString::fromUtf8("README.md を Markdown で書くﾌｧｲﾙに加えます"));
    m_remove = addButton(this, units, "IDC_REMOVE_OUTPUT", "削除", kRemoveButton);
    m_remove->setToolTip(QString::fromUtf8("選んだﾌｧｲﾙを書くﾌｧｲﾙから外します (1つは残ります)"));
    m_fileName = addLineEdit(this, units, "IDC_OUTPUT_FILE_NAME", kFileNameEdit);
    m_fileName->setAccessibleName(QString::fromUtf8("ﾌｧｲﾙ名"));
    m_fileName->setToolTip(QString::fromUtf8("ﾌｧｲﾙ構成のﾌｫﾙﾀﾞｰ (ないときはﾌﾟﾛｼﾞｪｸﾄのﾌｫﾙﾀﾞｰ) からの名前。"
                                             ".md で終わる名前は Markdown で書きます"));
    m_add = addButton(this, units, "IDC_ADD_OUTPUT", "追加", kAddButton);
    connect(m_addReadmeMd, &QPushButton::clicked, this, [this] { addOutput(kReadmeMd); });
    connect(m_remove, &QPushButton::clicked, this, &ReadMeFormatDialog::removeChosenOutput);
    connect(m_add, &QPushButton::clicked, this, [this] {
        // addOutput rebuilds the list while the name is still in the field, so the name then
        // counts as taken. Clearing the field runs enableListButtons again, which makes OK the
        // default button once more.
        addOutput(typedFileName());
        m_fileName->clear();
    });
    connect(m_fileName, &QLineEdit::textChanged, this, &ReadMeFormatDialog::enableListButtons);
}

// The list shows m_outputs, m_chosen chosen in it.
void ReadMeFormatDialog::showOutputList()
{
    // Refilling changes the list's current item. Without the blocker that would reach chooseOutput
    // like a click on a row, and could store the options shown under another output.
    const QSignalBlocker asChosen(m_outputList);
    m_outputList->clear();
    for (const ProjectOutput& output : m_outputs) {
        new QTreeWidgetItem(m_outputList, {fromFileSystemPath(std::filesystem::path(output.fileName)),
                                           QString::fromUtf8(describe(output.options.format).label)});
    }
    m_outputList->setCurrentItem(m_outputList->topLevelItem(m_chosen));
    enableListButtons();
}

// The choices shown go with the output that was chosen; the new one's are shown.
void ReadMeFormatDialog::chooseOutput(int row)
{
    if (row < 0 || row == m_chosen)
        return;
    // Must come before m_chosen changes, or the old output's choices would be written over the new
    // one's.
    m_outputs[static_cast<std::size_t>(m_chosen)].options = shownOptions();
    m_chosen = row;
    showOptions(m_outputs[static_cast<std::size_t>(row)].options);
}

void ReadMeFormatDialog::addOutput(const std::string& fileName)
{
    // The buttons are disabled in these cases as well; the check here keeps file names unique
    // whoever calls.
    if (fileName.empty() || isOutput(fileName))
        return;
    // The list is rebuilt from m_outputs below, so the edits of the output being left have to be
    // in it first.
    m_outputs[static_cast<std::size_t>(m_chosen)].options = shownOptions();
    m_outputs.push_back({fileName, newOutputOptions(fileName)});
    m_chosen = static_cast<int>(m_outputs.size()) - 1;
    showOptions(m_outputs.back().options);
    showOutputList();
}

// A project keeps one output at least.
void ReadMeFormatDialog::removeChosenOutput()
{
    if (m_outputs.size() < 2)
        return;
    // The controls are not written back, as their output is the one that goes. The next output
    // moves into its place and is chosen; after the last one, the one before it is. With three
    // outputs and m_chosen 2, two are left and min(2, 1) chooses 1.
    m_outputs.erase(m_outputs.begin() + m_chosen);
    m_chosen = std::min(m_chosen, static_cast<int>(m_outputs.size()) - 1);
    showOptions(m_outputs[static_cast<std::size_t>(m_chosen)].options);
    showOutputList();
}

// Runs whenever the typed name or the list changes, since both decide which buttons can do
// something.
void ReadMeFormatDialog::enableListButtons()
{
    m_addReadmeMd->setEnabled(!isOutput(kReadmeMd));
    m_remove->setEnabled(m_outputs.size() > 1);
    const std::string typed = typedFileName();
    m_add->setEnabled(!typed.empty() && !isOutput(typed));
    // Enter adds the name typed, and with none takes the dialog's choices.
    m_add->setDefault(!typed.empty());
    m_ok->setDefault(typed.empty());
    m_add->setToolTip(
        QString::fromUtf8(isOutput(typed) ? "その名前のﾌｧｲﾙはもうあります" : "入力した名前のﾌｧｲﾙを書くﾌｧｲﾙに加えます"));
}

// Compares the names exactly, so spellings that differ in case or in their folder part are
// different outputs.
bool ReadMeFormatDialog::isOutput(const std::string& fileName) const
{
    return std::any_of(m_outputs.begin(), m_outputs.end(),
                       [&](const ProjectOutput& output) { return output.fileName == fileName; });
}

// The name typed, as the file system spells it; empty where it names no file.
std::string ReadMeFormatDialog::typedFileName() const
{
    // A path that ends in a separator, such as "docs/", has an empty last part and gives an empty
    // string. "docs/a.txt" is returned whole, with its folder.
    const std::filesystem::path typed = toFileSystemPath(m_fileName->text().trimmed());
    return typed.filename().empty() ? std::string() : typed.string();
}

// The output's choices as the dialog shows them from the start.
void ReadMeFormatDialog::showOptions(const ReadMeOutputOptions& options)
{
    m_options = options;
    // Remembered so that shownOptions can tell a box the user changed from one left as it was.
    m_closingBlockShown = writesClosingBlock(options, m_hasDownloadAddress);
    // In the options, lineEnd is the one for UTF-8 and shiftJisLineEnd the one for Shift-JIS; both
    // are kept, whichever encoding is chosen.
    m_text = {options.encoding, options.byteOrderMark, options.lineEnd, options.shiftJisLineEnd, options.compatible};
    // The controls still show the previous output. With this left true, showChoicesOf would save
    // their state into m_text for a fixed format, and would show nothing new for the text format.
    m_textChoicesShown = false;
    for (const auto& [format, radio] : m_formatRadios) {
        // The toggled handler writes into the list row at m_chosen, which does not exist yet when
        // addOutput calls this. The button that loses its check may still signal, but the handler
        // ignores that.
        const QSignalBlocker shownBelow(radio);
        radio->setChecked(format == options.format);
    }
    showChoicesOf(options.format);
    m_checkClosingBlock->setChecked(m_closingBlockShown);
    m_checkLeaveOutEmpty->setChecked(options.leaveOutEmptyItems);
}

void ReadMeFormatDialog::addFormatChoices(const DialogUnits& units, int dialogWidth)
{
    auto* group = new QButtonGroup(this);
    const auto formats = readMeFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        Placement at = kFirstFormatRadio;
        at.x += static_cast<int>(i) * kFormatColumn;
        // The last format takes the room up to the margin. With two formats in a width of 240 it
        // starts at 112 and is 240 - 7 - 112 = 121 wide.
        if (i + 1 == formats.size())
            at.width = dialogWidth - kMargin - at.x;
        auto* radio = addButton<QRadioButton>(this, units, formats[i].controlName, formats[i].label, at);
        group->addButton(radio);
        m_formatRadios.emplace_back(formats[i].format, radio);
    }
}

ReadMeFormat ReadMeFormatDialog::chosenFormat() const
{
    for (const auto& [format, radio] : m_formatRadios) {
        if (radio->isChecked())
            return format;
    }
    // With no button checked, as for a format that has none here, the output keeps the format it
    // came with.
    return m_options.format;
}

// The text choices are kept while another format's are shown.
void ReadMeFormatDialog::showChoicesOf(ReadMeFormat format)
{
    // Going from text to a fixed format saves the controls before they are overwritten, and coming
    // back restores them from m_text. From one fixed format to another m_text is left alone,
    // because the controls then hold no text choices.
    if (const std::optional<FixedChoices>& fixed = describe(format).fixed) {
        if (m_textChoicesShown)
            m_text = shownTextChoices();
        showFixedChoices(*fixed);
    } else if (!m_textChoicesShown) {
        showTextChoices(m_text);
    }
}

// Only the text format's choices change; a fixed format's stay shown as they are.
void ReadMeFormatDialog::onEncodingChosen(bool utf8)
{
    if (!m_textChoicesShown)
        return;
    // The encoding has changed already, but the line end buttons still show that of the encoding
    // just left, so it is saved before the other is shown. With CR LF kept for Shift-JIS and LF
    // for UTF-8, choosing UTF-8 stores CR LF and shows LF; going back does the reverse.
    if (utf8) {
        m_text.shiftJisLineEnd = shownLineEnd();
        showLineEnd(m_text.utf8LineEnd);
    } else {
        m_text.utf8LineEnd = shownLineEnd();
        showLineEnd(m_text.shiftJisLineEnd);
    }
    // Only the box is disabled; its check stays, and is there again when UTF-8 is chosen again.
    m_checkByteOrderMark->setEnabled(utf8);
}

void ReadMeFormatDialog::showTextChoices(const TextChoices& choices)
{
    const bool utf8 = choices.encoding == ReadMeEncoding::Utf8;
    // Setting the encoding here is not the user's choice and must not swap line ends in
    // onEncodingChosen. One blocker serves both cases, as checking Shift-JIS toggles the UTF-8
    // button too.
    const QSignalBlocker keepLineEnds(m_radioUtf8);
    (utf8 ? m_radioUtf8 : m_radioShiftJis)->setChecked(true);
    m_checkByteOrderMark->setChecked(choices.byteOrderMark);
    showLineEnd(utf8 ? choices.utf8LineEnd : choices.shiftJisLineEnd);
    m_checkCompatible->setChecked(choices.compatible);
    for (QWidget* choice :
         std::initializer_list<QWidget*>{m_radioShiftJis, m_radioUtf8, m_radioCrLf, m_radioLf, m_checkCompatible})
        choice->setEnabled(true);
    m_checkByteOrderMark->setEnabled(utf8);
    // From here on the controls hold the text choices, and m_text counts only for the line end of
    // the encoding not chosen.
    m_textChoicesShown = true;
}

// What the format always is, never compatible.
void ReadMeFormatDialog::showFixedChoices(const FixedChoices& choices)
{
    const QSignalBlocker keepLineEnds(m_radioUtf8);
    (choices.encoding == ReadMeEncoding::Utf8 ? m_radioUtf8 : m_radioShiftJis)->setChecked(true);
    m_checkByteOrderMark->setChecked(choices.byteOrderMark);
    showLineEnd(choices.lineEnd);
    m_checkCompatible->setChecked(false);
    for (QWidget* choice : std::initializer_list<QWidget*>{m_radioShiftJis, m_radioUtf8, m_checkByteOrderMark,
                                                           m_radioCrLf, m_radioLf, m_checkCompatible})
        choice->setEnabled(false);
    // From here on m_text holds the text choices. shownOptions then reads them there, so the fixed
    // format's values in the controls are not taken for the user's.
    m_textChoicesShown = false;
}

// Only the chosen encoding's line end is on show; the other comes from m_text, where
// onEncodingChosen put it. Meaningful only while m_textChoicesShown is true.
ReadMeFormatDialog::TextChoices ReadMeFormatDialog::shownTextChoices() const
{
    const bool utf8 = m_radioUtf8->isChecked();
    return {utf8 ? ReadMeEncoding::Utf8 : ReadMeEncoding::ShiftJis, m_checkByteOrderMark->isChecked(),
            utf8 ? shownLineEnd() : m_text.utf8LineEnd, utf8 ? m_text.shiftJisLineEnd : shownLineEnd(),
            m_checkCompatible->isChecked()};
}

void ReadMeFormatDialog::showLineEnd(ReadMeLineEnd lineEnd)
{
    (lineEnd == ReadMeLineEnd::Lf ? m_radioLf : m_radioCrLf)->setChecked(true);
}

ReadMeLineEnd ReadMeFormatDialog::shownLineEnd() const
{
    return m_radioLf->isChecked() ? ReadMeLineEnd::Lf : ReadMeLineEnd::CrLf;
}

ReadMeOutputOptions ReadMeFormatDialog::shownOptions() const
{
    const TextChoices text = m_textChoicesShown ? shownTextChoices() : m_text;
    // Starts from the options the output came with, so that whatever has no control here passes
    // through unchanged.
    ReadMeOutputOptions options = m_options;
    options.format = chosenFormat();
    // The text choices are returned under a fixed format too, so the output still has them when
    // its format is set back to text.
    options.encoding = text.encoding;
    options.byteOrderMark = text.byteOrderMark;
    options.lineEnd = text.utf8LineEnd;
    options.shiftJisLineEnd = text.shiftJisLineEnd;
    options.compatible = text.compatible;
    // Written only when the box differs from what was shown first. If it was checked just because
    // there is a download address and is left so, closingBlock stays as it came; unchecking it
    // stores false, and checking it again leaves the original setting.
    if (m_checkClosingBlock->isChecked() != m_closingBlockShown)
        options.closingBlock = m_checkClosingBlock->isChecked();
    options.leaveOutEmptyItems = m_checkLeaveOutEmpty->isChecked();
    return options;
}

std::vector<ProjectOutput> ReadMeFormatDialog::outputs() const
{
    // The edits of the chosen output go into a copy, so calling this changes nothing in the
    // dialog.
    std::vector<ProjectOutput> outputs = m_outputs;
    outputs[static_cast<std::size_t>(m_chosen)].options = shownOptions();
    return outputs;
}

} // namespace pandolin

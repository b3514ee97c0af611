/*
 * Builds a fixed-size dialog from placements in dialog units, fills it from the given options and
 * reads the choices back in options(). One row of line end buttons serves both encodings: the
 * buttons hold the line end of the encoding shown, and a member holds that of the other.
 * onEncodingChosen() swaps the two when the encoding changes, and enableChoices() then greys out
 * what does not apply. The members must be filled before the signals are connected, as the swap
 * reads them.
 */
#include "app/ReadMeFormatDialog.h"

#include "ui/DialogPlacement.h"
#include "ui/DialogUnits.h"
#include "ui/FormFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace pandolin {
namespace {

// Left, top, width and height in dialog units. The margins are 7: the Cancel button ends at 143 +
// 50 = 193 of 200 across and at 91 + 14 = 105 of 112 down.
constexpr Placement kDialogSize = {0, 0, 200, 112};
constexpr Placement kTextRadio = {50, 7, 60, 10};
constexpr Placement kMarkdownRadio = {112, 7, 80, 10};
constexpr Placement kShiftJisRadio = {50, 22, 60, 10};
constexpr Placement kUtf8Radio = {112, 22, 40, 10};
constexpr Placement kByteOrderMarkCheck = {112, 35, 80, 10};
constexpr Placement kAsWrittenRadio = {50, 50, 60, 10};
constexpr Placement kCrLfRadio = {112, 50, 40, 10};
constexpr Placement kLfRadio = {154, 50, 40, 10};
constexpr Placement kClosingBlockCheck = {7, 67, 186, 10};
constexpr Placement kOKButton = {89, 91, 50, 14};
constexpr Placement kCancelButton = {143, 91, 50, 14};

constexpr LabelAt kLabels[] = {
    {"IDC_STATIC_FORMAT", "形式:", 7, 8},
    {"IDC_STATIC_ENCODING", "文字ｺｰﾄﾞ:", 7, 23},
    {"IDC_STATIC_LINE_END", "改行:", 7, 51},
};

const char* const kCaption = "ReadMeの形式と文字ｺｰﾄﾞ";

// Radio buttons with the same parent exclude each other by default, so without groups choosing an
// encoding would clear the format and the line end. The parent owns the group.
QButtonGroup* groupRadios(QWidget* parent, std::initializer_list<QRadioButton*> radios)
{
    auto* group = new QButtonGroup(parent);
    for (QRadioButton* radio : radios)
        group->addButton(radio);
    return group;
}

} // namespace

ReadMeFormatDialog::ReadMeFormatDialog(const ReadMeOutputOptions& options, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReadMeFormatDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    // Measured from the dialog's font, so the font has to be set first.
    const DialogUnits units(font());
    setFixedSize(units.size(kDialogSize.width, kDialogSize.height));

    addLabels(this, units, kLabels);
    m_radioText = addButton<QRadioButton>(this, units, "IDC_FORMAT_TEXT", "ﾃｷｽﾄ", kTextRadio);
    m_radioMarkdown = addButton<QRadioButton>(this, units, "IDC_FORMAT_MARKDOWN", "Markdown", kMarkdownRadio);
    m_radioShiftJis = addButton<QRadioButton>(this, units, "IDC_SHIFT_JIS", "Shift-JIS", kShiftJisRadio);
    m_radioUtf8 = addButton<QRadioButton>(this, units, "IDC_UTF8", "UTF-8", kUtf8Radio);
    m_checkByteOrderMark = addButton<QCheckBox>(this, units, "IDC_BOM", "BOM を付ける", kByteOrderMarkCheck);
    m_radioAsWritten = addButton<QRadioButton>(this, units, "IDC_LINE_END_AS_WRITTEN", "そのまま", kAsWrittenRadio);
    m_radioCrLf = addButton<QRadioButton>(this, units, "IDC_CRLF", "CR LF", kCrLfRadio);
    m_radioLf = addButton<QRadioButton>(this, units, "IDC_LF", "LF", kLfRadio);
    m_checkClosingBlock = addButton<QCheckBox>(this, units, "IDC_CLOSING_BLOCK", "最後に作成ｸﾚｼﾞｯﾄとﾀﾞｳﾝﾛｰﾄﾞ先を書く",
                                               kClosingBlockCheck);
    groupRadios(this, {m_radioText, m_radioMarkdown});
    groupRadios(this, {m_radioShiftJis, m_radioUtf8});
    groupRadios(this, {m_radioAsWritten, m_radioCrLf, m_radioLf});
    m_radioAsWritten->setToolTip(QString::fromUtf8("複数行の項目の行末は CR CR LF になります"));
    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    chainTabOrder({m_radioText, m_radioMarkdown, m_radioShiftJis, m_radioUtf8, m_checkByteOrderMark, m_radioAsWritten,
                   m_radioCrLf, m_radioLf, m_checkClosingBlock, ok, cancel});

    (options.format == ReadMeFormat::Markdown ? m_radioMarkdown : m_radioText)->setChecked(true);
    (options.encoding == ReadMeEncoding::Utf8 ? m_radioUtf8 : m_radioShiftJis)->setChecked(true);
    m_checkByteOrderMark->setChecked(options.byteOrderMark);
    m_utf8LineEnd = options.lineEnd;
    m_shiftJisLineEnd = options.shiftJisLineEnd;
    showLineEnd(options.encoding == ReadMeEncoding::Utf8 ? options.lineEnd : options.shiftJisLineEnd);
    m_checkClosingBlock->setChecked(options.closingBlock);
    // Called directly, because the checks above were made before the signals were connected.
    enableChoices();
    // One button of the pair is enough: toggled comes both when it is checked and when the other
    // one unchecks it.
    connect(m_radioMarkdown, &QRadioButton::toggled, this, &ReadMeFormatDialog::enableChoices);
    // Connected only now: had it been earlier, checking UTF-8 above would have shown m_utf8LineEnd
    // before it held a value.
    connect(m_radioUtf8, &QRadioButton::toggled, this, &ReadMeFormatDialog::onEncodingChosen);
}

// Markdown has one encoding and one line end; UTF-8 has no line ends to keep
// as written.
void ReadMeFormatDialog::enableChoices()
{
    const bool text = m_radioText->isChecked();
    const bool utf8 = m_radioUtf8->isChecked();
    for (QWidget* choice : std::initializer_list<QWidget*>{m_radioShiftJis, m_radioUtf8, m_radioCrLf, m_radioLf})
        choice->setEnabled(text);
    // Disabling leaves the check mark alone, so the choice is still there when UTF-8 text is
    // chosen again.
    m_checkByteOrderMark->setEnabled(text && utf8);
    m_radioAsWritten->setEnabled(text && !utf8);
}

// The line end buttons still show the encoding being left, so they are stored before the other's
// are shown. With Shift-JIS as written and LF kept for UTF-8, choosing UTF-8 stores nullopt and
// checks LF; going back stores LF and checks as written again.
void ReadMeFormatDialog::onEncodingChosen(bool utf8)
{
    if (utf8) {
        m_shiftJisLineEnd = shownLineEnd();
        showLineEnd(m_utf8LineEnd);
    } else {
        // UTF-8 has no "as written" to store, so that state would count as CR LF.
        m_utf8LineEnd = shownLineEnd().value_or(ReadMeLineEnd::CrLf);
        showLineEnd(m_shiftJisLineEnd);
    }
    enableChoices();
}

// No value stands for "as written", here and in shownLineEnd().
void ReadMeFormatDialog::showLineEnd(std::optional<ReadMeLineEnd> lineEnd)
{
    if (!lineEnd)
        m_radioAsWritten->setChecked(true);
    else
        (*lineEnd == ReadMeLineEnd::Lf ? m_radioLf : m_radioCrLf)->setChecked(true);
}

std::optional<ReadMeLineEnd> ReadMeFormatDialog::shownLineEnd() const
{
    if (m_radioAsWritten->isChecked())
        return std::nullopt;
    return m_radioLf->isChecked() ? ReadMeLineEnd::Lf : ReadMeLineEnd::CrLf;
}

// The text format's choices keep what was chosen even while they do not
// apply, so that going back finds them as they were.
ReadMeOutputOptions ReadMeFormatDialog::options() const
{
    // The encoding decides where each line end comes from: the shown one from the buttons, the
    // other from its member. With UTF-8 and LF shown, lineEnd is LF and the Shift-JIS line end is
    // the one stored at the last switch or by the constructor.
    const bool utf8 = m_radioUtf8->isChecked();
    return {utf8 ? ReadMeEncoding::Utf8 : ReadMeEncoding::ShiftJis,
            m_checkByteOrderMark->isChecked(),
            utf8 ? shownLineEnd().value_or(ReadMeLineEnd::CrLf) : m_utf8LineEnd,
            m_radioMarkdown->isChecked() ? ReadMeFormat::Markdown : ReadMeFormat::Text,
            m_checkClosingBlock->isChecked(),
            utf8 ? m_shiftJisLineEnd : shownLineEnd()};
}

} // namespace pandolin

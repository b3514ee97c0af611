#include "ui/ReadMeFormatDialog.h"

#include "ui/DialogPlacement.h"
#include "ui/DialogUnits.h"
#include "ui/FormFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace pandolin {
namespace {

constexpr Placement kDialogSize = {0, 0, 200, 126};
// The formats' choices stand in a row, each in a column of its own; the
// last takes the room left to the margin.
constexpr Placement kFirstFormatRadio = {50, 7, 60, 10};
constexpr int kFormatColumn = 62;
constexpr int kMargin = 7;
constexpr Placement kShiftJisRadio = {50, 22, 60, 10};
constexpr Placement kUtf8Radio = {112, 22, 40, 10};
constexpr Placement kByteOrderMarkCheck = {112, 35, 80, 10};
constexpr Placement kCrLfRadio = {50, 50, 60, 10};
constexpr Placement kLfRadio = {112, 50, 40, 10};
constexpr Placement kCompatibleCheck = {7, 66, 186, 10};
constexpr Placement kClosingBlockCheck = {7, 81, 186, 10};
constexpr Placement kOKButton = {89, 105, 50, 14};
constexpr Placement kCancelButton = {143, 105, 50, 14};

constexpr LabelAt kLabels[] = {
    {"IDC_STATIC_FORMAT", "形式:", 7, 8},
    {"IDC_STATIC_ENCODING", "文字ｺｰﾄﾞ:", 7, 23},
    {"IDC_STATIC_LINE_END", "改行:", 7, 51},
};

// The two long check boxes take the extra width; the buttons stay in the
// corner.
constexpr ControlGrowth kGrowths[] = {
    {"IDC_COMPATIBLE", 0, 0, 12, 0},
    {"IDC_CLOSING_BLOCK", 0, 0, 12, 0},
    {"IDOK", 12, 12, 0, 0},
    {"IDCANCEL", 12, 12, 0, 0},
};

const char* const kCaption = "ReadMeの形式と文字ｺｰﾄﾞ";
const char* const kCompatibleTip = "複数行の項目の行末を CR CR LF に、著作権の1行目を二重に字下げし、"
                                   "空の項目も見出しを書きます (Markdown では使いません)";
const char* const kClosingBlockTip = "ﾀﾞｳﾝﾛｰﾄﾞ先を設定すると書きます。ﾀﾞｳﾝﾛｰﾄﾞ先がなければ作成ｸﾚｼﾞｯﾄだけを書きます";

QButtonGroup* groupRadios(QWidget* parent, std::initializer_list<QRadioButton*> radios)
{
    auto* group = new QButtonGroup(parent);
    for (QRadioButton* radio : radios)
        group->addButton(radio);
    return group;
}

} // namespace

ReadMeFormatDialog::ReadMeFormatDialog(const ReadMeOutputOptions& options, bool hasDownloadAddress, QWidget* parent)
    : QDialog(parent), m_options(options), m_closingBlockShown(writesClosingBlock(options, hasDownloadAddress)),
      m_text{options.encoding, options.byteOrderMark, options.lineEnd, options.shiftJisLineEnd, options.compatible}
{
    setObjectName(QStringLiteral("ReadMeFormatDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    const int formats = static_cast<int>(readMeFormats().size());
    const int width = std::max(kDialogSize.width, kFirstFormatRadio.x + formats * kFormatColumn + kMargin);
    setSizeGripEnabled(true);
    resize(units.size(width, kDialogSize.height));

    addLabels(this, units, kLabels);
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
    groupRadios(this, {m_radioShiftJis, m_radioUtf8});
    groupRadios(this, {m_radioCrLf, m_radioLf});
    m_checkCompatible->setToolTip(QString::fromUtf8(kCompatibleTip));
    m_checkClosingBlock->setToolTip(QString::fromUtf8(kClosingBlockTip));
    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    std::vector<QWidget*> tabOrder;
    for (const auto& [format, radio] : m_formatRadios)
        tabOrder.push_back(radio);
    tabOrder.insert(tabOrder.end(), {m_radioShiftJis, m_radioUtf8, m_checkByteOrderMark, m_radioCrLf, m_radioLf,
                                     m_checkCompatible, m_checkClosingBlock, ok, cancel});
    chainTabOrder(tabOrder);

    for (const auto& [format, radio] : m_formatRadios)
        radio->setChecked(format == options.format);
    showChoicesOf(options.format);
    m_checkClosingBlock->setChecked(m_closingBlockShown);
    for (const auto& [format, radio] : m_formatRadios) {
        connect(radio, &QRadioButton::toggled, this, [this, format](bool chosen) {
            if (chosen)
                showChoicesOf(format);
        });
    }
    connect(m_radioUtf8, &QRadioButton::toggled, this, &ReadMeFormatDialog::onEncodingChosen);
    m_growing.remember(this, kGrowths);
}

void ReadMeFormatDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_growing.follow(size());
}

void ReadMeFormatDialog::addFormatChoices(const DialogUnits& units, int dialogWidth)
{
    auto* group = new QButtonGroup(this);
    const auto formats = readMeFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        Placement at = kFirstFormatRadio;
        at.x += static_cast<int>(i) * kFormatColumn;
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
    return m_options.format;
}

// The text choices are kept while another format's are shown.
void ReadMeFormatDialog::showChoicesOf(ReadMeFormat format)
{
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
    if (utf8) {
        m_text.shiftJisLineEnd = shownLineEnd();
        showLineEnd(m_text.utf8LineEnd);
    } else {
        m_text.utf8LineEnd = shownLineEnd();
        showLineEnd(m_text.shiftJisLineEnd);
    }
    m_checkByteOrderMark->setEnabled(utf8);
}

void ReadMeFormatDialog::showTextChoices(const TextChoices& choices)
{
    const bool utf8 = choices.encoding == ReadMeEncoding::Utf8;
    const QSignalBlocker keepLineEnds(m_radioUtf8);
    (utf8 ? m_radioUtf8 : m_radioShiftJis)->setChecked(true);
    m_checkByteOrderMark->setChecked(choices.byteOrderMark);
    showLineEnd(utf8 ? choices.utf8LineEnd : choices.shiftJisLineEnd);
    m_checkCompatible->setChecked(choices.compatible);
    for (QWidget* choice :
         std::initializer_list<QWidget*>{m_radioShiftJis, m_radioUtf8, m_radioCrLf, m_radioLf, m_checkCompatible})
        choice->setEnabled(true);
    m_checkByteOrderMark->setEnabled(utf8);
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
    m_textChoicesShown = false;
}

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

ReadMeOutputOptions ReadMeFormatDialog::options() const
{
    const TextChoices text = m_textChoicesShown ? shownTextChoices() : m_text;
    ReadMeOutputOptions options = m_options;
    options.format = chosenFormat();
    options.encoding = text.encoding;
    options.byteOrderMark = text.byteOrderMark;
    options.lineEnd = text.utf8LineEnd;
    options.shiftJisLineEnd = text.shiftJisLineEnd;
    options.compatible = text.compatible;
    if (m_checkClosingBlock->isChecked() != m_closingBlockShown)
        options.closingBlock = m_checkClosingBlock->isChecked();
    return options;
}

} // namespace pandolin

#include "app/ReadMeEncodingDialog.h"

#include "ui/DialogUnits.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace pandolin {
namespace {

constexpr Placement kDialogSize = {0, 0, 150, 86};
constexpr Placement kShiftJisRadio = {7, 7, 136, 10};
constexpr Placement kUtf8Radio = {7, 20, 136, 10};
constexpr Placement kByteOrderMarkCheck = {19, 33, 124, 10};
constexpr Placement kCrLfRadio = {19, 46, 50, 10};
constexpr Placement kLfRadio = {73, 46, 50, 10};
constexpr Placement kOKButton = {39, 65, 50, 14};
constexpr Placement kCancelButton = {93, 65, 50, 14};

const char* const kCaption = "ReadMeの文字ｺｰﾄﾞ";

// Radio buttons of one dialog are exclusive per group, not all together.
void groupRadios(QWidget* parent, QRadioButton* first, QRadioButton* second)
{
    auto* group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
}

} // namespace

ReadMeEncodingDialog::ReadMeEncodingDialog(const ReadMeOutputOptions& options, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReadMeEncodingDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    setFixedSize(units.size(kDialogSize.width, kDialogSize.height));

    m_radioShiftJis = addButton<QRadioButton>(this, units, "IDC_SHIFT_JIS", "Shift-JIS (CR LF)", kShiftJisRadio);
    m_radioUtf8 = addButton<QRadioButton>(this, units, "IDC_UTF8", "UTF-8", kUtf8Radio);
    m_checkByteOrderMark = addButton<QCheckBox>(this, units, "IDC_BOM", "BOM を付ける", kByteOrderMarkCheck);
    m_radioCrLf = addButton<QRadioButton>(this, units, "IDC_CRLF", "CR LF", kCrLfRadio);
    m_radioLf = addButton<QRadioButton>(this, units, "IDC_LF", "LF", kLfRadio);
    groupRadios(this, m_radioShiftJis, m_radioUtf8);
    groupRadios(this, m_radioCrLf, m_radioLf);
    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    chainTabOrder({m_radioShiftJis, m_radioUtf8, m_checkByteOrderMark, m_radioCrLf, m_radioLf, ok, cancel});

    (options.encoding == ReadMeEncoding::Utf8 ? m_radioUtf8 : m_radioShiftJis)->setChecked(true);
    m_checkByteOrderMark->setChecked(options.byteOrderMark);
    (options.lineEnd == ReadMeLineEnd::Lf ? m_radioLf : m_radioCrLf)->setChecked(true);
    enableUtf8Choices();
    connect(m_radioUtf8, &QRadioButton::toggled, this, &ReadMeEncodingDialog::enableUtf8Choices);
}

void ReadMeEncodingDialog::enableUtf8Choices()
{
    const bool utf8 = m_radioUtf8->isChecked();
    for (QWidget* choice : std::initializer_list<QWidget*>{m_checkByteOrderMark, m_radioCrLf, m_radioLf})
        choice->setEnabled(utf8);
}

// The mark and the line end keep what was chosen even while Shift-JIS is,
// so that going back to UTF-8 later finds them as they were.
ReadMeOutputOptions ReadMeEncodingDialog::options() const
{
    return {m_radioUtf8->isChecked() ? ReadMeEncoding::Utf8 : ReadMeEncoding::ShiftJis,
            m_checkByteOrderMark->isChecked(), m_radioLf->isChecked() ? ReadMeLineEnd::Lf : ReadMeLineEnd::CrLf};
}

} // namespace pandolin

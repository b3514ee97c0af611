/*
 * Shows a name that cannot be edited together with two counts, and gives the counts back through
 * public members. The first show fills the fields from the members, and accept() writes them back
 * only when both counts could be taken. Cancel leaves the members untouched.
 */
#include "ui/ItemSettingDialog.h"

#include "ui/DialogUnits.h"
#include "ui/CountEdit.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/ShiftJisEdits.h"

#include <QLineEdit>
#include <QPushButton>

namespace pandolin {
namespace {

constexpr Placement kDialogSize = {0, 0, 98, 101};
constexpr Placement kNameEdit = {7, 7, 53, 12};
constexpr Placement kLinesEdit = {34, 29, 40, 14};
constexpr Placement kIndentEdit = {34, 50, 40, 14};
constexpr Placement kOKButton = {7, 80, 39, 14};
// Ends at 54 + 37 = 91 of 98 units across and 80 + 14 = 94 of 101 down, which leaves a margin of 7
// on both sides.
constexpr Placement kCancelButton = {54, 80, 37, 14};

const char* const kCaption = "設定入力";

} // namespace

ItemSettingDialog::ItemSettingDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("ItemSettingDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    setFixedSize(units.size(kDialogSize.width, kDialogSize.height));

    m_editName = addLineEdit(this, units, "inputName", kNameEdit);
    m_editName->setReadOnly(true);
    addLabel(this, units, "IDC_STATIC_LINES", "改行数", 7, 31);
    m_editLines = addLineEdit(this, units, "inputLines", kLinesEdit);
    addLabel(this, units, "IDC_STATIC_INDENT", "ｲﾝﾃﾞﾝﾄ", 7, 52);
    m_editIndent = addLineEdit(this, units, "inputIndent", kIndentEdit);
    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    connect(ok, &QPushButton::clicked, this, &ItemSettingDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ItemSettingDialog::reject);
    chainTabOrder({m_editName, m_editLines, m_editIndent, ok, cancel});
}

void ItemSettingDialog::showEvent(QShowEvent* event)
{
    // Only the first show fills the fields, so a repeated show event does not discard typed
    // counts.
    if (!m_initialized) {
        m_initialized = true;
        showStoredText(m_editName, inputName);
        showCount(m_editLines, inputLines);
        showCount(m_editIndent, inputIndent);
        m_editName->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void ItemSettingDialog::accept()
{
    // Both counts go into locals before any member changes. If the lines are taken but the indent
    // is not, inputLines keeps its old value and the dialog stays open for a correction.
    const std::optional<std::uint32_t> lines = takeCount(m_editLines, m_prompts, this);
    if (!lines)
        return;
    const std::optional<std::uint32_t> indent = takeCount(m_editIndent, m_prompts, this);
    if (!indent)
        return;
    inputLines = *lines;
    inputIndent = *indent;
    inputName = takeStoredText(m_editName, inputName);
    QDialog::accept();
}

} // namespace pandolin

/*
 * Builds the dialog for a scan's exclusions and reads the answers back out of its controls. The
 * constructor fills the controls from the caller's patterns, .gitignore choice and optional depth,
 * places them in dialog units, and then records them so that they can follow the window's size.
 * Nothing is copied into members on OK: the getters read the live controls, so a caller has to ask
 * while the dialog object still exists and has to check for itself that the dialog was accepted.
 */
#include "ui/ScanFilterDialog.h"

#include "ui/DialogUnits.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/ShiftJisEdits.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace pandolin {
namespace {

constexpr Placement kDialogSize = {0, 0, 200, 138};
constexpr Placement kPatternsEdit = {7, 19, 186, 62};
constexpr Placement kGitIgnoreCheck = {7, 86, 186, 10};
constexpr Placement kDepthCheck = {7, 101, 130, 10};
constexpr Placement kDepthSpin = {141, 99, 40, 13};
constexpr Placement kOKButton = {89, 117, 50, 14};
constexpr Placement kCancelButton = {143, 117, 50, 14};
// Deeper than any folder a ReadMe lists.
constexpr int kMaxShownDepth = 999;

// The patterns take the extra room; what is below them moves down.
constexpr ControlGrowth kGrowths[] = {
    {"IDC_EXCLUDE_PATTERNS", 0, 0, 12, 12},
    {"IDC_USE_GITIGNORE", 0, 12, 12, 0},
    {"IDC_LIMIT_DEPTH", 0, 12, 0, 0},
    {"IDC_MAX_DEPTH", 0, 12, 0, 0},
    {"IDOK", 12, 12, 0, 0},
    {"IDCANCEL", 12, 12, 0, 0},
};

} // namespace

ScanFilterDialog::ScanFilterDialog(const QStringList& patterns, bool useGitIgnore, std::optional<int> maxDepth,
                                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ScanFilterDialog"));
    setWindowTitle(QString::fromUtf8("ﾌｧｲﾙ構成の除外設定"));
    setFont(formFont());
    const DialogUnits units(font());
    setSizeGripEnabled(true);
    resize(units.size(kDialogSize.width, kDialogSize.height));

    QLabel* label = addLabel(this, units, "IDC_STATIC_EXCLUDE", "除外する名前 (1行に1つ、* と ? が使えます):", 7, 7);
    m_editPatterns = createMultiLineEdit(this);
    m_editPatterns->setObjectName(QStringLiteral("IDC_EXCLUDE_PATTERNS"));
    m_editPatterns->setPlainText(patterns.join(QLatin1Char('\n')));
    place(m_editPatterns, units, kPatternsEdit);
    label->setBuddy(m_editPatterns);

    m_checkGitIgnore = addButton<QCheckBox>(this, units, "IDC_USE_GITIGNORE", ".gitignore に従う", kGitIgnoreCheck);
    m_checkGitIgnore->setChecked(useGitIgnore);

    m_checkDepth = addButton<QCheckBox>(this, units, "IDC_LIMIT_DEPTH", "ﾌｫﾙﾀﾞｰの深さを制限する:", kDepthCheck);
    m_checkDepth->setToolTip(
        QString::fromUtf8("この深さより下のﾌｫﾙﾀﾞｰは中身を読まずに名前だけ載せます (0: 最上位のﾌｫﾙﾀﾞｰの中だけ)"));
    m_checkDepth->setChecked(maxDepth.has_value());
    m_spinDepth = new QSpinBox(this);
    m_spinDepth->setObjectName(QStringLiteral("IDC_MAX_DEPTH"));
    // The range comes before the value, since a spin box clamps to the range it has, 0 to 99 by
    // default: a depth of 500 set first would be kept as 99. A depth above kMaxShownDepth is
    // shown, and handed back, as 999.
    m_spinDepth->setRange(0, kMaxShownDepth);
    m_spinDepth->setValue(maxDepth.value_or(0));
    // The connection below passes on later toggles only, so the first state is set by hand.
    m_spinDepth->setEnabled(maxDepth.has_value());
    place(m_spinDepth, units, kDepthSpin);
    connect(m_checkDepth, &QCheckBox::toggled, m_spinDepth, &QWidget::setEnabled);

    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    chainTabOrder({m_editPatterns, m_checkGitIgnore, m_checkDepth, m_spinDepth, ok, cancel});
    m_growing.remember(this, kGrowths);
}

void ScanFilterDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_growing.follow(size());
}

QStringList ScanFilterDialog::patterns() const
{
    QStringList patterns;
    // Order and duplicates are kept. The lines " *.obj ", "" and "build" come back as "*.obj" and
    // "build"; an empty edit gives an empty list.
    for (const QString& line : m_editPatterns->toPlainText().split(QLatin1Char('\n'))) {
        const QString pattern = line.trimmed();
        if (!pattern.isEmpty())
            patterns << pattern;
    }
    return patterns;
}

bool ScanFilterDialog::useGitIgnore() const
{
    return m_checkGitIgnore->isChecked();
}

std::optional<int> ScanFilterDialog::maxDepth() const
{
    // The spin box keeps its number while the check is off, so the check decides. Off means no
    // limit; on with 0 is a real limit, not the same as none.
    if (!m_checkDepth->isChecked())
        return std::nullopt;
    return m_spinDepth->value();
}

} // namespace pandolin

/*
 * Shows the state of a running folder scan and the number of entries found, and passes on the
 * user's wish to stop. Cancelling does not close the dialog: reject only emits cancelRequested,
 * and the window stays until scanEnded is called.
 */
#include "ui/CScanProgressDlg.h"

#include "platform/DialogUnits.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"

#include <QLabel>
#include <QPushButton>

namespace pandolin {
namespace {

constexpr Placement kDialogSize = {0, 0, 150, 58};
constexpr Placement kStateText = {7, 7, 136, 9};
constexpr Placement kCountText = {7, 20, 136, 9};
constexpr Placement kCancelButton = {58, 37, 33, 14};
// With a filter, its line goes below the count and the rest moves down.
constexpr Placement kFilterText = {7, 33, 136, 9};
// Equals the step from the state line to the count line (7 to 20), so the filter line lands at 33.
// The dialog grows from 58 to 71 units and the button moves from 37 to 50.
constexpr int kFilterLineHeight = 13;

const char* const kCaption = "ﾌｧｲﾙ構成";
const char* const kScanning = "ﾌｫﾙﾀﾞｰを読んでいます...";
const char* const kStopping = "中止しています...";
const char* const kEntriesFound = "%1 個見つかりました";

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QLabel* addFixedLabel(QWidget* parent, const DialogUnits& units, const char* objectName, const Placement& at)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    place(label, units, at);
    return label;
}

} // namespace

CScanProgressDlg::CScanProgressDlg(QWidget* parent, const QString& filterSummary) : QDialog(parent)
{
    setObjectName(QStringLiteral("CScanProgressDlg"));
    setWindowTitle(text(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    const int moveDown = filterSummary.isEmpty() ? 0 : kFilterLineHeight;
    setFixedSize(units.size(kDialogSize.width, kDialogSize.height + moveDown));
    m_pStateText = addFixedLabel(this, units, "IDC_SCAN_STATE", kStateText);
    m_pStateText->setText(text(kScanning));
    m_pCountText = addFixedLabel(this, units, "IDC_SCAN_COUNT", kCountText);
    // Needs m_pCountText, so it can run only once that label has been made.
    setEntriesFound(0);
    if (!filterSummary.isEmpty())
        addFilterLine(units, filterSummary);
    Placement cancelAt = kCancelButton;
    cancelAt.y += moveDown;
    m_btnCancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", cancelAt);
    connect(m_btnCancel, &QPushButton::clicked, this, &CScanProgressDlg::reject);
}

// A long list is cut short with "..."; the whole of it is the tool tip.
void CScanProgressDlg::addFilterLine(const DialogUnits& units, const QString& filterSummary)
{
    QLabel* line = addFixedLabel(this, units, "IDC_SCAN_FILTER", kFilterText);
    // The label must have been placed by now, as its width decides where the text is cut.
    line->setText(line->fontMetrics().elidedText(filterSummary, Qt::ElideRight, line->width()));
    line->setToolTip(filterSummary);
}

void CScanProgressDlg::setEntriesFound(std::size_t entriesFound)
{
    m_pCountText->setText(text(kEntriesFound).arg(entriesFound));
}

// Closes the dialog as accepted, also when the scan ended because of a cancel, so the dialog's
// result does not tell the two apart.
void CScanProgressDlg::scanEnded()
{
    QDialog::accept();
}

// Escape and the window's close button come here too. The disabled button doubles as the mark that
// a stop was already requested, so cancelRequested is emitted once at most.
void CScanProgressDlg::reject()
{
    if (!m_btnCancel->isEnabled())
        return;
    m_btnCancel->setEnabled(false);
    m_pStateText->setText(text(kStopping));
    emit cancelRequested();
}

} // namespace pandolin

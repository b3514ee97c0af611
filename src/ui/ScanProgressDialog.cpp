/*
 * Shows a running scan's state and count, and turns every way of cancelling into a request instead
 * of closing. The scan's owner feeds it through setEntriesFound(), listens for cancelRequested(),
 * and must call scanEnded() when the scan is over, whether finished or stopped, since nothing else
 * here closes the dialog. The enabled state of the Cancel button also records whether a stop has
 * been asked for.
 */
#include "ui/ScanProgressDialog.h"

#include "ui/DialogUnits.h"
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
// The same step as from the count at 20 to the filter line at 33. With a filter the dialog grows
// from 58 to 71 units and Cancel moves from 37 to 50.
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

ScanProgressDialog::ScanProgressDialog(QWidget* parent, const QString& filterSummary) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScanProgressDialog"));
    setWindowTitle(text(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    const int moveDown = filterSummary.isEmpty() ? 0 : kFilterLineHeight;
    setFixedSize(units.size(kDialogSize.width, kDialogSize.height + moveDown));
    m_stateText = addFixedLabel(this, units, "IDC_SCAN_STATE", kStateText);
    m_stateText->setText(text(kScanning));
    m_countText = addFixedLabel(this, units, "IDC_SCAN_COUNT", kCountText);
    // Needs m_countText, so it follows that label's creation; the dialog shows a count of 0 until
    // the first report.
    setEntriesFound(0);
    if (!filterSummary.isEmpty())
        addFilterLine(units, filterSummary);
    Placement cancelAt = kCancelButton;
    cancelAt.y += moveDown;
    m_btnCancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", cancelAt);
    connect(m_btnCancel, &QPushButton::clicked, this, &ScanProgressDialog::reject);
}

// A long list is cut short with "..."; the whole of it is the tool tip.
void ScanProgressDialog::addFilterLine(const DialogUnits& units, const QString& filterSummary)
{
    QLabel* line = addFixedLabel(this, units, "IDC_SCAN_FILTER", kFilterText);
    // The text is cut to the label's width in pixels, so this must come after addFixedLabel() has
    // placed the label.
    line->setText(line->fontMetrics().elidedText(filterSummary, Qt::ElideRight, line->width()));
    line->setToolTip(filterSummary);
}

void ScanProgressDialog::setEntriesFound(std::size_t entriesFound)
{
    m_countText->setText(text(kEntriesFound).arg(entriesFound));
}

void ScanProgressDialog::scanEnded()
{
    // The result is Accepted even after a cancel, so the result code does not tell whether the
    // scan was stopped.
    QDialog::accept();
}

void ScanProgressDialog::reject()
{
    // A disabled button means the stop was asked for already, so pressing Escape again emits no
    // second cancelRequested().
    if (!m_btnCancel->isEnabled())
        return;
    // QDialog::reject() is deliberately not called: the dialog stays open, showing that it is
    // stopping, until scanEnded().
    m_btnCancel->setEnabled(false);
    m_stateText->setText(text(kStopping));
    emit cancelRequested();
}

} // namespace pandolin

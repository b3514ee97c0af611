#pragma once

#include <QDialog>

#include <cstddef>

class QLabel;
class QPushButton;

namespace pandolin {

class DialogUnits;

// Shows how many entries a running folder scan has found so far. Cancel
// asks the scan to stop; the dialog stays until the scan has ended, so that
// nothing of the scan is left running behind it. A scan that leaves entries
// out shows a line that says which.
class ScanProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit ScanProgressDialog(QWidget* parent = nullptr, const QString& filterSummary = {});

    void setEntriesFound(std::size_t entriesFound);
    // Closes the dialog.
    void scanEnded();

    // Cancel, Escape and the window's close button come here.
    void reject() override;

signals:
    void cancelRequested();

private:
    void addFilterLine(const DialogUnits& units, const QString& filterSummary);

    QLabel* m_stateText = nullptr;
    QLabel* m_countText = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

} // namespace pandolin

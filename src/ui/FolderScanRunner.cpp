/*
 * Keeps the calling thread in an event loop while a worker thread scans. The worker posts its
 * counts and its end as queued calls, so the members they set change on the runner's own thread,
 * and the signals sent there drive the wait. run() joins the worker before it looks at the
 * outcome, then rethrows, returns nothing or returns the scan.
 */
#include "ui/FolderScanRunner.h"

#include "ui/ScanProgressDialog.h"

#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

namespace pandolin {

FolderScanRunner::FolderScanRunner(QObject* parent) : QObject(parent) {}

std::optional<FolderScanResult> FolderScanRunner::run(QWidget* dialogParent, const std::filesystem::path& folder,
                                                      const ScanFilter& filter, const QString& filterSummary)
{
    // A true left over from the last scan would keep the dialog from showing in this one.
    m_ended = false;
    m_entriesFound = 0;
    FolderScan scan([this](std::size_t entriesFound) { reportProgress(entriesFound); }, filter);
    std::optional<FolderScanResult> result;
    std::exception_ptr failure;
    bool cancelled = false;
    {
        std::jthread worker([&] {
            try {
                result = scan.run(folder);
            } catch (...) {
                // An exception leaving the thread function would terminate the program, so run()
                // rethrows it instead.
                failure = std::current_exception();
            }
            reportEnd();
        });
        cancelled = waitForEnd(dialogParent, scan, filterSummary);
    }
    // The worker is joined by now, so failure and result are read without a lock. A failure goes
    // before a cancel.
    if (failure)
        std::rethrow_exception(failure);
    if (cancelled)
        return std::nullopt;
    return result;
}

// On the scanning thread: the count travels to the user-interface thread.
void FolderScanRunner::reportProgress(std::size_t entriesFound)
{
    QMetaObject::invokeMethod(
        this,
        [this, entriesFound] {
            m_entriesFound = entriesFound;
            emit progressed(entriesFound);
        },
        Qt::QueuedConnection);
    if (m_progressObserver)
        m_progressObserver(entriesFound);
}

void FolderScanRunner::reportEnd()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_ended = true;
            emit scanEnded();
        },
        Qt::QueuedConnection);
}

// Returns once the scan has ended; true when the user cancelled it.
bool FolderScanRunner::waitForEnd(QWidget* dialogParent, FolderScan& scan, const QString& filterSummary)
{
    {
        QEventLoop loop;
        connect(this, &FolderScanRunner::scanEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(m_progressDelay, &loop, &QEventLoop::quit);
        // Left at the scan's end or after the delay, whichever comes first; m_ended tells which.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_ended)
        return false;
    ScanProgressDialog dialog(dialogParent, filterSummary);
    dialog.setEntriesFound(m_entriesFound);
    connect(this, &FolderScanRunner::progressed, &dialog, &ScanProgressDialog::setEntriesFound);
    connect(this, &FolderScanRunner::scanEnded, &dialog, &ScanProgressDialog::scanEnded);
    bool cancelled = false;
    connect(&dialog, &ScanProgressDialog::cancelRequested, this, [&] {
        cancelled = true;
        scan.cancel();
    });
    dialog.exec();
    return cancelled;
}

} // namespace pandolin

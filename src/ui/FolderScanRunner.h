#pragma once

#include "scan/FolderScan.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace pandolin {

// Runs a folder scan on a worker thread while the window stays drawn. A scan
// that has not ended after the progress delay shows its progress in a modal
// dialog whose Cancel stops it; before that, input waits until the scan ends
// or the dialog is up, so the user cannot start anything in between.
class FolderScanRunner : public QObject {
    Q_OBJECT

public:
    using ProgressObserver = std::function<void(std::size_t entriesFound)>;

    explicit FolderScanRunner(QObject* parent = nullptr);

    // The scan of folder, or nothing when the user cancelled it. Throws
    // FolderScanError when the folder cannot be scanned at all. The progress
    // dialog shows filterSummary, if any, for what the filter leaves out.
    std::optional<FolderScanResult> run(QWidget* dialogParent, const std::filesystem::path& folder,
                                        const ScanFilter& filter = {}, const QString& filterSummary = {});

    void setProgressDelay(std::chrono::milliseconds delay) { m_progressDelay = delay; }
    // Also told of every progress step, on the scanning thread.
    void setProgressObserver(ProgressObserver observer) { m_progressObserver = std::move(observer); }

signals:
    void progressed(std::size_t entriesFound);
    void scanEnded();

private:
    void reportProgress(std::size_t entriesFound);
    void reportEnd();
    bool waitForEnd(QWidget* dialogParent, FolderScan& scan, const QString& filterSummary);

    std::chrono::milliseconds m_progressDelay{500};
    ProgressObserver m_progressObserver;
    // Written only on the user-interface thread.
    bool m_ended = false;
    std::size_t m_entriesFound = 0;
};

} // namespace pandolin

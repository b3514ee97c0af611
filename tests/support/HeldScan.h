#pragma once

#include "AppFixture.h"
#include "scan/FolderScan.h"
#include "ui/FolderScanRunner.h"

#include <chrono>
#include <cstddef>
#include <semaphore>

// Holds the next scan at its first progress step until release(), with the
// progress dialog shown at once, so that a test can look at the dialog and
// press its buttons while the scan is certainly still running.
class HeldScan {
public:
    explicit HeldScan(AppFixture& fixture)
    {
        pandolin::FolderScanRunner& runner = fixture.view().folderScanRunner();
        runner.setProgressDelay(std::chrono::milliseconds(0));
        runner.setProgressObserver([this](std::size_t found) {
            if (found == pandolin::FolderScan::kProgressInterval)
                m_released.acquire();
        });
    }

    void release() { m_released.release(); }

private:
    std::binary_semaphore m_released{0};
};

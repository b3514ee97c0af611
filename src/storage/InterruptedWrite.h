#pragma once

#include <filesystem>

namespace pandolin {

// The temporary file of the atomic write in progress, removed if the process
// is interrupted (SIGINT, SIGTERM) before the write is done. Only a program
// that calls exitRemovingTemporaryFileOnInterrupt() gets the removal.
class TemporaryFileInProgress {
public:
    explicit TemporaryFileInProgress(const std::filesystem::path& temporary);
    ~TemporaryFileInProgress();
    TemporaryFileInProgress(const TemporaryFileInProgress&) = delete;
    TemporaryFileInProgress& operator=(const TemporaryFileInProgress&) = delete;
};

// Makes SIGINT and SIGTERM remove the temporary file of a write in progress
// and end the process with exit code 128 + the signal's number (130, 143).
void exitRemovingTemporaryFileOnInterrupt();

} // namespace pandolin

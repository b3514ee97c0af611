#pragma once

#include <cstddef>
#include <string_view>

namespace pandolin {

// The temporary file of the atomic write in progress, by its folder's
// descriptor and its name there, removed if a signal ends the process before
// the write is done; through the descriptor, so that a folder renamed
// meanwhile loses its temporary file too. Only a program that calls
// exitRemovingTemporaryFileOnSignal() gets the removal. Several may be in
// progress at once (files written as one), all on one thread.
class TemporaryFileInProgress {
public:
    TemporaryFileInProgress(int folder, std::string_view name);
    ~TemporaryFileInProgress();
    TemporaryFileInProgress(const TemporaryFileInProgress&) = delete;
    TemporaryFileInProgress& operator=(const TemporaryFileInProgress&) = delete;

private:
    std::size_t m_slot = static_cast<std::size_t>(-1);
};

// Makes every signal that would end the process (SIGHUP, SIGINT, SIGQUIT,
// SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2 and the rest whose default is
// to end it, but not the faults of the program itself) remove the temporary
// file of a write in progress and end the process with exit code 128 + the
// signal's number (129 for SIGHUP, 130 for SIGINT, 143 for SIGTERM). A signal
// ignored when the program started stays ignored. SIGXFSZ is ignored, so
// that a file growing past the size limit is a write error (EFBIG) rather
// than the end of the process.
void exitRemovingTemporaryFileOnSignal();

} // namespace pandolin

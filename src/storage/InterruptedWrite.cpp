#include "storage/InterruptedWrite.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace pandolin {
namespace {

// A signal handler may only read plain memory, so each name is copied into
// a fixed buffer; a name too long for it is not removed on a signal (the
// atomic writer's names are far shorter). Several files written as one each
// hold a slot; past the slots, a temporary file is left on a signal.
struct InProgress {
    char name[64];
    std::atomic<int> folder = -1;
};
constexpr std::size_t kSlots = 64;
InProgress g_inProgress[kSlots];

// Every catchable signal whose default action ends the process, besides
// the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS),
// which must end it as they are.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM, SIGTERM, SIGUSR1,
                                  SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};

extern "C" void removeTemporaryAndExit(int signal)
{
    for (const InProgress& file : g_inProgress) {
        const int folder = file.folder.load();
        if (folder >= 0)
            unlinkat(folder, file.name, 0);
    }
    _exit(128 + signal);
}

void removeTemporaryOn(int signal, const struct sigaction& action)
{
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
        return;
    sigaction(signal, &action, nullptr);
}

} // namespace

// A slot is taken by its writer alone, on one thread: a free slot's folder
// is -1, and a taken one's name is complete before its folder is stored.
TemporaryFileInProgress::TemporaryFileInProgress(int folder, std::string_view name)
{
    if (name.size() >= sizeof InProgress::name)
        return;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        InProgress& file = g_inProgress[slot];
        if (file.folder.load() >= 0)
            continue;
        std::memcpy(file.name, name.data(), name.size());
        file.name[name.size()] = '\0';
        file.folder.store(folder);
        m_slot = slot;
        return;
    }
}

TemporaryFileInProgress::~TemporaryFileInProgress()
{
    if (m_slot < kSlots)
        g_inProgress[m_slot].folder.store(-1);
}

void exitRemovingTemporaryFileOnSignal()
{
    struct sigaction action {};
    action.sa_handler = removeTemporaryAndExit;
    sigfillset(&action.sa_mask);
    for (const int signal : kEndingSignals)
        removeTemporaryOn(signal, action);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        removeTemporaryOn(signal, action);
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace pandolin

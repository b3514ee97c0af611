#include "storage/InterruptedWrite.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace pandolin {
namespace {

// A signal handler may only read plain memory, so the name is copied into a
// fixed buffer; a name too long for it is not removed on a signal (the
// atomic writer's names are far shorter).
char g_name[256];
std::atomic<int> g_folder = -1;

// Every catchable signal whose default action ends the process, besides
// the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS),
// which must end it as they are.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM, SIGTERM, SIGUSR1,
                                  SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};

extern "C" void removeTemporaryAndExit(int signal)
{
    const int folder = g_folder.load();
    if (folder >= 0)
        unlinkat(folder, g_name, 0);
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

TemporaryFileInProgress::TemporaryFileInProgress(int folder, std::string_view name)
{
    if (name.size() >= sizeof g_name)
        return;
    std::memcpy(g_name, name.data(), name.size());
    g_name[name.size()] = '\0';
    g_folder.store(folder);
}

TemporaryFileInProgress::~TemporaryFileInProgress()
{
    g_folder.store(-1);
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

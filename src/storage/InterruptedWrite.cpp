#include "storage/InterruptedWrite.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace pandolin {
namespace {

// A signal handler may only read plain memory, so the path is copied into a
// fixed buffer; a path too long for it is not removed on interrupt.
char g_temporary[4096];
std::atomic<bool> g_inProgress = false;

extern "C" void removeTemporaryAndExit(int signal)
{
    if (g_inProgress.load())
        unlink(g_temporary);
    _exit(128 + signal);
}

} // namespace

TemporaryFileInProgress::TemporaryFileInProgress(const std::filesystem::path& temporary)
{
    const auto& native = temporary.native();
    if (native.size() >= sizeof g_temporary)
        return;
    std::memcpy(g_temporary, native.c_str(), native.size() + 1);
    g_inProgress.store(true);
}

TemporaryFileInProgress::~TemporaryFileInProgress()
{
    g_inProgress.store(false);
}

void exitRemovingTemporaryFileOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = removeTemporaryAndExit;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace pandolin

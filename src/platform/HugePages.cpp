#include "platform/HugePages.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/auxv.h>
#include <unistd.h>

namespace pandolin {
namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr std::string_view kHugePagesName = "glibc.malloc.hugetlb";
constexpr std::string_view kHugePagesForLargeBlocks = "glibc.malloc.hugetlb=1";

std::string ownFile()
{
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) == path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

} // namespace

void restartWithHugePages(char** argv)
{
#if defined(__GLIBC__)
    // A program running with raised rights has its tunables taken from it,
    // so it would start itself again and again.
    if (getauxval(AT_SECURE) != 0)
        return;
    const char* current = std::getenv(kTunables);
    const std::string before = current != nullptr ? current : "";
    if (before.find(kHugePagesName) != std::string::npos)
        return;
    const std::string wanted =
        before.empty() ? std::string(kHugePagesForLargeBlocks) : before + ":" + std::string(kHugePagesForLargeBlocks);
    if (setenv(kTunables, wanted.c_str(), 1) != 0)
        return;
    // By its own file's name, not /proc/self/exe, so that the process keeps
    // its name in process lists.
    const std::string program = ownFile();
    if (!program.empty())
        execv(program.c_str(), argv);
    if (current != nullptr)
        setenv(kTunables, before.c_str(), 1);
    else
        unsetenv(kTunables);
#else
    (void)argv;
#endif
}

} // namespace pandolin

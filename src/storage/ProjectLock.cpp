#include "storage/ProjectLock.h"

#include "storage/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace pandolin {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::optional<FileDescriptor> openPlainFile(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file && errno == ENOENT)
        return std::nullopt;
    if (!file)
        throw FileError(path, FileFault::system(errno));
    if (fstat(file.get(), &status) != 0)
        throw FileError(path, FileFault::system(errno));
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return file;
}

// Whether the name still leads to the open file: a writer that held the lock
// meanwhile has put a new file in its place.
bool stillNamed(const fs::path& path, const FileStamp& locked)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && static_cast<std::uint64_t>(status.st_dev) == locked.device &&
           static_cast<std::uint64_t>(status.st_ino) == locked.inode;
}

// The process holding a lock of the file, as /proc/locks lists it
// ("1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"); 0 when it is not told.
std::uint64_t holdingProcess(const FileStamp& file)
{
    std::ifstream locks("/proc/locks");
    char id[64];
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(file.device), minor(file.device),
                  static_cast<unsigned long long>(file.inode));
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, type, mode, access, device;
        std::uint64_t process = 0;
        // A waiter's line has "->" after its number.
        if (fields >> number >> type >> mode >> access >> process >> device && type == "FLOCK" && device == id)
            return process;
    }
    return 0;
}

FileError lockHeld(int descriptor, const fs::path& path, const FileStamp& file)
{
    const bool shared = flock(descriptor, LOCK_SH | LOCK_NB) == 0;
    if (shared)
        flock(descriptor, LOCK_UN);
    return FileError(path,
                     FileFault::withNumber(shared ? FileFault::Kind::LockedShared : FileFault::Kind::LockedExclusive,
                                           holdingProcess(file)));
}

// Asks again and again, a little less often each time, so that a lock that
// is let go is taken within a few milliseconds and many waiters cost little.
bool lockBefore(int descriptor, Clock::time_point deadline, const fs::path& path)
{
    std::chrono::microseconds pause(500);
    for (;;) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw FileError(path, FileFault::system(errno));
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

} // namespace

std::optional<ProjectLock> ProjectLock::acquire(const fs::path& path, std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    for (;;) {
        std::optional<FileDescriptor> file = openPlainFile(path);
        if (!file)
            return std::nullopt;
        const std::optional<FileStamp> opened = stampOfOpenFile(file->get());
        if (!opened)
            throw FileError(path, FileFault::system(errno));
        if (!lockBefore(file->get(), deadline, path))
            throw lockHeld(file->get(), path, *opened);
        // The stamp after the lock: the last holder may have written into the file.
        const std::optional<FileStamp> locked = stampOfOpenFile(file->get());
        if (locked && stillNamed(path, *locked))
            return ProjectLock(std::move(*file), *locked, path);
    }
}

HugePageBuffer ProjectLock::read(std::size_t limit) const
{
    return readOpenFile(m_file.get(), m_path, limit);
}

} // namespace pandolin

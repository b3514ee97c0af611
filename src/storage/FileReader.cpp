#include "storage/FileReader.h"

#include "storage/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace fs = std::filesystem;

namespace {

void requirePlainFile(const fs::path& path, const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        throw FileError(path, FileFault::system(EISDIR));
    if (!S_ISREG(status.st_mode))
        throw FileError(path, {FileFault::Kind::NotPlainFile});
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxInputFileBytes)
        throw FileError(path, {FileFault::Kind::TooLarge});
}

// Reads to the end straight into one buffer of the expected size plus one
// byte, so that the end of an unchanged file is seen without growing; a file
// that grows is read on in doubled buffers, one that shrinks is cut to what
// was read, and one that grows past the limit is refused.
std::string readToEnd(int descriptor, std::size_t expected, const fs::path& named)
{
    std::string bytes(expected == 0 ? 65536 : expected + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > kMaxInputFileBytes)
                throw FileError(named, {FileFault::Kind::TooLarge});
            bytes.resize(std::min(2 * filled, kMaxInputFileBytes + 1));
        }
        const ssize_t got = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError(named, FileFault::system(errno));
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kMaxInputFileBytes)
        throw FileError(named, {FileFault::Kind::TooLarge});
    bytes.resize(filled);
    return bytes;
}

} // namespace

// What the file is, is checked before it is opened, and again on the open
// descriptor in case it was replaced in between; the open never waits, even
// on a FIFO without a writer.
std::string readFileBytes(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        throw FileError(path, FileFault::system(errno));
    requirePlainFile(path, status);
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw FileError(path, FileFault::system(errno));
    if (fstat(file.get(), &status) != 0)
        throw FileError(path, FileFault::system(errno));
    requirePlainFile(path, status);
    return readToEnd(file.get(), static_cast<std::size_t>(status.st_size), path);
}

std::optional<std::string> readFileIfExists(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return std::nullopt;
    return readFileBytes(path);
}

std::string readStandardInput()
{
    return readToEnd(STDIN_FILENO, 0, "standard input");
}

} // namespace pandolin

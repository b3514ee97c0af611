#include "storage/FileReader.h"

#include "storage/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace fs = std::filesystem;

namespace {

FileError tooLarge(const fs::path& path, std::size_t limit)
{
    return FileError(path, FileFault::withNumber(FileFault::Kind::TooLarge, limit));
}

void requirePlainFile(const fs::path& path, const struct stat& status, std::size_t limit)
{
    if (S_ISDIR(status.st_mode))
        throw FileError(path, FileFault::system(EISDIR));
    if (!S_ISREG(status.st_mode))
        throw FileError(path, {FileFault::Kind::NotPlainFile});
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw tooLarge(path, limit);
}

// The first count bytes of bytes in a buffer of size bytes.
HugePageBuffer grown(const HugePageBuffer& bytes, std::size_t count, std::size_t size)
{
    HugePageBuffer larger(size);
    std::memcpy(larger.data(), bytes.data(), count);
    return larger;
}

// Reads to the end straight into one buffer of the expected size plus one
// byte, so that the end of an unchanged file is seen without growing; a file
// that grows is read on in doubled buffers, one that shrinks is cut to what
// was read, and one that grows past the limit is refused.
HugePageBuffer readToEnd(int descriptor, std::size_t expected, const fs::path& named, std::size_t limit)
{
    HugePageBuffer bytes(expected == 0 ? 65536 : expected + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                throw tooLarge(named, limit);
            bytes = grown(bytes, filled, std::min(2 * filled, limit + 1));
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
    if (filled > limit)
        throw tooLarge(named, limit);
    bytes.shrink(filled);
    return bytes;
}

} // namespace

// What the file is, is checked before it is opened, and again on the open
// descriptor in case it was replaced in between; the open never waits, even
// on a FIFO without a writer.
HugePageBuffer readFileBuffer(const fs::path& path, std::size_t limit)
{
    return readStampedFile(path, limit).bytes;
}

namespace {

// The plain file at path, open, and what it was when opened.
FileDescriptor openPlainFile(const fs::path& path, std::size_t limit, struct stat& status)
{
    if (stat(path.c_str(), &status) != 0)
        throw FileError(path, FileFault::system(errno));
    requirePlainFile(path, status, limit);
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw FileError(path, FileFault::system(errno));
    if (fstat(file.get(), &status) != 0)
        throw FileError(path, FileFault::system(errno));
    requirePlainFile(path, status, limit);
    return file;
}

} // namespace

StampedBytes readStampedFile(const fs::path& path, std::size_t limit)
{
    struct stat status {};
    const FileDescriptor file = openPlainFile(path, limit, status);
    return {readOpenFile(file.get(), path, limit), stampOf(status)};
}

FilePieces::FilePieces(const fs::path& path, std::size_t limit) : m_path(path), m_limit(limit)
{
    struct stat status {};
    m_file = openPlainFile(path, limit, status);
    m_sizeWhenOpened = static_cast<std::size_t>(status.st_size);
}

std::size_t FilePieces::read(char* into, std::size_t room)
{
    for (;;) {
        const ssize_t got = ::read(m_file.get(), into, room);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError(m_path, FileFault::system(errno));
        m_read += static_cast<std::size_t>(got);
        if (m_read > m_limit)
            throw tooLarge(m_path, m_limit);
        return static_cast<std::size_t>(got);
    }
}

HugePageBuffer readOpenFile(int descriptor, const fs::path& named, std::size_t limit)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        throw FileError(named, FileFault::system(errno));
    requirePlainFile(named, status, limit);
    return readToEnd(descriptor, static_cast<std::size_t>(status.st_size), named, limit);
}

std::string readFileBytes(const fs::path& path, std::size_t limit)
{
    return std::string(readFileBuffer(path, limit).view());
}

std::optional<std::string> readFileIfExists(const fs::path& path, std::size_t limit)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return std::nullopt;
    return readFileBytes(path, limit);
}

HugePageBuffer readStandardInput(std::size_t limit)
{
    return readToEnd(STDIN_FILENO, 0, "standard input", limit);
}

} // namespace pandolin

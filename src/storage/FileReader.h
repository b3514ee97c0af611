#pragma once

#include "model/HugePageBuffer.h"
#include "storage/FileDescriptor.h"
#include "storage/FileError.h"
#include "storage/FileStamp.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pandolin {

// No file this program reads (project, defaults, JSON text) is larger; a
// larger one is refused before anything is allocated for it.
constexpr std::size_t kMaxInputFileBytes = std::size_t{256} << 20;

// The bytes of a plain file, in a buffer of their own, so that a large one
// costs few page faults. A FIFO, socket or device is refused without waiting
// on it, as is a file larger than the limit.
HugePageBuffer readFileBuffer(const std::filesystem::path& path, std::size_t limit = kMaxInputFileBytes);
// The bytes of a plain file with the stamp it had when it was opened: a file
// changed while it is read has another stamp by now.
struct StampedBytes {
    HugePageBuffer bytes;
    FileStamp stamp;
};
StampedBytes readStampedFile(const std::filesystem::path& path, std::size_t limit = kMaxInputFileBytes);

// The bytes of the plain file open as the descriptor, from where it stands;
// named names it in an error.
HugePageBuffer readOpenFile(int descriptor, const std::filesystem::path& named, std::size_t limit = kMaxInputFileBytes);
// The same bytes as a string, for small files.
std::string readFileBytes(const std::filesystem::path& path, std::size_t limit = kMaxInputFileBytes);

// The file's bytes, or nothing when there is no such file.
std::optional<std::string> readFileIfExists(const std::filesystem::path& path, std::size_t limit = kMaxInputFileBytes);

// A plain file read a piece at a time, for a reader that need not hold it
// whole: checked as readFileBuffer checks it when opened, and refused as
// soon as more than the limit has been read.
class FilePieces {
public:
    FilePieces(const std::filesystem::path& path, std::size_t limit);

    // Its size when it was opened; it may change while it is read.
    std::size_t sizeWhenOpened() const { return m_sizeWhenOpened; }
    // Puts up to room more bytes at into; how many, 0 at the end.
    std::size_t read(char* into, std::size_t room);

private:
    std::filesystem::path m_path;
    FileDescriptor m_file;
    std::size_t m_limit;
    std::size_t m_sizeWhenOpened = 0;
    std::size_t m_read = 0;
};

// Everything on standard input up to its end, which may be a pipe or a
// terminal; more than the limit is refused.
HugePageBuffer readStandardInput(std::size_t limit = kMaxInputFileBytes);

} // namespace pandolin

#pragma once

#include "model/HugePageBuffer.h"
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

// Everything on standard input up to its end, which may be a pipe or a
// terminal; more than the limit is refused.
HugePageBuffer readStandardInput(std::size_t limit = kMaxInputFileBytes);

} // namespace pandolin

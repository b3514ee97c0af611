#pragma once

#include "storage/FileError.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pandolin {

// No file this program reads (project, defaults, JSON text) is larger; a
// larger one is refused before anything is allocated for it.
constexpr std::size_t kMaxInputFileBytes = std::size_t{256} << 20;

// The bytes of a plain file. A FIFO, socket or device is refused without
// waiting on it, as is a file larger than kMaxInputFileBytes.
std::string readFileBytes(const std::filesystem::path& path);

// The file's bytes, or nothing when there is no such file.
std::optional<std::string> readFileIfExists(const std::filesystem::path& path);

// Everything on standard input up to its end, which may be a pipe or a
// terminal; more than kMaxInputFileBytes is refused.
std::string readStandardInput();

} // namespace pandolin

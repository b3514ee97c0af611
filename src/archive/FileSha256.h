#pragma once

#include <QString>

#include <filesystem>

namespace pandolin {

// The SHA-256 of the file's bytes in lower-case hexadecimal, as upload pages
// and sha256sum show it; throws FileError when the file cannot be read.
QString fileSha256(const std::filesystem::path& path);

} // namespace pandolin

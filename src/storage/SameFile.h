#pragma once

#include <filesystem>

namespace pandolin {

// Whether the two paths name the same file, under any name: through a link,
// a hard link or another spelling. False when either names no file.
bool namesSameFile(const std::filesystem::path& left, const std::filesystem::path& right);

} // namespace pandolin

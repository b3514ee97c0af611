#pragma once

#include <filesystem>

namespace pandolin {

// The defaults file sits beside the executable under its base name with the
// extension ".dat". Only a dot in the file name itself is cut, never one in a
// folder name; a name without a dot gets ".dat" appended.
std::filesystem::path defaultsFilePath(const std::filesystem::path& executable);

} // namespace pandolin

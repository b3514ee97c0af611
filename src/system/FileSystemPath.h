#pragma once

#include <QString>

#include <filesystem>

namespace pandolin {

// Paths as the widgets show them <-> paths as the core opens them, in the
// file system's own encoding.
std::filesystem::path toFileSystemPath(const QString& path);
QString fromFileSystemPath(const std::filesystem::path& path);

} // namespace pandolin

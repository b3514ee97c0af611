#pragma once

#include "model/Project.h"

#include <QString>

#include <filesystem>

namespace pandolin {

// The folder the project's file composition was last scanned from, as the
// user sees it; empty when it was never scanned.
QString storedFolderPath(const Project& project);

// The same folder as the file system names it: in the file names' code set,
// as the scan read it.
std::filesystem::path storedFolderOnDisk(const Project& project);

// Whether the stored folder path holds '?', which may stand for characters
// that Shift-JIS cannot hold: it may then name another folder than the one
// scanned, so it is not scanned again without the user naming the folder.
bool storedFolderPathMayDiffer(const Project& project);

} // namespace pandolin

#pragma once

#include "model/Project.h"

#include <filesystem>
#include <string>

namespace pandolin::cli {

// Saves a project that a command changed, whole or not at all ("-" writes
// standard output). A project file larger than any file the program reads
// could never be opened again: that is a UsageError, which names the value
// given that takes the most room (valueName, of valueSize bytes).
void saveChangedProject(const std::filesystem::path& path, const Project& project, const std::string& valueName,
                        std::size_t valueSize);

} // namespace pandolin::cli

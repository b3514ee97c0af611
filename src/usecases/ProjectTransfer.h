#pragma once

#include "model/Project.h"
#include "usecases/Outcome.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace pandolin {

// The project as JSON text, for export.
std::string projectAsJson(const Project& project);

// Writes the project as JSON text to path as it is made, or leaves the old
// file as it was.
Outcome<Done> exportProject(const std::filesystem::path& path, const Project& project);

// The project that JSON text holds; file names it in a problem.
Outcome<Project> projectFromJson(std::string_view json, const std::string& file);

// Reads a project from a JSON file, for import.
Outcome<Project> importProject(const std::filesystem::path& path);

} // namespace pandolin

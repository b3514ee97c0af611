#pragma once

#include "model/Project.h"
#include "usecases/Outcome.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace pandolin {

// The project as JSON text, for export to output (named in a problem). JSON
// text larger than import reads (kMaxProjectJsonBytes) is refused.
Outcome<std::string> projectAsJson(const Project& project, const std::string& output);

// Writes the project as JSON text to path as it is made, or leaves the old
// file as it was; refused, leaving the old file, as soon as it grows larger
// than import reads.
Outcome<Done> exportProject(const std::filesystem::path& path, const Project& project);

// The project that JSON text holds; file names it in a problem.
Outcome<Project> projectFromJson(std::string_view json, const std::string& file);

// Reads a project from a JSON file, for import; a file larger than
// kMaxProjectJsonBytes is refused before it is read.
Outcome<Project> importProject(const std::filesystem::path& path);

} // namespace pandolin

#pragma once

#include "model/Project.h"
#include "storage/DefaultsFile.h"

#include <optional>
#include <string>

namespace pandolin {

// A new project: everything empty but the web address ("http://"), then,
// when there is a defaults record, its author details and layout. The
// headings are the standard ones, as the form shows them at start-up.
Project newProject(const DefaultsRecord* defaults);

struct NewProjectSetUp {
    Project project;
    std::string defaultsError; // empty unless the defaults file was damaged
};

// Sets up a new project from the defaults file's bytes (none when the file
// does not exist). A damaged file gives the project without defaults, never
// a half-read one, and says why.
NewProjectSetUp setUpNewProject(const std::optional<std::string>& defaultsBytes);

} // namespace pandolin

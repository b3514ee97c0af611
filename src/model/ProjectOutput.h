#pragma once

#include "model/ReadMeOutputChoices.h"

#include <string>

namespace pandolin {

// One file a project is published with: its name, relative to the scanned
// folder, or to the project file's folder while there is none, as the file
// system spells it, and how it is written.
struct ProjectOutput {
    std::string fileName;
    ReadMeOutputOptions options;

    bool operator==(const ProjectOutput&) const = default;
};

} // namespace pandolin

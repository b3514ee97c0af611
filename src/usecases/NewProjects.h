#pragma once

#include "model/Project.h"
#include "usecases/Outcome.h"

#include <filesystem>
#include <optional>

namespace pandolin {

struct NewProjectStart {
    Project project;
    // The defaults file could not be read or is damaged; the starter
    // defaults stood in for it.
    std::optional<Problem> defaultsProblem;
};

// A new project as File > New makes it: from the defaults file, or from the
// starter defaults when there is none.
NewProjectStart newProjectFromDefaults(const std::filesystem::path& defaultsFile);

// A new project from the starter defaults alone.
Project newStarterProject();

} // namespace pandolin

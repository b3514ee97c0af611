#pragma once

#include "system/Clock.h"
#include "system/ProgramPaths.h"
#include "ui/Prompts.h"
#include "system/Settings.h"

namespace pandolin {

// What the program takes from its surroundings, handed to the windows that
// need it; the real program and the tests fill it differently.
struct AppServices {
    Prompts& prompts;
    Settings& settings;
    const Clock& clock;
    ProgramPaths paths;
};

} // namespace pandolin

#pragma once

#include "platform/Clock.h"
#include "platform/ProgramPaths.h"
#include "platform/Prompts.h"
#include "platform/Settings.h"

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

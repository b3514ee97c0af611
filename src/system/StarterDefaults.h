#pragma once

#include "storage/DefaultsFile.h"

#include <string>

namespace pandolin {

// The defaults record that the program ships, in the defaults file's format:
// a usual ReadMe layout and an empty author part. It stands in wherever the
// user has no defaults file yet.
std::string starterDefaultsBytes();
DefaultsRecord starterDefaults();

} // namespace pandolin

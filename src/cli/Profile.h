#pragma once

#include "platform/ReadMeOutputOptions.h"
#include "platform/ScanFilter.h"

#include <ostream>
#include <string>

namespace pandolin::cli {

class Arguments;

// What the desktop program's profile says about writing a ReadMe and scanning
// a folder: the commands start from it, so that both write the same files
// from the same project. The command's options override it.
struct Profile {
    std::string downloadUrl; // Shift-JIS, as the closing block holds it
    ReadMeOutputOptions readMeOutput;
    ScanFilter scanFilter;
};

// The user's profile, or the built-in defaults with --no-profile. A profile
// file that is no plain file or too large is ignored, with a note on err
// unless -q.
Profile loadProfile(const Arguments& parsed, std::ostream& err);

} // namespace pandolin::cli

#pragma once

#include "readmeformats/ReadMeOutputOptions.h"
#include "scan/ScanFilter.h"

#include <optional>
#include <ostream>
#include <string>

namespace pandolin::cli {

class Arguments;

// What the desktop program's profile says about writing a ReadMe and scanning
// a folder: the commands start from it, so that both write the same files
// from the same project. The command's options override it.
struct Profile {
    std::string downloadUrl; // Shift-JIS, as the closing block holds it; empty for none
    ReadMeOutputOptions readMeOutput;
    ScanFilter scanFilter;
    // The profile's download address held this character and was left out.
    std::optional<char32_t> refusedDownloadUrl = std::nullopt;
};

// The user's profile, or the built-in defaults with --no-profile. A profile
// file that is no plain file or too large is ignored, with a note on err
// unless -q.
Profile loadProfile(const Arguments& parsed, std::ostream& err);

// Where the user's profile is, as notes name it.
std::string profilePath();

} // namespace pandolin::cli

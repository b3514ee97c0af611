#pragma once

#include "model/Project.h"
#include "readme/ReadMeGenerator.h"
#include "readmeformats/ReadMeOutputOptions.h"
#include "usecases/Outcome.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pandolin {

class Settings;

// How a ReadMe is to be written: the download address (Shift-JIS, empty for
// none) and the file's format and encoding.
struct ReadMeRequest {
    std::string downloadUrl;
    ReadMeOutputOptions options;
    // The profile's download address held this character, which the address
    // may not hold (see downloadAddressFrom), and was left out.
    std::optional<char32_t> refusedDownloadUrl = std::nullopt;
};

// The request the user's profile makes.
ReadMeRequest readMeRequestFrom(const Settings& settings);

// The ReadMe file's bytes; file names the project in a problem.
Outcome<std::string> readMeFor(const Project& project, const ReadMeRequest& request, const std::string& file);
// The same bytes and where each layout item's text lies in them.
Outcome<PlacedReadMe> placedReadMeFor(const Project& project, const ReadMeRequest& request, const std::string& file);

// Writes the project's ReadMe to path as it is made, or leaves the old file as
// it was.
Outcome<Done> writeReadMe(const std::filesystem::path& path, const Project& project, const ReadMeRequest& request);

} // namespace pandolin

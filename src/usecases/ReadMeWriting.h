#pragma once

#include "model/Project.h"
#include "platform/ReadMeOutputOptions.h"
#include "usecases/Outcome.h"

#include <filesystem>
#include <string>

namespace pandolin {

class Settings;

// How a ReadMe is to be written: the address in its closing block
// (Shift-JIS) and the file's encoding.
struct ReadMeRequest {
    std::string downloadUrl;
    ReadMeOutputOptions options;
};

// The request the user's profile makes.
ReadMeRequest readMeRequestFrom(const Settings& settings);

// The ReadMe file's bytes; file names the project in a problem.
Outcome<std::string> readMeFor(const Project& project, const ReadMeRequest& request, const std::string& file);

// Writes the project's ReadMe to path as it is made, or leaves the old file as
// it was.
Outcome<Done> writeReadMe(const std::filesystem::path& path, const Project& project, const ReadMeRequest& request);

} // namespace pandolin

#include "usecases/ReadMeWriting.h"

#include "readmeformats/DownloadAddress.h"
#include "readmeformats/ReadMeOutput.h"
#include "system/Settings.h"
#include "readme/ReadMeBuffer.h"
#include "usecases/ProjectFiles.h"

namespace pandolin {

ReadMeRequest readMeRequestFrom(const Settings& settings)
{
    DownloadAddress address = downloadAddressFrom(settings.downloadUrl());
    if (address.refused)
        return {{}, settings.readMeOutputOptions(), address.refused};
    return {std::move(address.shiftJis), settings.readMeOutputOptions()};
}

Outcome<std::string> readMeFor(const Project& project, const ReadMeRequest& request, const std::string& file)
{
    return withinMemory<std::string>(file, [&]() -> Outcome<std::string> {
        try {
            return readMeFileBytes(project, request.downloadUrl, request.options);
        } catch (const ReadMeTooLarge& error) {
            return Problem{file, Problem::ReadMeTooLarge{error.excess()}};
        }
    });
}

Outcome<Done> writeReadMe(const std::filesystem::path& path, const Project& project, const ReadMeRequest& request)
{
    try {
        return writeOutput(path, [&](const ByteWrite& write) {
            streamReadMeFile(project, request.downloadUrl, request.options, write);
        });
    } catch (const ReadMeTooLarge& error) {
        return Problem{path.string(), Problem::ReadMeTooLarge{error.excess()}};
    }
}

} // namespace pandolin

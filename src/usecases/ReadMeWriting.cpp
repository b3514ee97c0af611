/*
 * Makes ReadMe files from a project and the user's settings, as bytes in memory or straight into a
 * file. A request built once from the settings carries address and options into each of the three
 * ways. A ReadMe that grows too large is an exception below this layer and a Problem above it.
 */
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
    // A refused address does not stop the ReadMe: the request goes on with an empty address and
    // carries the offending character for the caller to report.
    if (address.refused)
        return {{}, settings.readMeOutputOptions(), address.refused};
    return {std::move(address.shiftJis), settings.readMeOutputOptions()};
}

namespace {

// Shared by the two in-memory ways: make returns a plain ReadMe or throws, and both ends are
// turned into an Outcome. The file name serves only to word a problem.
template <typename ReadMe, typename Make> Outcome<ReadMe> madeReadMe(const std::string& file, const Make& make)
{
    return withinMemory<ReadMe>(file, [&]() -> Outcome<ReadMe> {
        try {
            return make();
        } catch (const ReadMeTooLarge& error) {
            return Problem{file, Problem::ReadMeTooLarge{error.excess()}};
        }
    });
}

} // namespace

Outcome<std::string> readMeFor(const Project& project, const ReadMeRequest& request, const std::string& file)
{
    return madeReadMe<std::string>(file,
                                   [&] { return readMeFileBytes(project, request.downloadUrl, request.options); });
}

Outcome<PlacedReadMe> placedReadMeFor(const Project& project, const ReadMeRequest& request, const std::string& file)
{
    return madeReadMe<PlacedReadMe>(
        file, [&] { return placedReadMeFileBytes(project, request.downloadUrl, request.options); });
}

Outcome<Done> writeReadMe(const std::filesystem::path& path, const Project& project, const ReadMeRequest& request)
{
    // The try spans the write as well, because stream.make runs inside writeOutput, which lets
    // ReadMeTooLarge pass through.
    try {
        const ReadMeFileStream stream = readMeFileStream(project, request.downloadUrl, request.options);
        return writeOutput(path, stream.make, stream.rewrite);
    } catch (const ReadMeTooLarge& error) {
        return Problem{path.string(), Problem::ReadMeTooLarge{error.excess()}};
    }
}

} // namespace pandolin

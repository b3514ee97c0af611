#include "cli/Profile.h"

#include "cli/Arguments.h"
#include "platform/IniSettings.h"
#include "platform/ProgramPaths.h"
#include "platform/ScanFilterProfile.h"
#include "usecases/ReadMeWriting.h"

namespace pandolin::cli {
namespace {

Profile profileFrom(const Settings& settings)
{
    ReadMeRequest readMe = readMeRequestFrom(settings);
    return {std::move(readMe.downloadUrl), readMe.options, scanFilterFrom(settings), readMe.refusedDownloadUrl};
}

} // namespace

Profile loadProfile(const Arguments& parsed)
{
    if (parsed.has("--no-profile"))
        return {};
    return profileFrom(IniSettings(ProgramPaths::userSettingsFile()));
}

std::string profilePath()
{
    return ProgramPaths::userSettingsFile().toStdString();
}

} // namespace pandolin::cli

#include "cli/Profile.h"

#include "cli/Arguments.h"
#include "platform/IniSettings.h"
#include "platform/ProgramPaths.h"
#include "platform/ScanFilterProfile.h"
#include "readme/ReadMeGenerator.h"
#include "usecases/ReadMeWriting.h"

namespace pandolin::cli {
namespace {

Profile profileFrom(const Settings& settings)
{
    ReadMeRequest readMe = readMeRequestFrom(settings);
    return {std::move(readMe.downloadUrl), readMe.options, scanFilterFrom(settings)};
}

} // namespace

Profile loadProfile(const Arguments& parsed)
{
    if (parsed.has("--no-profile"))
        return {std::string(kDefaultDownloadUrl), {}, {}};
    return profileFrom(IniSettings(ProgramPaths::userSettingsFile()));
}

} // namespace pandolin::cli

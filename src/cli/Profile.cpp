/*
 * Gathers the ReadMe and scan settings from the user's settings file into one Profile, or returns
 * the defaults without opening that file.
 */
#include "cli/Profile.h"

#include "cli/Arguments.h"
#include "cli/PrintableText.h"
#include "system/IniSettings.h"
#include "system/ProgramPaths.h"
#include "system/ScanFilterProfile.h"
#include "usecases/ReadMeWriting.h"
#include "wording/EnglishFaultText.h"

namespace pandolin::cli {
namespace {

Profile profileFrom(const Settings& settings)
{
    ReadMeRequest readMe = readMeRequestFrom(settings);
    // The values must follow the order of Profile's fields. Only downloadUrl is moved from, so the
    // members read after it are still intact.
    return {std::move(readMe.downloadUrl), readMe.options, scanFilterFrom(settings), readMe.refusedDownloadUrl};
}

} // namespace

Profile loadProfile(const Arguments& parsed, std::ostream& err)
{
    if (parsed.has("--no-profile"))
        return {};
    const IniSettings settings(ProgramPaths::userSettingsFile());
    // The problem is only noted; loading goes on and -q changes nothing but the output.
    if (const auto problem = settings.ignoredFileProblem(); problem && !parsed.quiet())
        err << "note: " << escapeControlCharacters(englishText(*problem)) << "; the profile is ignored\n";
    return profileFrom(settings);
}

std::string profilePath()
{
    return ProgramPaths::userSettingsFile().toStdString();
}

} // namespace pandolin::cli

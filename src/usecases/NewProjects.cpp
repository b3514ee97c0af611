/*
 * Makes the project a user starts with, and gives a usable one even when the defaults file fails.
 * Read and format faults are caught here and handed back beside a starter project, so the caller
 * can report them and still go on.
 */
#include "usecases/NewProjects.h"

#include "system/StarterDefaults.h"
#include "storage/AtomicFile.h"
#include "storage/FormatError.h"
#include "storage/NewProject.h"

namespace pandolin {
namespace {

Problem damagedDefaults(const std::filesystem::path& path, const FormatError& error)
{
    return Problem{path.string(), Problem::NotADefaultsFile{error.problem()}};
}

} // namespace

NewProjectStart newProjectFromDefaults(const std::filesystem::path& defaultsFile)
{
    try {
        const std::optional<std::string> bytes = readFileIfExists(defaultsFile);
        // No file is no fault, so no problem is reported; a file that exists but is empty goes on
        // to the reader.
        if (!bytes)
            return {newStarterProject(), std::nullopt};
        const DefaultsRecord record = readDefaultsRecord(*bytes);
        return {newProject(&record), std::nullopt};
    } catch (const FileError& error) {
        return {newStarterProject(), Problem{defaultsFile.string(), Problem::CannotRead{error.fault()}}};
    } catch (const FormatError& error) {
        return {newStarterProject(), damagedDefaults(defaultsFile, error)};
    }
}

Project newStarterProject()
{
    const DefaultsRecord starter = starterDefaults();
    return newProject(&starter);
}

} // namespace pandolin

/*
 * Makes a new project, from the desktop program's defaults or the starter layout, and writes it
 * where no file is yet. The target is checked twice: early by refuseExistingFile, to fail before
 * any work, and again in the save, which catches a file that appeared since.
 */
#include "cli/NewCommand.h"

#include "cli/Arguments.h"
#include "cli/ValueOrFailure.h"
#include "usecases/ProjectFiles.h"
#include "system/FileSystemPath.h"
#include "system/ProgramPaths.h"
#include "usecases/NewProjects.h"
#include "wording/EnglishFaultText.h"

namespace pandolin::cli {
namespace {

// A new project over an existing file would lose that file's project,
// and so would one over a file that appeared while it was made.
void refuseExistingFile(const std::filesystem::path& path)
{
    std::error_code unknown;
    // symlink_status does not follow links, so a link whose target is gone still counts as an
    // existing file. With the error code, a failed look throws nothing and the save decides.
    if (path != kStandardStream && std::filesystem::exists(std::filesystem::symlink_status(path, unknown)))
        throw CommandFailure(path.string() + ": " + englishText(FileFault{FileFault::Kind::AlreadyExists}));
}

void saveNewProject(const std::filesystem::path& path, const Project& project)
{
    // Standard output has no file to protect, so the noFile condition applies to real paths only.
    if (path == kStandardStream)
        saveProjectFile(path, project);
    else
        valueOrFailure(saveProject(path, project, Replacing::noFile()));
}

} // namespace

std::string NewCommand::usage() const
{
    return "usage: pandolin-cli new PROJECT.pdl [--no-profile] [-q]\n"
           "\n"
           "Writes a new project to PROJECT.pdl as the desktop program's File > New makes\n"
           "it: the author details and the ReadMe layout come from the desktop program's\n"
           "defaults file (pandolin.dat beside it or in the user's configuration folder),\n"
           "or from the built-in starter layout when there is none. An existing file is\n"
           "not overwritten.\n"
           "\n"
           "--no-profile ignores the defaults file and takes the starter layout. A damaged\n"
           "defaults file gives the starter layout too, with a note on standard error,\n"
           "which -q leaves out.\n";
}

std::vector<Option> NewCommand::options() const
{
    // --no-profile and -q, which run reads, are not declared here; PackCommand leaves them out of
    // its list too.
    return {};
}

int NewCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(1, 1);
    const std::filesystem::path output = parsed.positionals()[0];
    refuseExistingFile(output);

    // The defaults file is not even looked for on this path, so there is no note to give.
    if (parsed.has("--no-profile")) {
        saveNewProject(output, newStarterProject());
        return 0;
    }
    const NewProjectStart start = newProjectFromDefaults(toFileSystemPath(ProgramPaths::desktopDefaultsFile()));
    saveNewProject(output, start.project);
    // The note follows the save, so it appears only once a project was written, and goes to the
    // error stream, apart from a project sent to standard output.
    if (start.defaultsProblem && !parsed.quiet())
        streams.err << "note: " << englishText(*start.defaultsProblem) << "; the starter layout was used\n";
    return 0;
}

} // namespace pandolin::cli

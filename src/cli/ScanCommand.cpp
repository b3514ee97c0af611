#include "cli/ScanCommand.h"

#include "cli/Arguments.h"
#include "platform/FolderScan.h"

namespace pandolin::cli {
namespace {

FolderScanResult scanFolder(const std::string& folder)
{
    try {
        auto result = FolderScan().run(folder);
        if (!result)
            throw CommandFailure(folder + ": the scan was cancelled");
        return std::move(*result);
    } catch (const FolderScanError& error) {
        throw CommandFailure(std::string("cannot scan ") + error.what());
    }
}

void reportChanges(const FolderScanResult& result, std::ostream& err)
{
    err << result.changedNames << " file names changed: '?' stands for characters that Shift-JIS cannot hold\n";
    if (result.unreadableFolders > 0)
        err << result.unreadableFolders << " folders could not be read and are listed without their contents\n";
}

} // namespace

std::string ScanCommand::usage() const
{
    return "usage: pandolin-cli scan PROJECT.pdl FOLDER [-o OUT.pdl]\n"
           "\n"
           "Replaces the file composition of PROJECT.pdl by everything in FOLDER, as the\n"
           "program's \"file composition\" button does: every comment starts empty and the\n"
           "project remembers FOLDER's full path. Saves PROJECT.pdl, or OUT.pdl with -o.\n"
           "Tells on standard error how many file names changed because Shift-JIS cannot\n"
           "hold some of their characters.\n";
}

int ScanCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, {"-o", "--output"});
    parsed.expectPositionals(2, 2);
    const auto output = parsed.value("-o") ? parsed.value("-o") : parsed.value("--output");
    const std::string projectPath = parsed.positionals()[0];

    Project project = loadProjectFile(projectPath);
    FolderScanResult scanned = scanFolder(parsed.positionals()[1]);
    project.files = std::move(scanned.tree);
    project.m_strFolderPath = std::move(scanned.folderPath);
    saveProjectFile(output.value_or(projectPath), project);
    reportChanges(scanned, streams.err);
    return 0;
}

} // namespace pandolin::cli

/*
 * Replaces a project's file composition by a fresh scan of a folder. The filter is settled first,
 * from the profile and the options, then the project is opened: locked for a change in place, or
 * just read when -o names another file. The scan result goes into the project, with old comments
 * carried over for --keep-comments, and the project is saved before the notes are printed. A scan
 * that fails throws before the project is touched, so nothing is saved.
 */
#include "cli/ScanCommand.h"

#include "cli/Arguments.h"
#include "cli/ChangedProject.h"
#include "cli/PrintableText.h"
#include "cli/Profile.h"
#include "scan/FolderScan.h"
#include "scan/ScanExclusions.h"
#include "scan/ScannedName.h"
#include "encoding/ShiftJis.h"
#include "usecases/Rescan.h"
#include "wording/EnglishFaultText.h"

#include <charconv>
#include <limits>
#include <optional>
#include <utility>

namespace pandolin::cli {
namespace {

// Runs the scan and turns both of its bad ends, an empty result for a cancelled scan and a
// FolderScanError, into a CommandFailure.
FolderScanResult scanFolder(const std::filesystem::path& folder, const ScanFilter& filter)
{
    try {
        auto result = FolderScan({}, filter).run(folder);
        if (!result)
            throw CommandFailure(folder.string() + ": the scan was cancelled");
        // The tree may be large; without std::move the value inside the optional would be copied.
        return std::move(*result);
    } catch (const FolderScanError& error) {
        throw CommandFailure("cannot scan " + englishText(error));
    }
}

// The folder named on the command line, or else the one the project was
// last scanned from.
std::filesystem::path folderToScan(const Arguments& parsed, const Project& project, const std::string& projectPath)
{
    // A second positional wins over the remembered folder, which is then not looked at, so a
    // stored path that cannot be used does no harm.
    if (parsed.positionals().size() > 1)
        return parsed.positionals()[1];
    const StoredFolder stored = storedFolderToRescan(project);
    switch (stored.state) {
    case StoredFolder::State::Missing:
        throw CommandFailure(projectPath + ": the project holds no folder path; name the FOLDER to scan");
    // A wrong guess here would replace the composition by the contents of some other folder, so
    // the user has to name it.
    case StoredFolder::State::MayNameAnother:
        throw CommandFailure(projectPath + ": the project's folder path " + stored.path.toStdString() +
                             " holds '?', which may stand for characters that Shift-JIS cannot hold; name the "
                             "FOLDER to scan");
    case StoredFolder::State::Usable:
        break;
    }
    // onDisk is the form used for opening the folder; stored.path serves for the message above.
    return stored.onDisk;
}

int depthFrom(const std::string& text)
{
    int depth = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
    // The whole text must be a number: "3x" stops before the x, so end falls short; "-1" parses
    // but is below 0; "99999999999" overflows and sets error; "+3" fails since from_chars takes no
    // plus sign. "0" is accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || depth < 0)
        throw UsageError("--max-depth takes a whole number from 0 to " +
                         std::to_string(std::numeric_limits<int>::max()) + ", not \"" + text + "\"");
    return depth;
}

// The profile's filter; --exclude replaces its patterns, --gitignore turns
// the .gitignore rules on, --max-depth replaces the depth.
ScanFilter scanFilter(const Arguments& parsed, std::ostream& err)
{
    ScanFilter filter = loadProfile(parsed, err).scanFilter;
    // The patterns are replaced as a whole, not added to: a single --exclude "*.bak" drops those
    // of the profile.
    if (!parsed.values("--exclude").empty())
        filter.excludePatterns = parsed.values("--exclude");
    // The option can only turn the rules on; without it the profile's setting stays.
    if (parsed.has("--gitignore"))
        filter.useGitIgnore = true;
    if (const auto depth = parsed.value("--max-depth"))
        filter.maxDepth = depthFrom(*depth);
    return filter;
}

// Only what happened: a count of nothing is no news.
void reportChanges(const FolderScanResult& result, std::ostream& err)
{
    if (result.changedNames > 0) {
        err << result.changedNames
            << " file names changed: '?' stands for characters that Shift-JIS cannot hold, \\n for a line end:\n";
        for (const std::string& name : result.firstChangedNames)
            err << "  " << nameAsShown(name).toStdString() << "\n";
        // firstChangedNames is a sample of the names counted in changedNames: 25 changed with 10
        // listed prints "and 15 more". The list must not be longer than the count, or the unsigned
        // difference would wrap around.
        if (const std::size_t more = result.changedNames - result.firstChangedNames.size(); more > 0)
            err << "  and " << more << " more\n";
    }
    if (result.unreadableFolders > 0)
        err << result.unreadableFolders << " folders could not be read and are listed without their contents\n";
    // Tells this now because a later scan without FOLDER would have to rely on that stored path,
    // which folderToScan turns down when it may name another folder.
    if (result.folderPathChanged)
        err << "the project's folder path holds '?' in place of characters that Shift-JIS cannot hold: name the "
               "FOLDER when you scan it again\n";
    if (result.skippedIgnoreFiles > 0)
        err << result.skippedIgnoreFiles << " .gitignore files were not read: each is no plain file or is larger than "
            << (ScanExclusions::kMaxGitIgnoreBytes >> 20) << " MiB\n";
}

// Each dropped comment by the path of its item, as UTF-8 text.
void reportComments(const RescannedFiles& rescanned, std::ostream& err)
{
    // With no comment kept or dropped there were none to carry over, so the line of two zeros is
    // left out.
    if (rescanned.kept + rescanned.dropped.size() == 0)
        return;
    err << "comments kept: " << rescanned.kept << ", dropped: " << rescanned.dropped.size() << '\n';
    // Paths and comments are Shift-JIS in the project, so they are converted first and escaped
    // afterwards, as text; a comment's control characters then cannot break up the report.
    const auto printable = [](const std::string& shiftJis) {
        return escapeControlCharacters(fromShiftJis(shiftJis).text.toStdString());
    };
    for (const DroppedComment& dropped : rescanned.dropped)
        err << "  dropped: " << printable(dropped.path) << ": " << printable(dropped.comment) << '\n';
}

} // namespace

std::string ScanCommand::usage() const
{
    return "usage: pandolin-cli scan PROJECT.pdl [FOLDER] [-o OUT.pdl] [--keep-comments]\n"
           "                        [--exclude PATTERN]... [--gitignore] [--max-depth N]\n"
           "                        [--wait SECONDS] [--no-profile] [-q]\n"
           "\n"
           "Replaces the file composition of PROJECT.pdl by everything in FOLDER, as the\n"
           "program's \"file composition\" button does: every comment starts empty and the\n"
           "project remembers FOLDER's full path. Saves PROJECT.pdl, or OUT.pdl with -o.\n"
           "Tells on standard error how many file names changed because Shift-JIS cannot\n"
           "hold some of their characters, and how many new items have no comment.\n"
           "\n"
           "  --keep-comments    keep the comment of every item whose path below the top\n"
           "                     item is unchanged; FOLDER may then be left out to scan\n"
           "                     the folder the project remembers. Tells on standard error\n"
           "                     how many comments were kept and how many dropped.\n"
           "  --exclude PATTERN  leave out every file and folder whose name matches\n"
           "                     PATTERN (* ? [...]; case counts); may be repeated\n"
           "  --gitignore        leave out what the .gitignore files of the scanned folders\n"
           "                     name, and the .git folder\n"
           "  --max-depth N      list the folders more than N levels below FOLDER without\n"
           "                     their contents (0: FOLDER's own entries only)\n"
           "  --wait SECONDS     wait so long (default 30) for another program that\n"
           "                     changes the project, holding its lock, then fail\n"
           "\n"
           "The filter starts as the desktop program's profile has it (pandolin.ini in the\n"
           "user's configuration folder): --exclude replaces its patterns, --gitignore adds\n"
           "the .gitignore rules, --max-depth replaces its depth, --no-profile ignores it.\n"
           "-q leaves out the notes.\n";
}

std::vector<Option> ScanCommand::options() const
{
    // --exclude may be repeated and is read with values(); the other options with a value are read
    // with value().
    return {{"-o", Option::Value, "--output"}, {"--exclude", Option::Value}, {"--max-depth", Option::Value},
            {"--wait", Option::Value},         {"--keep-comments"},          {"--gitignore"}};
}

int ScanCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    const bool keepComments = parsed.has("--keep-comments");
    // Without --keep-comments the FOLDER is required, as such a scan drops the comments; with it,
    // the remembered folder may stand in.
    parsed.expectPositionals(keepComments ? 1 : 2, 2);
    const auto output = parsed.value("-o", "--output");
    const std::string projectPath = parsed.positionals()[0];

    // Settled before the project is opened, so a wrong --max-depth fails without waiting for the
    // lock.
    const ScanFilter filter = scanFilter(parsed, streams.err);
    // In place, the project stays locked from its read through the scan to its save.
    std::optional<ChangedProject> changed;
    // Used only with -o, where the project file itself is not written and no lock is held through
    // the scan.
    Project readOnly;
    if (!output)
        changed.emplace(projectPath, parsed);
    else
        readOnly = loadProjectFile(projectPath);
    // Refers to whichever of the two was filled, so the steps below are the same for both; changed
    // has to stay filled while this is in use.
    Project& project = changed ? changed->project() : readOnly;
    // folderToScan reads the remembered folder path, so it must run before folderPath is replaced
    // below.
    FolderScanResult scanned = scanFolder(folderToScan(parsed, project, projectPath), filter);
    std::optional<RescannedFiles> rescanned;
    // Matches the old items with the new tree, so it has to come before project.files is
    // overwritten. The tree is moved out of scanned here or in the next step; reportChanges later
    // reads only its counts, flags and sample names.
    if (keepComments)
        rescanned = filesKeepingComments(project.files, std::move(scanned.tree), scanned.changedNameItems);
    project.files = rescanned ? std::move(rescanned->files) : std::move(scanned.tree);
    project.folderPath = std::move(scanned.folderPath);
    // In place, the object that has held the project since its read saves it; with -o, the changed
    // copy goes to the other file.
    if (changed)
        changed->save();
    else
        saveProjectOutput(*output, project, parsed);
    // Placed after the save, so -q leaves out the notes but not the work.
    if (parsed.quiet())
        return 0;
    // The notes follow the save, so they tell of a composition that was written.
    reportChanges(scanned, streams.err);
    if (rescanned)
        reportComments(*rescanned, streams.err);
    // A plain scan brings in every item, each without a comment.
    const std::size_t uncommented = rescanned ? rescanned->newWithoutComment : project.files.size();
    // Counts new items without a comment when comments were kept, else the files of the new
    // composition; zero is not reported.
    if (uncommented > 0)
        streams.err << "new items without a comment: " << uncommented << "\n";
    return 0;
}

} // namespace pandolin::cli

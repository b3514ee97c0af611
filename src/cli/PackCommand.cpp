/*
 * Packs a project's release archive and reports what went in. run checks the options, loads the
 * profile and the project, and has preparePacking work out a plan and the archive's path. The plan
 * is printed, and packArchive then does the packing unless this is a dry run. Failures on the way
 * become exceptions through valueOrFailure, so the closing "done" is reached only when the steps
 * before it succeeded.
 */
#include "cli/PackCommand.h"

#include "cli/Arguments.h"
#include "cli/PrintableText.h"
#include "cli/Profile.h"
#include "cli/ValueOrFailure.h"
#include "usecases/ReleaseArchive.h"

#include <cstdio>
#include <cstdlib>

namespace pandolin::cli {
namespace {

// Without --names the form is UTF-8; a name that is not known is an error rather than a fall back
// to that default.
ArchiveNameForm nameForm(const Arguments& parsed)
{
    const auto name = parsed.value("--names");
    if (!name)
        return ArchiveNameForm::Utf8;
    const auto form = archiveNameFormNamed(*name);
    if (!form)
        throw UsageError("unknown --names '" + *name + "': use utf-8 or cp932");
    return *form;
}

std::string sizeColumn(const PackedEntry& entry)
{
    // The largest 64-bit size has 20 digits, so 32 characters hold it with the closing null. The
    // width of 12 is a minimum: a longer number widens its row and is not cut.
    char column[32];
    if (entry.folder())
        std::snprintf(column, sizeof column, "%12s", "folder");
    else
        std::snprintf(column, sizeof column, "%12llu", static_cast<unsigned long long>(entry.size));
    return column;
}

// Folders are not counted directly but are what is left over: 5 entries with 3 files print "5
// entries: 3 files" and "2 folders".
void printManifest(const PackingPlan& plan, std::ostream& out)
{
    std::size_t files = 0;
    for (const PackedEntry& entry : plan.entries) {
        out << sizeColumn(entry) << "  " << escapeControlCharacters(entry.shown) << '\n';
        files += entry.folder() ? 0 : 1;
    }
    out << plan.entries.size() << " entries: " << files << " files of " << plan.fileBytes << " bytes, "
        << plan.entries.size() - files << " folders\n";
    if (plan.notInTree == 0)
        return;
    out << plan.notInTree << " items in the folder are not in the file tree and are not packed:";
    for (const std::string& shown : plan.notInTreeShown)
        out << ' ' << escapeControlCharacters(shown);
    // notInTree is the full count while notInTreeShown may hold fewer names: 12 items with 10
    // names end in " ...", 10 with 10 do not.
    out << (plan.notInTree > plan.notInTreeShown.size() ? " ...\n" : "\n");
}

} // namespace

std::string PackCommand::usage() const
{
    return "usage: pandolin-cli pack PROJECT.pdl [-o ARCHIVE] [--names utf-8|cp932]\n"
           "                        [--dry-run] [--no-profile] [-q]\n"
           "\n"
           "Writes every output of the project (its ReadMe files), as readme without -o\n"
           "does, then packs the release archive: a zip of exactly the files and folders\n"
           "of the file tree, under the tree's top folder, in the tree's order, and the\n"
           "outputs that the tree does not list. Prints each entry with its\n"
           "size, the archive's size and SHA-256, then reads the archive back and\n"
           "compares every entry with its file (size and CRC-32) before it says done.\n"
           "\n"
           "The archive is named by the data name when that ends in .zip, else by the\n"
           "name and .zip, and lies beside the scanned folder; -o ARCHIVE names another.\n"
           "It is written beside its target and renamed over it: a run that fails leaves\n"
           "no archive, and an old one as it was.\n"
           "\n"
           "  --names utf-8  UTF-8 names marked as UTF-8 (the zip format's language\n"
           "                 encoding flag), which current unpackers read (the default)\n"
           "  --names cp932  code page 932 names without the mark, for older Japanese\n"
           "                 unpackers; a name that the form cannot hold is an error\n"
           "  --dry-run      print what the archive would hold and write nothing\n"
           "\n"
           "A file of the tree that is gone or unreadable, a file that became a folder,\n"
           "or a link that leads out of the folder stops the run, naming it; a link is\n"
           "packed as the file it leads to. Files in the folder that the tree does not\n"
           "list are not packed, and counted. File times later than SOURCE_DATE_EPOCH,\n"
           "when it is set, are packed as that time; the archive holds no owner, so the\n"
           "same files give the same bytes.\n";
}

std::vector<Option> PackCommand::options() const
{
    return {{"-o", Option::Value, "--output"}, {"--names", Option::Value}, {"--dry-run"}};
}

int PackCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(1, 1);
    const std::string projectPath = parsed.positionals()[0];
    // Read before the profile and the project, so a wrong --names is told at once.
    const ArchiveNameForm names = nameForm(parsed);
    const auto output = parsed.value("-o", "--output");
    if (output && *output == kStandardStream)
        throw UsageError("the archive is read back once written, so it cannot be standard output");
    const bool dryRun = parsed.has("--dry-run");
    // A path given with -o can be checked before anything is loaded; the archive's default path is
    // known only after preparePacking and is checked there.
    if (output)
        refuseOverwritingInput(projectPath, *output);
    const Profile profile = loadProfile(parsed, streams.err);
    const Project project = loadProjectFile(projectPath);

    // The two empty members are the archive path and the latest time, set below. Without -o the
    // path stays empty and preparation.archive tells which one was chosen.
    PackRequest request{{profile.downloadUrl, profile.readMeOutput}, {}, names, {}};
    if (output)
        request.archive = *output;
    // getenv gives null when the variable is unset, and latestTimeFrom gets that as it is. A value
    // it refuses ends the run before preparePacking starts.
    request.latestTime = valueOrFailure(latestTimeFrom(std::getenv("SOURCE_DATE_EPOCH")));
    // The flag is false for a dry run, which has to leave the disk as it is.
    const PackPreparation preparation = valueOrFailure(preparePacking(project, request, !dryRun, projectPath));
    // The archive's default name comes from the project's own data, so it could be the project
    // file itself; this must stay ahead of packArchive.
    if (!output)
        refuseOverwritingInput(projectPath, preparation.archive);
    // Printed before packing, so the list of entries is there to read even when packArchive then
    // fails.
    printManifest(preparation.plan, streams.out);
    // The path may come from names in the project, so it is escaped before it goes to the
    // terminal; packArchive works from preparation, not from this text.
    const std::string archive = escapeControlCharacters(preparation.archive.string());
    if (dryRun) {
        streams.out << "dry run: nothing was written; the archive would be " << archive << '\n';
        return 0;
    }
    // The checksum and the count of entries read back come from packArchive's result, so nothing
    // about the archive is claimed before it returns.
    const PackedArchive packed = valueOrFailure(packArchive(preparation));
    streams.out << "archive: " << archive << ", " << packed.bytes << " bytes\n"
                << "SHA-256: " << packed.sha256.toStdString() << '\n'
                << "read back: " << packed.entriesChecked << " entries, each the size and CRC-32 of its file\n"
                << "done\n";
    return 0;
}

} // namespace pandolin::cli

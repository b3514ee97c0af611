/*
 * Releases a new version of a project: run turns the arguments into a version, date and text,
 * reads the project under a lock, plans the changes, prints them and writes the project with its
 * outputs. The plan is made apart from its use, so --dry-run shows the same changes and stops
 * before the write. Arguments are checked before the lock is taken, and the lock lasts until run
 * returns. The date comes from a clock passed to the constructor unless --date gives it.
 */
#include "cli/ReleaseCommand.h"

#include "cli/Arguments.h"
#include "cli/ChangedProject.h"
#include "cli/PrintableText.h"
#include "cli/Profile.h"
#include "cli/TextArguments.h"
#include "cli/ValueOrFailure.h"
#include "system/HistoryRowDate.h"
#include "system/SystemClock.h"
#include "storage/AtomicFile.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/Release.h"

#include <QDate>

#include <limits>

namespace pandolin::cli {
namespace {

// The command keeps a reference to its clock, so the default one is a static that outlives the
// commands using it.
const Clock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

// A date as the history holds them: YYYY/MM/DD, a day of the calendar.
std::string releaseDate(const Arguments& parsed, const Clock& clock)
{
    const auto given = parsed.value("--date");
    if (!given)
        return newHistoryRowDate(clock);
    const QDate date = QDate::fromString(QString::fromStdString(*given), QStringLiteral("yyyy/MM/dd"));
    // Both tests are needed: isValid turns down days such as 2024/02/30, and the size makes sure
    // of ten bytes, because the text as given is returned and not the parsed date.
    if (given->size() != 10 || !date.isValid())
        throw UsageError("--date takes a day as YYYY/MM/DD, such as 2024/05/06, not \"" + *given + "\"");
    return *given;
}

// Each TEXT is a line of the row's text.
std::string releaseText(const std::vector<std::string>& positionals)
{
    std::string text;
    // Positions 0 and 1 are the project and VERSION, so the texts start at 2. The arguments
    // "Fixed" and "Faster" give "Fixed\r\nFaster"; no TEXT gives an empty text.
    for (std::size_t i = 2; i < positionals.size(); ++i) {
        if (i > 2)
            text += "\r\n";
        text += projectTextFromArgument(positionals[i], "TEXT", false);
    }
    return text;
}

// As history list shows a text: \n for a line break.
std::string shown(std::string_view projectText)
{
    return escapedText(textForUser(projectText));
}

void printPlan(const ReleasePlan& plan, std::ostream& out)
{
    out << "history: new row " << shown(plan.row.date) << ' ' << shown(plan.row.version);
    if (!plan.row.text.empty())
        out << ' ' << shown(plan.row.text);
    out << '\n';
    // The date line is left out when the publication date stays the same, as in a second release
    // on one day.
    if (plan.previousDate != plan.row.date)
        out << "date: " << shown(plan.previousDate) << " -> " << shown(plan.row.date) << '\n';
    for (const VersionReplacement& replacement : plan.replacements)
        out << replacement.field->key << ": " << shown(replacement.before) << " -> " << shown(replacement.after)
            << '\n';
}

} // namespace

ReleaseCommand::ReleaseCommand() : ReleaseCommand(systemClock()) {}

std::string ReleaseCommand::usage() const
{
    return "usage: pandolin-cli release PROJECT.pdl VERSION [TEXT...] [--date YYYY/MM/DD]\n"
           "                            [--dry-run] [--wait SECONDS] [--no-profile] [-q]\n"
           "\n"
           "Releases VERSION of the project in one step: puts a history row on top\n"
           "(VERSION, the date, and the TEXT arguments as its lines; TEXT may be @FILE,\n"
           "@- for standard input), sets the publication date to the date (today unless\n"
           "--date), replaces the previous version (the top row's) where it stands as a\n"
           "whole token in name, registered_name and data_name, also in its form without\n"
           "dots after a name (1.2.0 -> 1.3.0 in \"ver 1.2.0\", 120 -> 130 in\n"
           "\"imgrsz120.zip\"; not in \"11.2.0\" or \"1.2.0.1\"), prints each change, and\n"
           "writes the project and every output of it (see readme) together: all of\n"
           "them, or none is changed. --dry-run prints the changes and writes nothing.\n"
           "The outputs' choices and download address are the project's; a project file\n"
           "from before they were kept takes them from the profile, as readme does.\n"
           "Another program's lock on PROJECT.pdl is waited for up to --wait SECONDS\n"
           "(default 30).\n";
}

std::vector<Option> ReleaseCommand::options() const
{
    return {{"--date", Option::Value}, {"--wait", Option::Value}, {"--dry-run"}};
}

int ReleaseCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    // Project and VERSION are required; the number of TEXT arguments after them has no limit.
    parsed.expectPositionals(2, std::numeric_limits<std::size_t>::max());
    const std::string& projectPath = parsed.positionals()[0];
    if (projectPath == kStandardStream)
        throw UsageError("release writes the project file and its outputs in place: name the project file");
    // The texts, which may come from standard input, are read here before the project is locked,
    // so slow input does not keep other programs waiting.
    const NewVersion version{literalProjectText(parsed.positionals()[1], "VERSION", false),
                             releaseDate(parsed, m_clock), releaseText(parsed.positionals())};
    if (version.version.empty())
        throw UsageError("VERSION is empty");
    // The result is dropped: a --wait value that lockWait refuses ends the command before the
    // profile and the project are read.
    lockWait(parsed);
    const Profile profile = loadProfile(parsed, streams.err);

    // The lock lives in this object until run returns, so reading, planning and writing happen
    // under it.
    const LockedProject read = valueOrFailure(loadLockedProject(projectPath, lockWait(parsed)));
    // The comparison uses the converted project text, while the message shows the argument as the
    // user typed it.
    if (projectVersion(read.project) == version.version)
        throw UsageError("the project's version is " + parsed.positionals()[1] + " already");
    const ReleasePlan plan = planRelease(read.project, version);
    printPlan(plan, streams.out);
    const Project project = released(read.project, plan);
    const ReadMeRequest request{profile.downloadUrl, profile.readMeOutput};
    // Lists the outputs of the released project, not of the one read, and returns before anything
    // is written. The project was still locked and read, so those failures show in a dry run too.
    if (parsed.has("--dry-run")) {
        for (const ProjectOutput& output : outputsOf(project, request))
            streams.out << "would write " << escapeControlCharacters(outputPath(project, projectPath, output).string())
                        << '\n';
        return 0;
    }
    using pandolin::Replacing;
    // With a lock, the write is tied to the file whose stamp the lock holds; without one, the
    // default replacing applies.
    const Replacing replacing = read.lock ? Replacing::onlyFile(read.lock->stamp()) : Replacing{};
    const auto written = valueOrFailure(writeProjectWithOutputs(project, projectPath, request, replacing));
    for (const std::filesystem::path& path : written)
        streams.out << "wrote " << escapeControlCharacters(path.string()) << '\n';
    return 0;
}

} // namespace pandolin::cli

/*
 * Lists, adds and removes rows of a project's update history. run checks which options go with the
 * action, then hands over to listRows, add or removeRow. The two that change something work on a
 * ChangedProject and write only through its save, so an exception thrown earlier skips the write.
 * Row numbers are the link between the actions: remove takes the number that list prints.
 */
#include "cli/HistoryCommand.h"

#include "cli/Arguments.h"
#include "cli/ChangedProject.h"
#include "cli/TextArguments.h"
#include "system/HistoryRowDate.h"
#include "system/SystemClock.h"

#include <charconv>

namespace pandolin::cli {
namespace {

// The commands keep only a reference to their clock, so this one is a function-local static: made
// at the first call and alive until the program ends.
const Clock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

// Numbers start at 1, the form rowIndex takes back. The fields are escaped one by one, so a tab or
// line break inside a text is not mistaken for a column or a new row.
void listRows(const Project& project, std::ostream& out)
{
    std::size_t number = 1;
    for (const HistoryRow& row : project.history) {
        out << number++ << '\t' << escapedText(textForUser(row.date)) << '\t' << escapedText(textForUser(row.version))
            << '\t' << escapedText(textForUser(row.text)) << '\n';
    }
}

// N counts the rows from the top, from 1, as list shows them.
std::size_t rowIndex(const std::string& text, const Project& project)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so "3x" parses as 3 but leaves end
    // short of the text's end and is refused. "-1" and a number too large for size_t come back as
    // errors. Zero is refused here so that number - 1 below cannot wrap around.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number == 0)
        throw UsageError("'" + text + "' is no row number (1 is the top row)");
    // With 3 rows, "3" gives index 2 and "4" is refused; an empty history refuses any number.
    if (number > project.history.size())
        throw UsageError("there is no row " + text + ": the history has " + std::to_string(project.history.size()) +
                         (project.history.size() == 1 ? " row" : " rows"));
    return number - 1;
}

// The number is checked against the rows of the project being changed, not against an earlier read
// of the file. A bad number throws before save is reached.
void removeRow(const std::string& projectPath, const std::string& rowNumber, const Arguments& parsed)
{
    ChangedProject changed(projectPath, parsed);
    Project& project = changed.project();
    const std::size_t index = rowIndex(rowNumber, project);
    project.history.erase(project.history.begin() + static_cast<std::ptrdiff_t>(index));
    changed.save();
}

// count includes the project path and the action, so the message takes 2 off: a count of 3 reads
// "takes 1 argument", a count of 2 "takes 0 arguments".
void expectAction(const Arguments& parsed, std::size_t count, const char* form)
{
    if (parsed.positionals().size() != count)
        throw UsageError(std::string("history ") + form + " takes " + std::to_string(count - 2) +
                         (count == 3 ? " argument" : " arguments"));
}

} // namespace

HistoryCommand::HistoryCommand() : HistoryCommand(systemClock()) {}

std::string HistoryCommand::usage() const
{
    return "usage: pandolin-cli history PROJECT.pdl add --version V [--date D] [-e]\n"
           "                                   [--wait SECONDS] TEXT\n"
           "       pandolin-cli history PROJECT.pdl list\n"
           "       pandolin-cli history PROJECT.pdl remove N [--wait SECONDS]\n"
           "\n"
           "add puts a row at the top of the update history, as the desktop program's\n"
           "new history row does: version V, date D (default: today, as 2024/05/06) and\n"
           "TEXT, each UTF-8 text stored in Shift-JIS like the values of set (TEXT may\n"
           "be @FILE, @- for standard input; -e reads \\n, \\t and \\\\ in the arguments).\n"
           "list writes one line per row from the top, N, date, version and text\n"
           "separated by tabs, with \\n, \\t and \\\\ for line breaks, tabs and\n"
           "backslashes and \\xNN for any other control character. remove N removes\n"
           "the Nth row of list.\n"
           "add and remove save the project once, whole or not at all; PROJECT.pdl -\n"
           "reads standard input and writes the project to standard output. While\n"
           "another program changes PROJECT.pdl (holding its lock), they wait up to\n"
           "--wait SECONDS (default 30) and then fail, naming the lock's holder.\n";
}

std::vector<Option> HistoryCommand::options() const
{
    return {{"--version", Option::Value}, {"--date", Option::Value}, {"--wait", Option::Value}, {"-e"}};
}

int HistoryCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    // This only makes the two positionals below present; expectAction holds each action to its
    // exact count.
    parsed.expectPositionals(2, 3);
    const std::string& projectPath = parsed.positionals()[0];
    const std::string& action = parsed.positionals()[1];
    if (action != "add" && (parsed.value("--version") || parsed.value("--date") || parsed.has("-e")))
        throw UsageError("--version, --date and -e go with history add only");
    if (action == "list" && parsed.value("--wait"))
        throw UsageError("--wait goes with history add and remove only");
    if (action == "add") {
        expectAction(parsed, 3, "add");
        add(projectPath, parsed);
    } else if (action == "list") {
        expectAction(parsed, 2, "list");
        // The rows go to standard output, so that is the target the project path is checked
        // against, before the file is read.
        refuseOverwritingInput(projectPath, std::string(kStandardStream));
        listRows(loadProjectFile(projectPath), streams.out);
    } else if (action == "remove") {
        expectAction(parsed, 3, "remove");
        removeRow(projectPath, parsed.positionals()[2], parsed);
    } else {
        throw UsageError("unknown action '" + action + "': use add, list or remove");
    }
    return 0;
}

// Builds and checks the whole row before the ChangedProject is made, so a bad option or text is
// reported without opening the project for a change.
void HistoryCommand::add(const std::string& projectPath, const Arguments& parsed) const
{
    const auto version = parsed.value("--version");
    if (!version)
        throw UsageError("history add needs --version V");
    const bool escapes = parsed.has("-e");
    const std::string& text = parsed.positionals()[2];
    // The stream can be read only once, so the text and the project cannot both come from it.
    if (readsStandardInput(text) && projectPath == kStandardStream)
        throw UsageError("standard input can give the text or the project, not both");
    HistoryRow row;
    row.version = oneLine(literalProjectText(*version, "--version", escapes), "--version");
    const auto date = parsed.value("--date");
    // A date given is taken as free text, with no check here that it is one; without it m_clock
    // supplies today's.
    row.date = date ? oneLine(literalProjectText(*date, "--date", escapes), "--date") : newHistoryRowDate(m_clock);
    row.text = projectTextFromArgument(text, "TEXT", escapes);
    // One filled field is enough: an empty version passes when there is a date or a text.
    if (row.date.empty() && row.version.empty() && row.text.empty())
        throw UsageError("the row's date, version and text are all empty");
    // Taken before row is moved into the history, since row.text has no dependable size after
    // that; save needs it below.
    const std::size_t textSize = row.text.size();
    ChangedProject changed(projectPath, parsed);
    // The new row becomes number 1 and the others move down, so numbers from an earlier list are
    // then one too low.
    changed.project().history.insert(changed.project().history.begin(), std::move(row));
    changed.save("TEXT", textSize);
}

} // namespace pandolin::cli

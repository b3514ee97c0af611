/*
 * Prints one field of a project in full, or a short summary for people, and never writes to the
 * project. run looks up the key, loads the project and hands it to showField or showSummary. Both
 * turn stored texts into UTF-8 with textForUser, but only the summary escapes control characters
 * and cuts texts to their first line. A single field is printed unescaped so that set can take it
 * back.
 */
#include "cli/ShowCommand.h"

#include "cli/Arguments.h"
#include "cli/PrintableText.h"
#include "cli/ProjectFields.h"
#include "cli/TextArguments.h"
#include "encoding/ShiftJis.h"

#include <algorithm>
#include <iomanip>

namespace pandolin::cli {
namespace {

// The longest label, registered_name, has 15 characters, which leaves two spaces before the value.
constexpr int kLabelWidth = 17;

// Does not ask isSettable(), so keys that set refuses can still be shown.
const ProjectField& fieldNamed(const std::string& key)
{
    const ProjectField* field = findProjectField(key);
    if (!field)
        throw UsageError("unknown key '" + key + "'; the keys are " + projectFieldKeys());
    return *field;
}

void showField(const Project& project, const ProjectField& field, const Arguments& parsed, Streams& streams)
{
    if (field.isNumber()) {
        streams.out << field.number(project) << '\n';
        return;
    }
    const std::string& text = field.text(project);
    // The one LF added here is the line end that valueText drops again when set reads the output
    // through @FILE.
    streams.out << textForUser(text) << '\n';
    // Decodes the text a second time just to count the bad bytes. The note goes to standard error,
    // so standard output holds the field alone.
    const int invalid = fromShiftJis(text).invalid;
    if (invalid > 0 && !parsed.quiet())
        streams.err << "note: " << field.key() << " holds " << invalid
                    << (invalid == 1 ? " byte that is" : " bytes that are")
                    << " no Shift-JIS character, written as U+FFFD\n";
}

// The first line of a text, printable, and how many more there are.
std::string firstLine(std::string_view projectText)
{
    const std::string text = textForUser(projectText);
    const auto lineEnd = text.find('\n');
    if (lineEnd == std::string::npos)
        return escapeControlCharacters(text);
    // textForUser gives line breaks as LF, and n of them separate n + 1 lines: "a\nb\nc" becomes
    // "a (3 lines)".
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    return escapeControlCharacters(text.substr(0, lineEnd)) + " (" + std::to_string(lines) + " lines)";
}

void line(std::ostream& out, std::string_view label, const std::string& value)
{
    // An empty value gets the bare label, without the padding that would otherwise end the line in
    // spaces. setw holds for the next output only, so the value itself is not padded.
    if (value.empty())
        out << label << '\n';
    else
        out << std::left << std::setw(kLabelWidth) << label << value << '\n';
}

std::string historyLine(const std::vector<HistoryRow>& history)
{
    // Has to come before front(), which is undefined on an empty vector.
    if (history.empty())
        return "no rows";
    const HistoryRow& top = history.front();
    return std::to_string(history.size()) + (history.size() == 1 ? " row" : " rows") + ", the top one " +
           firstLine(top.version) + " of " + firstLine(top.date);
}

std::string filesLine(const Project& project)
{
    // Without items the folder is not mentioned, even if the project has a folderPath.
    if (project.files.empty())
        return "none";
    const std::string items = std::to_string(project.files.size()) + (project.files.size() == 1 ? " item" : " items");
    return project.folderPath.empty() ? items : items + " from " + firstLine(project.folderPath);
}

// What a person wants to see first: the names, the date, the author, the
// summary's first line, and how much history and file tree there is.
void showSummary(const Project& project, std::ostream& out)
{
    // Each key must name a text field, as text() is called without asking isNumber(). A key that
    // findProjectField does not know would end the summary in a UsageError.
    for (const char* key :
         {"name", "data_name", "registered_name", "date", "author.author", "author.mail", "author.url", "summary"})
        line(out, key, firstLine(fieldNamed(key).text(project)));
    line(out, "history", historyLine(project.history));
    line(out, "files", filesLine(project));
}

} // namespace

// The two round trips differ because the shell's $(...) strips all line ends at the end of the
// output, and because set would take a value starting with @ as a file name.
std::string ShowCommand::usage() const
{
    return "usage: pandolin-cli show PROJECT.pdl [KEY] [-q]\n"
           "\n"
           "Writes the field KEY of PROJECT.pdl (the keys of set) to standard output as\n"
           "UTF-8 text with LF line breaks, followed by one LF, so that\n"
           "  pandolin-cli set P.pdl KEY=\"$(pandolin-cli show P.pdl KEY)\"\n"
           "and, for a text that starts with @ or ends in a line break too,\n"
           "  pandolin-cli show P.pdl KEY >F; pandolin-cli set P.pdl KEY=@F\n"
           "leave the project as it was. Bytes that are no Shift-JIS character are\n"
           "written as U+FFFD, with a note on standard error, which -q leaves out.\n"
           "Without KEY it writes a short summary of the project for people.\n"
           "PROJECT.pdl - reads standard input.\n";
}

// The -q of the usage is not listed here; showField asks for it through parsed.quiet().
std::vector<Option> ShowCommand::options() const
{
    return {};
}

int ShowCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(1, 2);
    // Resolved before the project is loaded, so a misspelled key fails without reading the file or
    // standard input. The pointer stays null when no key was given, which selects the summary.
    const ProjectField* field = parsed.positionals().size() == 2 ? &fieldNamed(parsed.positionals()[1]) : nullptr;
    // Checks the project's path against standard output, where this command writes, before
    // anything is read or printed.
    refuseOverwritingInput(parsed.positionals()[0], std::string(kStandardStream));
    const Project project = loadProjectFile(parsed.positionals()[0]);
    if (field)
        showField(project, *field, parsed, streams);
    else
        showSummary(project, streams.out);
    return 0;
}

} // namespace pandolin::cli

/*
 * Turns KEY=VALUE arguments into field values and writes them to one project file with a single
 * save. run works in stages: assignmentsFrom resolves the keys and refuses bad combinations,
 * valueOf reads and converts the values, and only then does a ChangedProject open the project for
 * apply to fill in. A wrong key or value therefore throws a UsageError before the project is
 * touched. The stages share pointers to the ProjectField entries, which tell how a value is read
 * and where it is stored.
 */
#include "cli/SetCommand.h"

#include "cli/Arguments.h"
#include "cli/ChangedProject.h"
#include "cli/ProjectFields.h"
#include "cli/TextArguments.h"
#include "storage/FileReader.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace pandolin::cli {
namespace {

// Counts the indent but not the line break. A single key longer than this still gets a line of its
// own, as keys are not split.
constexpr std::size_t kUsageWidth = 79;

struct Assignment {
    const ProjectField* field;
    // May still be an @FILE or @- reference or hold escapes; valueOf resolves those later.
    std::string value; // as given, after the '='
};

// An assignment's value as the project holds it.
struct FieldValue {
    const ProjectField* field;
    // Used only when field->isNumber(); text stays empty then.
    std::uint32_t number = 0;
    // Already in the project's encoding, so its size is the room it takes in the project.
    std::string text;
};

// The keys as lines of the usage, each line indented by two spaces.
std::string wrappedKeys()
{
    std::string lines = " ";
    // Index of the current line's leading space, so lines.size() - lineStart is the length of that
    // line so far.
    std::size_t lineStart = 0;
    for (const auto& field : projectFields()) {
        if (!field.isSettable())
            continue;
        // The 1 is the space before the key: a line of 70 characters still takes a key of 8 (70 +
        // 1 + 8 = 79), while a key of 9 starts a new line.
        if (lines.size() - lineStart + 1 + field.key().size() > kUsageWidth) {
            lines += "\n ";
            lineStart = lines.size() - 1;
        }
        lines += ' ';
        lines += field.key();
    }
    lines += '\n';
    return lines;
}

// Splits at the first '=' only, so "summary=a=b" sets summary to "a=b", and "summary=" gives an
// empty value.
Assignment assignmentFrom(const std::string& argument)
{
    const auto equals = argument.find('=');
    if (equals == std::string::npos)
        throw UsageError("'" + argument + "' is no KEY=VALUE");
    const std::string key = argument.substr(0, equals);
    const ProjectField* field = findProjectField(key);
    if (!field)
        throw UsageError("unknown key '" + key + "'; the keys are " + projectFieldKeys());
    if (!field->isSettable())
        throw UsageError(key + " is the newest history row's; pandolin-cli release or history add gives a new one");
    return {field, argument.substr(equals + 1)};
}

// Needs at least one positional, the project's path, which the loop steps over; run checks this
// beforehand.
std::vector<Assignment> assignmentsFrom(const Arguments& parsed)
{
    const std::vector<std::string>& positionals = parsed.positionals();
    std::vector<Assignment> assignments;
    for (auto argument = positionals.begin() + 1; argument != positionals.end(); ++argument) {
        Assignment assignment = assignmentFrom(*argument);
        // Compares addresses, not keys, so findProjectField has to return the same entry each time
        // it is asked for a key.
        if (std::any_of(assignments.begin(), assignments.end(),
                        [&](const Assignment& other) { return other.field == assignment.field; }))
            throw UsageError("key " + assignment.field->key() + " given more than once");
        assignments.push_back(std::move(assignment));
    }
    const auto fromStandardInput = std::count_if(assignments.begin(), assignments.end(),
                                                 [](const Assignment& a) { return readsStandardInput(a.value); });
    // Standard input can be read to its end just once. Both "set - name=@-" and "set P.pdl name=@-
    // summary=@-" would need it twice.
    if (fromStandardInput > 1 || (fromStandardInput == 1 && positionals[0] == kStandardStream))
        throw UsageError("standard input can give one value only, and not besides the project");
    return assignments;
}

std::string shortened(const std::string& text)
{
    constexpr std::size_t kLongestShown = 24;
    return text.size() <= kLongestShown ? text : text.substr(0, kLongestShown) + "...";
}

// The value goes through valueText first, so a number can come from a file too: a file holding
// "12" and a line end gives 12.
std::uint32_t numberFrom(const Assignment& assignment, bool escapes)
{
    const std::string text = valueText(assignment.value, assignment.field->key(), escapes);
    std::uint32_t number = 0;
    // from_chars takes no leading space or sign for an unsigned type and reports overflow, so "
    // 5", "-1" and 4294967296 are refused. It stops quietly at the first character that is no
    // digit, so "12a" is caught only by comparing end with the end of the text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError(assignment.field->key() + ": '" + shortened(text) + "' is no number from 0 to " +
                         std::to_string(std::numeric_limits<std::uint32_t>::max()));
    return number;
}

// Files and standard input are read here, while the value is converted. The one-line check runs on
// the converted text, after the final line end of an @FILE has been dropped.
FieldValue valueOf(const Assignment& assignment, bool escapes)
{
    if (assignment.field->isNumber())
        return {assignment.field, numberFrom(assignment, escapes), {}};
    std::string text = projectTextFromArgument(assignment.value, assignment.field->key(), escapes);
    return {assignment.field, 0,
            assignment.field->isMultiLine() ? std::move(text) : oneLine(std::move(text), assignment.field->key())};
}

void apply(const FieldValue& value, Project& project)
{
    if (value.field->isNumber())
        value.field->number(project) = value.number;
    else
        value.field->text(project) = value.text;
}

// The value given that takes the most room, to blame for a project file too
// large; a number takes none of its own.
const FieldValue& largestValue(const std::vector<FieldValue>& values)
{
    // values must not be empty, as the result of max_element is dereferenced. Among equal sizes
    // the first wins, so with numbers only the first key given is named, with size 0.
    return *std::max_element(values.begin(), values.end(),
                             [](const FieldValue& a, const FieldValue& b) { return a.text.size() < b.text.size(); });
}

} // namespace

// The key list comes from projectFields(), so a new settable field shows up here by itself. The
// shift by 20 turns bytes into MiB.
std::string SetCommand::usage() const
{
    return "usage: pandolin-cli set PROJECT.pdl KEY=VALUE... [-e] [--wait SECONDS]\n"
           "\n"
           "Sets fields of PROJECT.pdl, named by their keys in the JSON export (author\n"
           "fields as author.KEY), and saves the project once, whole or not at all: after\n"
           "any error the file is as it was. PROJECT.pdl - reads standard input and writes\n"
           "the project to standard output.\n"
           "VALUE is UTF-8 text and is stored in Shift-JIS; its line breaks are line\n"
           "breaks of the field. KEY=@FILE takes the text of FILE (@- standard input)\n"
           "without one line end at its end; KEY=@@TEXT sets a text starting with @.\n"
           "-e reads \\n in a VALUE as a line break, \\t as a tab and \\\\ as a backslash.\n"
           "line1_count and line2_count take a number from 0 to 4294967295.\n"
           "While another program changes PROJECT.pdl (holding its lock), set waits up\n"
           "to --wait SECONDS (default 30) and then fails, naming the lock's holder.\n"
           "An unknown key, a character that Shift-JIS cannot hold or a value that makes\n"
           "the project file larger than " +
           std::to_string(kMaxInputFileBytes >> 20) +
           " MiB is an error (exit code 2).\n"
           "\n"
           "keys:\n" +
           wrappedKeys();
}

std::vector<Option> SetCommand::options() const
{
    return {{"--wait", Option::Value}, {"-e"}};
}

int SetCommand::run(const std::vector<std::string>& arguments, Streams&) const
{
    const Arguments parsed(arguments, options());
    // At least the path and one assignment: assignmentsFrom skips the first positional and
    // largestValue needs a value.
    parsed.expectPositionals(2, std::numeric_limits<std::size_t>::max());
    const std::vector<Assignment> assignments = assignmentsFrom(parsed);
    const std::string projectPath = parsed.positionals()[0];

    // All values are converted before the project is opened, so a bad last value cannot leave
    // earlier ones applied.
    std::vector<FieldValue> values;
    for (const auto& assignment : assignments)
        values.push_back(valueOf(assignment, parsed.has("-e")));

    // Gets the parsed arguments as well, since --wait is not read in this function.
    ChangedProject changed(projectPath, parsed);
    for (const auto& value : values)
        apply(value, changed.project());
    const FieldValue& largest = largestValue(values);
    changed.save(largest.field->key(), largest.text.size());
    return 0;
}

} // namespace pandolin::cli

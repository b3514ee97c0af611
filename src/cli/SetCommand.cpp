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

constexpr std::size_t kUsageWidth = 79;

struct Assignment {
    const ProjectField* field;
    std::string value; // as given, after the '='
};

// The keys as lines of the usage, each line indented by two spaces.
std::string wrappedKeys()
{
    std::string lines;
    std::string line = " ";
    for (const auto& field : projectFields()) {
        if (!field.isSettable())
            continue;
        if (line.size() + 1 + field.key().size() > kUsageWidth) {
            lines += line + "\n";
            line = " ";
        }
        line += " " + field.key();
    }
    return lines + line + "\n";
}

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

std::vector<Assignment> assignmentsFrom(const Arguments& parsed)
{
    const std::vector<std::string>& positionals = parsed.positionals();
    std::vector<Assignment> assignments;
    for (auto argument = positionals.begin() + 1; argument != positionals.end(); ++argument) {
        Assignment assignment = assignmentFrom(*argument);
        if (std::any_of(assignments.begin(), assignments.end(),
                        [&](const Assignment& other) { return other.field == assignment.field; }))
            throw UsageError("key " + assignment.field->key() + " given more than once");
        assignments.push_back(std::move(assignment));
    }
    const auto fromStandardInput = std::count_if(assignments.begin(), assignments.end(),
                                                 [](const Assignment& a) { return readsStandardInput(a.value); });
    if (fromStandardInput > 1 || (fromStandardInput == 1 && positionals[0] == kStandardStream))
        throw UsageError("standard input can give one value only, and not besides the project");
    return assignments;
}

std::string shortened(const std::string& text)
{
    constexpr std::size_t kLongestShown = 24;
    return text.size() <= kLongestShown ? text : text.substr(0, kLongestShown) + "...";
}

std::uint32_t numberFrom(const Assignment& assignment, bool escapes)
{
    const std::string text = valueText(assignment.value, assignment.field->key(), escapes);
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError(assignment.field->key() + ": '" + shortened(text) + "' is no number from 0 to " +
                         std::to_string(std::numeric_limits<std::uint32_t>::max()));
    return number;
}

void apply(const Assignment& assignment, Project& project, bool escapes)
{
    if (assignment.field->isNumber())
        assignment.field->number(project) = numberFrom(assignment, escapes);
    else
        assignment.field->text(project) = projectTextFromArgument(assignment.value, assignment.field->key(), escapes);
}

// The room a value takes in the project; a number takes none of its own.
std::size_t valueSize(const Assignment& assignment, const Project& project)
{
    return assignment.field->isNumber() ? 0 : assignment.field->text(project).size();
}

// The value given that takes the most room, to blame for a project file too large.
const Assignment& largestValue(const std::vector<Assignment>& assignments, const Project& project)
{
    return *std::max_element(assignments.begin(), assignments.end(), [&](const Assignment& a, const Assignment& b) {
        return valueSize(a, project) < valueSize(b, project);
    });
}

} // namespace

std::string SetCommand::usage() const
{
    return "usage: pandolin-cli set PROJECT.pdl KEY=VALUE... [-e]\n"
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
           "An unknown key, a character that Shift-JIS cannot hold or a value that makes\n"
           "the project file larger than " +
           std::to_string(kMaxInputFileBytes >> 20) +
           " MiB is an error (exit code 2).\n"
           "\n"
           "keys:\n" +
           wrappedKeys();
}

int SetCommand::run(const std::vector<std::string>& arguments, Streams&) const
{
    const Arguments parsed(arguments, {}, {"-e"});
    parsed.expectPositionals(2, std::numeric_limits<std::size_t>::max());
    const std::vector<Assignment> assignments = assignmentsFrom(parsed);
    const std::string projectPath = parsed.positionals()[0];

    Project project = loadProjectFile(projectPath);
    for (const auto& assignment : assignments)
        apply(assignment, project, parsed.has("-e"));
    const Assignment& largest = largestValue(assignments, project);
    saveChangedProject(projectPath, project, largest.field->key(), valueSize(largest, project));
    return 0;
}

} // namespace pandolin::cli

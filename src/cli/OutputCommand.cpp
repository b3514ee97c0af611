/*
 * Lists, adds and removes the output files kept in a project. run settles the action, its argument
 * count and its options before reading anything, then gets the current outputs from outputsOf,
 * with the profile's choices as a fallback for projects that hold none. A change is made on a copy
 * of that list, which replaces the project's own just before the single save. Two rules hold for
 * changes made here: no name is added twice, and the last output stays.
 */
#include "cli/OutputCommand.h"

#include "cli/Arguments.h"
#include "cli/ChangedProject.h"
#include "cli/PrintableText.h"
#include "cli/Profile.h"
#include "cli/ReadMeFileOptions.h"
#include "readmeformats/ReadMeFormats.h"
#include "usecases/ProjectOutputs.h"

#include <algorithm>

namespace pandolin::cli {
namespace {

// One line per output: its name, then its choices by the options' names.
void listOutput(const ProjectOutput& output, std::ostream& out)
{
    const ReadMeOutputOptions& options = output.options;
    out << escapeControlCharacters(output.fileName) << '\t' << describe(options.format).name;
    // A fixed format leaves no choice of encoding, line end or the rest, so only its name is
    // shown.
    if (!describe(options.format).fixed) {
        out << ' ' << nameOf(options.encoding);
        // The line end is kept in a separate member for each encoding, so the one shown must match
        // the encoding; the byte order mark is shown for UTF-8 only.
        if (options.encoding == ReadMeEncoding::Utf8)
            out << ' ' << nameOf(options.lineEnd) << (options.byteOrderMark ? " bom" : "");
        else
            out << ' ' << nameOf(options.shiftJisLineEnd);
        if (options.compatible)
            out << " compatible";
        if (!options.leaveOutEmptyItems)
            out << " keep-empty-items";
    }
    // closingBlock has three states: unset prints nothing, while true and false each print a word.
    // It stands outside the test above because it is shown for fixed formats too.
    if (options.closingBlock)
        out << (*options.closingBlock ? " closing-block" : " no-closing-block");
    out << '\n';
}

// Names are compared exactly, so "ReadMe.txt" and "readme.txt" are two outputs. Gives end() when
// there is no match; the iterator holds only until the vector changes.
std::vector<ProjectOutput>::iterator outputNamed(std::vector<ProjectOutput>& outputs, const std::string& name)
{
    return std::find_if(outputs.begin(), outputs.end(),
                        [&](const ProjectOutput& output) { return output.fileName == name; });
}

std::string outputNames(const std::vector<ProjectOutput>& outputs)
{
    std::string names;
    for (const ProjectOutput& output : outputs)
        names += (names.empty() ? "" : ", ") + output.fileName;
    return names;
}

// The new output goes to the end, so the order of the others is kept.
void add(std::vector<ProjectOutput>& outputs, const std::string& name, const Arguments& parsed)
{
    // A path that ends in a separator has no file name: "docs/" is refused, "docs/a.md" passes.
    if (name.empty() || std::filesystem::path(name).filename().empty())
        throw UsageError("'" + name + "' names no file");
    if (outputNamed(outputs, name) != outputs.end())
        throw UsageError(name + " is an output already; remove it first to add it with other choices");
    // The name sets the starting choices, which the options given then override.
    outputs.push_back({name, readMeFileOptions(parsed, newOutputOptions(name))});
}

// The unknown name is tested first, so a mistyped name in a project with one output is told as
// unknown, not as the only output.
void remove(std::vector<ProjectOutput>& outputs, const std::string& name)
{
    const auto output = outputNamed(outputs, name);
    if (output == outputs.end())
        throw UsageError(name + " is no output; the outputs are " + outputNames(outputs));
    if (outputs.size() == 1)
        throw UsageError(name + " is the only output, and a project keeps one");
    outputs.erase(output);
}

} // namespace

std::string OutputCommand::usage() const
{
    return "usage: pandolin-cli output PROJECT.pdl list\n"
           "       pandolin-cli output PROJECT.pdl add FILE [--format " +
           readMeFormatNames("|", "|") +
           "]\n"
           "                   [--encoding shift_jis|utf-8] [--bom] [--line-end crlf|lf]\n"
           "                   [--compatible] [--keep-empty-items]\n"
           "                   [--closing-block|--no-closing-block] [--wait SECONDS]\n"
           "       pandolin-cli output PROJECT.pdl remove FILE [--wait SECONDS]\n"
           "\n"
           "The outputs are the files the project is published with, which readme\n"
           "without -o and release write: each a file name, relative to the project's\n"
           "scanned folder (or to the project file's folder where that is not here),\n"
           "with its format and choices. list writes one line per output: its name, a\n"
           "tab, its format and choices. add adds FILE in the format --format names,\n"
           "else its suffix's (.md, .markdown: Markdown; any other: text), clean\n"
           "Shift-JIS with CR LF unless the options say otherwise; remove removes it.\n"
           "A project file from before outputs were kept has one, as the profile\n"
           "describes it, which add and remove keep beside the others.\n";
}

std::vector<Option> OutputCommand::options() const
{
    return {{"--format", Option::Value},
            {"--encoding", Option::Value},
            {"--line-end", Option::Value},
            {"--wait", Option::Value},
            {"--bom"},
            {"--compatible"},
            {"--keep-empty-items"},
            {"--closing-block"},
            {"--no-closing-block"}};
}

int OutputCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(2, 3);
    const std::string& projectPath = parsed.positionals()[0];
    const std::string& action = parsed.positionals()[1];
    const bool adds = action == "add";
    if (action != "list" && !adds && action != "remove")
        throw UsageError("unknown action '" + action + "': use list, add or remove");
    // The project path and the action count as positionals: 2 for list, 3 with a FILE.
    if (parsed.positionals().size() != (action == "list" ? 2u : 3u))
        throw UsageError("output " + action + (action == "list" ? " takes no FILE" : " takes one FILE"));
    // kReadMeFileOptions mixes plain flags with options that carry a value, so both has and value
    // are asked.
    for (const char* option : kReadMeFileOptions) {
        if (!adds && (parsed.has(option) || parsed.value(option)))
            throw UsageError(std::string(option) + " goes with output add only");
    }
    // list needs the profile as well, since a project without kept outputs gets its one output
    // from the request built here.
    const Profile profile = loadProfile(parsed, streams.err);
    const ReadMeRequest request{profile.downloadUrl, profile.readMeOutput};
    if (action == "list") {
        refuseOverwritingInput(projectPath, std::string(kStandardStream));
        for (const ProjectOutput& output : outputsOf(loadProjectFile(projectPath), request))
            listOutput(output, streams.out);
        return 0;
    }
    // The result is dropped; add calls this again, starting from the choices that suit FILE's
    // name.
    if (adds)
        readMeFileOptions(parsed, {}); // wrong choices are told before the project is read
    ChangedProject changed(projectPath, parsed);
    // Working on a copy means that a refused add or remove throws with the project unchanged and
    // save not reached.
    std::vector<ProjectOutput> outputs = outputsOf(changed.project(), request);
    if (adds)
        add(outputs, parsed.positionals()[2], parsed);
    else
        remove(outputs, parsed.positionals()[2]);
    // This stores the whole list, so an output that so far came only from the profile becomes part
    // of the project file, next to the one added.
    changed.project().outputs = std::move(outputs);
    changed.save();
    return 0;
}

} // namespace pandolin::cli

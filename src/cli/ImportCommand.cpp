/*
 * Reads a project from JSON text and saves it as a project file. The options and the clash of
 * input and output paths are checked first, then the JSON is read and the result saved.
 */
#include "cli/ImportCommand.h"

#include "cli/Arguments.h"
#include "cli/ChangedProject.h"
#include "cli/ValueOrFailure.h"
#include "storage/ProjectJson.h"
#include "usecases/ProjectTransfer.h"

namespace pandolin::cli {
namespace {

// importProject takes a file's path; standard input is instead read here, up to
// kMaxProjectJsonBytes, and parsed, with path passed on as the name of the source.
Project loadProjectJson(const std::string& path)
{
    if (path != kStandardStream)
        return valueOrFailure(importProject(path));
    return valueOrFailure(projectFromJson(readInputFile(path, kMaxProjectJsonBytes), path));
}

} // namespace

std::string ImportCommand::usage() const
{
    return "usage: pandolin-cli import FILE.json -o PROJECT.pdl [--wait SECONDS]\n"
           "\n"
           "Reads a project from the JSON text FILE.json, as export writes it, and saves\n"
           "it as PROJECT.pdl, whole or not at all. A key, value or character that the\n"
           "project cannot hold is an error naming its line and column. PROJECT.pdl may\n"
           "not be FILE.json. A project too large to be read again is refused. While\n"
           "another program changes PROJECT.pdl (holding its lock), import waits up to\n"
           "--wait SECONDS (default 30) and then fails, naming the lock's holder.\n";
}

std::vector<Option> ImportCommand::options() const
{
    return {{"-o", Option::Value, "--output"}, {"--wait", Option::Value}};
}

int ImportCommand::run(const std::vector<std::string>& arguments, Streams&) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(1, 1);
    const auto output = parsed.value("-o", "--output");
    // Unlike export, import has no default target, so -o is required.
    if (!output)
        throw UsageError("the project file to write is missing (-o PROJECT.pdl)");

    const std::string jsonPath = parsed.positionals()[0];
    refuseOverwritingInput(jsonPath, *output, "JSON text");
    // The JSON is read and parsed before saveProjectOutput starts, so faulty text throws while an
    // old project file is still untouched.
    saveProjectOutput(*output, loadProjectJson(jsonPath), parsed);
    return 0;
}

} // namespace pandolin::cli

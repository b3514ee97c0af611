/*
 * Turns a project file into JSON text, in a named file or on standard output. The output path is
 * checked against the input before the project is read, so a refused target costs no load.
 */
#include "cli/ExportCommand.h"

#include "cli/Arguments.h"
#include "cli/ValueOrFailure.h"
#include "usecases/ProjectTransfer.h"

namespace pandolin::cli {

std::string ExportCommand::usage() const
{
    return "usage: pandolin-cli export PROJECT.pdl [-o FILE.json]\n"
           "\n"
           "Writes every field of PROJECT.pdl as UTF-8 JSON text to FILE.json, or to\n"
           "standard output without -o or with -o -; PROJECT.pdl - reads standard input.\n"
           "FILE.json may not be PROJECT.pdl. Bytes that are no Shift-JIS character are\n"
           "written as \\udc80 to \\udcff, so that import gives back the same file.\n";
}

std::vector<Option> ExportCommand::options() const
{
    return {{"-o", Option::Value, "--output"}};
}

int ExportCommand::run(const std::vector<std::string>& arguments, Streams&) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(1, 1);
    const auto output = parsed.value("-o", "--output");

    const std::string projectPath = parsed.positionals()[0];
    // A missing -o counts as standard output here, the same target the write below then takes.
    refuseOverwritingInput(projectPath, output.value_or(std::string(kStandardStream)));

    const Project project = loadProjectFile(projectPath);
    // A named file is left to exportProject; for standard output the text is made first, so a
    // project that fails to convert prints nothing.
    if (output && *output != kStandardStream)
        valueOrFailure(exportProject(*output, project));
    else
        writeOutputFile(kStandardStream, valueOrFailure(projectAsJson(project, "standard output")));
    return 0;
}

} // namespace pandolin::cli

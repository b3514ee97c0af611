/*
 * Loads a project from one path and saves it to another with nothing changed in between; the
 * parsed options go along to the save.
 */
#include "cli/ConvertCommand.h"

#include "cli/Arguments.h"
#include "cli/ChangedProject.h"

namespace pandolin::cli {

std::string ConvertCommand::usage() const
{
    return "usage: pandolin-cli convert IN.pdl OUT.pdl [--wait SECONDS]\n"
           "\n"
           "Loads the project file IN.pdl and saves it as OUT.pdl, as the program would\n"
           "save it. OUT.pdl is written whole or not at all, waiting up to --wait\n"
           "SECONDS (default 30) for another program that changes it.\n";
}

std::vector<Option> ConvertCommand::options() const
{
    return {{"--wait", Option::Value}};
}

int ConvertCommand::run(const std::vector<std::string>& arguments, Streams&) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(2, 2);
    const Project project = loadProjectFile(parsed.positionals()[0]);
    // The project is fully in memory before the output is touched, so an input that fails to load
    // leaves an old output as it was.
    saveProjectOutput(parsed.positionals()[1], project, parsed);
    return 0;
}

} // namespace pandolin::cli

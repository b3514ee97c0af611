/*
 * Reads the first path completely into a Project, then saves that to the second.
 */
#include "cli/ConvertCommand.h"

#include "cli/Arguments.h"

namespace pandolin::cli {

std::string ConvertCommand::usage() const
{
    return "usage: pandolin-cli convert IN.pdl OUT.pdl\n"
           "\n"
           "Loads the project file IN.pdl and saves it as OUT.pdl, as the program would\n"
           "save it. OUT.pdl is written whole or not at all.\n";
}

int ConvertCommand::run(const std::vector<std::string>& arguments, Streams&) const
{
    const Arguments parsed(arguments, {});
    parsed.expectPositionals(2, 2);
    // Loading ends before saving begins, so a project that cannot be read leaves the output
    // untouched, and one path given twice is saved in place.
    const Project project = loadProjectFile(parsed.positionals()[0]);
    saveProjectFile(parsed.positionals()[1], project);
    return 0;
}

} // namespace pandolin::cli

#include "cli/ExportCommand.h"

#include "cli/Arguments.h"
#include "usecases/ProjectTransfer.h"

namespace pandolin::cli {

std::string ExportCommand::usage() const
{
    return "usage: pandolin-cli export PROJECT.pdl [-o FILE.json]\n"
           "\n"
           "Writes every field of PROJECT.pdl as UTF-8 JSON text to FILE.json, or to\n"
           "standard output without -o. Bytes that are no Shift-JIS character are\n"
           "written as \\udc80 to \\udcff, so that import gives back the same file.\n";
}

int ExportCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, {"-o", "--output"});
    parsed.expectPositionals(1, 1);
    const auto output = parsed.value("-o") ? parsed.value("-o") : parsed.value("--output");

    const Project project = loadProjectFile(parsed.positionals()[0]);
    const std::string json = projectAsJson(project);
    if (output)
        writeOutputFile(*output, json);
    else
        streams.out.write(json.data(), static_cast<std::streamsize>(json.size()));
    return 0;
}

}  // namespace pandolin::cli

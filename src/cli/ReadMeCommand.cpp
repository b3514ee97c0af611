#include "cli/ReadMeCommand.h"

#include "cli/Arguments.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"

namespace pandolin::cli {

std::string ReadMeCommand::usage() const
{
    return "usage: pandolin-cli readme PROJECT.pdl [-o FILE] [--download-url URL]\n"
           "\n"
           "Writes the ReadMe of PROJECT.pdl (Shift-JIS, CR LF) to FILE, or to standard\n"
           "output without -o. The closing block names the download address URL\n"
           "(default: " +
           std::string(kDefaultDownloadUrl) + ").\n";
}

int ReadMeCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, {"-o", "--output", "--download-url"});
    parsed.expectPositionals(1, 1);
    const auto output = parsed.value("-o") ? parsed.value("-o") : parsed.value("--output");
    const std::string downloadUrl = parsed.value("--download-url").value_or(std::string(kDefaultDownloadUrl));
    const std::string projectPath = parsed.positionals()[0];

    const Project project = loadProjectFile(projectPath);
    std::string readMe;
    try {
        readMe = generateReadMe(project, downloadUrl);
    } catch (const ReadMeTooLarge& error) {
        throw CommandFailure(projectPath + ": " + error.what());
    }
    if (output)
        writeOutputFile(*output, readMe);
    else
        streams.out.write(readMe.data(), static_cast<std::streamsize>(readMe.size()));
    return 0;
}

}  // namespace pandolin::cli

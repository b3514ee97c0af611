#pragma once

#include "storage/AtomicFile.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pandolin::test {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& argument)
{
    std::string result = "'";
    for (const char c : argument)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The configuration folder runCli gives the tool: a profile for it goes to
// Pandolin/pandolin.ini in there. The user's own profile is never read.
inline std::filesystem::path cliConfigFolder(const std::filesystem::path& folder)
{
    return folder / "config";
}

// Runs the built pandolin-cli (PANDOLIN_CLI) with the arguments, as a script
// would; standard output and error are caught in files of the folder, and
// standard input is empty, unless the shell redirections given say otherwise
// (such as "<in.pdl" or ">/dev/full").
inline CliRun runCli(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                     const std::string& redirections = {})
{
    std::string command =
        "XDG_CONFIG_HOME=" + shellQuoted(cliConfigFolder(folder).string()) + " " + shellQuoted(PANDOLIN_CLI);
    for (const auto& argument : arguments)
        command += " " + shellQuoted(argument);
    const auto out = folder / "stdout";
    const auto err = folder / "stderr";
    command += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string()) + " </dev/null " + redirections;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFileBytes(out), readFileBytes(err)};
}

} // namespace pandolin::test

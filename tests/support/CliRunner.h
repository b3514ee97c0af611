#pragma once

#include "TemporaryFolder.h"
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

// The defaults file the tool reads in that configuration folder, its folder
// made.
inline std::filesystem::path cliDefaultsFile(const std::filesystem::path& folder)
{
    const std::filesystem::path path = cliConfigFolder(folder) / "Pandolin" / "pandolin.dat";
    std::filesystem::create_directories(path.parent_path());
    return path;
}

// What a command line of the tests gives the tool in front of it: an
// environment of the test's own, whatever the user's holds. The tool reads
// its configuration folder, so the test's folder gives one, and never the
// user's defaults file.
inline std::string cliEnvironment(const std::filesystem::path& folder)
{
    return "env -u PANDOLIN_DEFAULTS_FILE XDG_CONFIG_HOME=" + shellQuoted(cliConfigFolder(folder).string()) + " ";
}

// Runs the given pandolin-cli executable with the arguments, as a script
// would, in the environment cliEnvironment gives; standard output and error are caught in files of the folder, and
// standard input is empty, unless the shell redirections given say otherwise
// (such as "<in.pdl" or ">/dev/full").
inline CliRun runCliAt(const std::filesystem::path& executable, const std::filesystem::path& folder,
                       const std::vector<std::string>& arguments, const std::string& redirections = {})
{
    std::string command = cliEnvironment(folder) + shellQuoted(executable.string());
    for (const auto& argument : arguments)
        command += " " + shellQuoted(argument);
    const auto out = folder / "stdout";
    const auto err = folder / "stderr";
    command += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string()) + " </dev/null " + redirections;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFileBytes(out), readFileBytes(err)};
}

// The same with the built pandolin-cli (PANDOLIN_CLI).
inline CliRun runCli(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                     const std::string& redirections = {})
{
    return runCliAt(PANDOLIN_CLI, folder, arguments, redirections);
}

// A copy of the built pandolin-cli in a folder that every user may enter, for
// a check that runs after giving root up: the build may lie in a folder that
// only root may enter.
class ReachableCli {
public:
    ReachableCli()
    {
        using std::filesystem::perms;
        std::filesystem::permissions(m_folder.path(), perms::owner_all | perms::group_read | perms::group_exec |
                                                          perms::others_read | perms::others_exec);
        std::filesystem::copy_file(PANDOLIN_CLI, path());
    }

    std::filesystem::path path() const { return m_folder.path() / "pandolin-cli"; }

private:
    TemporaryFolder m_folder;
};

} // namespace pandolin::test

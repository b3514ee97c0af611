#pragma once

#include "cli/Command.h"

#include <memory>
#include <string>
#include <vector>

namespace pandolin::cli {

// Picks the command named by the first argument and runs it; turns usage
// errors into exit code 2 and failures into exit code 1, each with its
// message on the error stream. "help [COMMAND]" is the same as --help and
// "COMMAND --help".
class CommandLine {
public:
    CommandLine();

    int run(const std::vector<std::string>& arguments, Streams& streams) const;

    // Every command, in the order the overview lists them.
    const std::vector<std::unique_ptr<Command>>& commands() const { return m_commands; }

private:
    const Command* find(const std::string& name) const;
    int runHelp(const std::vector<std::string>& arguments, Streams& streams) const;
    void printOverview(std::ostream& out) const;

    std::vector<std::unique_ptr<Command>> m_commands;
};

} // namespace pandolin::cli

#pragma once

#include "model/Project.h"
#include "storage/FileReader.h"

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin::cli {

// --help or -h given as an option: the command's usage is shown and the
// exit code is 0.
class HelpRequested : public std::exception {};

// Wrong arguments: the command's usage is shown and the exit code is 2.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command that could not do its work: one line on standard error naming
// the file and what is wrong with it, exit code 1.
class CommandFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An option a command takes, declared once: the parser takes it from here,
// and the tests hold the usage, the bash completion and the man page to the
// same list. Every command also takes the common -q, --no-profile and --help.
struct Option {
    enum Kind { Flag, Value };

    constexpr Option(std::string_view name, Kind kind = Flag, std::string_view alias = {})
        : name(name), kind(kind), alias(alias)
    {
    }

    std::string_view name;  // as the synopses name it: "-o"
    Kind kind;              // Value: "-o FILE", "-o=FILE"
    std::string_view alias; // another name of it: "--output"
};

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

class Command {
public:
    virtual ~Command() = default;

    virtual std::string_view name() const = 0;
    virtual std::string_view summary() const = 0;
    virtual std::string usage() const = 0;
    virtual std::vector<Option> options() const = 0;

    // Runs with the arguments after the command's name; returns the exit code.
    // Throws UsageError or CommandFailure.
    virtual int run(const std::vector<std::string>& arguments, Streams& streams) const = 0;
};

// "-" in place of a file: standard input or standard output.
constexpr std::string_view kStandardStream = "-";

// Reading and writing project files for the commands, every failure turned
// into a CommandFailure that names the file. "-" reads standard input or
// writes standard output.
Project loadProjectFile(const std::filesystem::path& path);
HugePageBuffer readInputFile(const std::filesystem::path& path, std::size_t limit = kMaxInputFileBytes);
void saveProjectFile(const std::filesystem::path& path, const Project& project);
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

// Refuses, before anything is written, an output that is the input it is
// made from (a project, or JSON text), under any name or as the file that
// standard input or output is.
void refuseOverwritingInput(const std::filesystem::path& input, const std::filesystem::path& output,
                            std::string_view inputKind = "project");

} // namespace pandolin::cli

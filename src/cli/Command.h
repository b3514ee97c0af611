#pragma once

#include "model/Project.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin::cli {

// Wrong arguments: the command's usage is shown and the exit code is 2.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command that could not do its work: one line on standard error naming
// the file and what is wrong with it, exit code 1.
class CommandFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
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

    // Runs with the arguments after the command's name; returns the exit code.
    // Throws UsageError or CommandFailure.
    virtual int run(const std::vector<std::string>& arguments, Streams& streams) const = 0;
};

// Reading and writing project files for the commands, every failure turned
// into a CommandFailure that names the file.
Project loadProjectFile(const std::filesystem::path& path);
void saveProjectFile(const std::filesystem::path& path, const Project& project);
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pandolin::cli

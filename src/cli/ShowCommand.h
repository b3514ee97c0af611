/*
 * Describes the show command to the command line through its name, summary, usage and options, and
 * prints a project or one field in run.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli show PROJECT.pdl [KEY]
class ShowCommand : public Command {
public:
    std::string_view name() const override { return "show"; }
    std::string_view summary() const override { return "show a field of a project, or a short summary"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

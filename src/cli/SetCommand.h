/*
 * Describes the set command to the command line through its name, summary, usage and options, and
 * changes the fields of one project file in run.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli set PROJECT.pdl KEY=VALUE...
class SetCommand : public Command {
public:
    std::string_view name() const override { return "set"; }
    std::string_view summary() const override { return "set fields of a project by their keys"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

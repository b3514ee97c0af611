/*
 * Declares the command that edits the list of files a project is published with; it adds no state
 * of its own to the Command interface, so the project holds the list.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli output PROJECT.pdl list|add FILE [choices]|remove FILE
class OutputCommand : public Command {
public:
    std::string_view name() const override { return "output"; }
    std::string_view summary() const override { return "list, add or remove the files a project is published with"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

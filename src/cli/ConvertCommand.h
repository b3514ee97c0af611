/*
 * Declares the command that loads a project file and saves it under another path; it adds no state
 * of its own to the Command interface.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli convert IN.pdl OUT.pdl
class ConvertCommand : public Command {
public:
    std::string_view name() const override { return "convert"; }
    std::string_view summary() const override { return "load a project file and save it again"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

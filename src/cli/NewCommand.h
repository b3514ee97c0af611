/*
 * Declares the command that writes a new project file and refuses to overwrite an old one; it adds
 * no state of its own to the Command interface.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli new PROJECT.pdl
class NewCommand : public Command {
public:
    std::string_view name() const override { return "new"; }
    std::string_view summary() const override { return "write a new project file, as File > New makes it"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

/*
 * Declares the command that builds a project file from JSON text, the counterpart of export; it
 * adds no state of its own to the Command interface.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli import FILE.json -o PROJECT.pdl
class ImportCommand : public Command {
public:
    std::string_view name() const override { return "import"; }
    std::string_view summary() const override { return "write a project file from JSON text"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

/*
 * Declares the command that writes a project file as JSON text, the counterpart of import; it adds
 * no state of its own to the Command interface.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli export PROJECT.pdl [-o FILE.json]
class ExportCommand : public Command {
public:
    std::string_view name() const override { return "export"; }
    std::string_view summary() const override { return "write a project file as JSON text"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

/*
 * Declares the check command, which keeps no state: each run parses its arguments afresh against
 * options().
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli check PROJECT.pdl [--width N] [--format text|json] [--quiet]
class CheckCommand : public Command {
public:
    // CommandLine compares this with the user's first argument, exactly and with case.
    std::string_view name() const override { return "check"; }
    std::string_view summary() const override
    {
        return "report what makes the ReadMe show differently in readers' tools";
    }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli

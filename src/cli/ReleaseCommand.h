#pragma once

#include "cli/Command.h"
#include "system/Clock.h"

namespace pandolin::cli {

// pandolin-cli release PROJECT.pdl VERSION [TEXT...] [--date YYYY/MM/DD] [--dry-run]
class ReleaseCommand : public Command {
public:
    // Today's date from the machine's clock.
    ReleaseCommand();
    // Today's date from the clock given, which outlives the command.
    explicit ReleaseCommand(const Clock& clock) : m_clock(clock) {}

    std::string_view name() const override { return "release"; }
    std::string_view summary() const override { return "add a version and write the project and its outputs"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;

private:
    const Clock& m_clock;
};

} // namespace pandolin::cli

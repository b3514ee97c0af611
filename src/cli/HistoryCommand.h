#pragma once

#include "cli/Command.h"
#include "system/Clock.h"

namespace pandolin::cli {

class Arguments;

// pandolin-cli history PROJECT.pdl add|list|remove ...
class HistoryCommand : public Command {
public:
    // Today's date from the machine's clock.
    HistoryCommand();
    // Today's date from the clock given, which outlives the command.
    explicit HistoryCommand(const Clock& clock) : m_clock(clock) {}

    std::string_view name() const override { return "history"; }
    std::string_view summary() const override { return "add, list or remove update history rows"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;

private:
    void add(const std::string& projectPath, const Arguments& parsed) const;

    const Clock& m_clock;
};

} // namespace pandolin::cli

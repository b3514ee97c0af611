#pragma once

#include "cli/Command.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pandolin::cli {

// The arguments of one command: options that take a value ("-o FILE",
// "--download-url=URL" or "--download-url URL"), flags, and positional
// arguments; after "--" every argument is positional. --help or -h as an
// option throws HelpRequested; anything else throws UsageError. Every
// command takes the flags -q (no notes on standard error) and --no-profile
// (start from the built-in defaults, not the user's profile).
class Arguments {
public:
    Arguments(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
              const std::set<std::string>& flags = {});
    // The same for a command's declared options.
    Arguments(const std::vector<std::string>& arguments, const std::vector<Option>& options);

    bool has(const std::string& flag) const { return m_flags.count(flag) != 0; }
    bool quiet() const { return has("-q"); }
    // The value of an option that takes one: given twice, under either of its
    // names, it is a UsageError.
    std::optional<std::string> value(const std::string& option, const std::string& alias = {}) const;
    // Every value of an option that may be repeated, in order.
    std::vector<std::string> values(const std::string& option) const;
    const std::vector<std::string>& positionals() const { return m_positionals; }

    // Fails unless there are between min and max positional arguments.
    void expectPositionals(std::size_t min, std::size_t max) const;

private:
    std::map<std::string, std::vector<std::string>> m_values;
    std::set<std::string> m_flags;
    std::vector<std::string> m_positionals;
};

} // namespace pandolin::cli

/*
 * Sorts a command's raw arguments into values, flags and positionals in one pass, then answers
 * queries about them. Values are stored under the spelling the user typed, so an option and its
 * alias meet only when value() is asked for both. Unknown options and missing values therefore
 * fail during construction, while repeated options and wrong counts fail only when value() or
 * expectPositionals() is called.
 */
#include "cli/Arguments.h"

#include "cli/Command.h"

namespace pandolin::cli {

Arguments::Arguments(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flags)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty argument are positionals, and so is a second "--", because
        // optionsEnded is tested first.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            m_positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h")
            throw HelpRequested();
        // Only the first '=' splits: "--download-url=a?b=c" gives the value "a?b=c". Without one,
        // substr keeps the whole argument as the name.
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (valueOptions.count(name)) {
            // The next argument is taken whatever it looks like: after "-o", even "--help" is a
            // value.
            if (equals != std::string::npos)
                m_values[name].push_back(argument.substr(equals + 1));
            else if (i + 1 < arguments.size())
                m_values[name].push_back(arguments[++i]);
            else
                throw UsageError("option " + name + " needs a value");
        } else if (flags.count(argument) || argument == "-q" || argument == "--no-profile") {
            // The whole argument is matched, so a flag written with "=1" is refused as unknown.
            m_flags.insert(argument);
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
}

namespace {

std::set<std::string> namesOf(const std::vector<Option>& options, Option::Kind kind)
{
    std::set<std::string> names;
    for (const Option& option : options) {
        if (option.kind != kind)
            continue;
        names.emplace(option.name);
        if (!option.alias.empty())
            names.emplace(option.alias);
    }
    return names;
}

} // namespace

Arguments::Arguments(const std::vector<std::string>& arguments, const std::vector<Option>& options)
    : Arguments(arguments, namesOf(options, Option::Value), namesOf(options, Option::Flag))
{
}

std::optional<std::string> Arguments::value(const std::string& option, const std::string& alias) const
{
    std::vector<std::string> given = values(option);
    if (!alias.empty()) {
        const std::vector<std::string> aliased = values(alias);
        given.insert(given.end(), aliased.begin(), aliased.end());
    }
    if (given.size() > 1)
        throw UsageError("option " + option + (alias.empty() ? "" : " or " + alias) + " given more than once");
    if (given.empty())
        return std::nullopt;
    return given.front();
}

std::vector<std::string> Arguments::values(const std::string& option) const
{
    const auto found = m_values.find(option);
    return found == m_values.end() ? std::vector<std::string>() : found->second;
}

void Arguments::expectPositionals(std::size_t min, std::size_t max) const
{
    if (m_positionals.size() < min)
        throw UsageError("missing arguments");
    // m_positionals[max] is the first one too many: with max 1, "a b" names "b".
    if (m_positionals.size() > max)
        throw UsageError("unexpected argument " + m_positionals[max]);
}

} // namespace pandolin::cli

/*
 * Dispatches the program's arguments: help and --version are answered here, and anything else must
 * name a command, which gets the remaining arguments. Finding a command, its help and the overview
 * all work from the one list filled in the constructor. Exceptions from a command become messages
 * and exit codes in run(), the single place where that happens; types not caught there pass on to
 * the caller. Requested help goes to the output stream with code 0, while usage errors go to the
 * error stream with code 2.
 */
#include "cli/CommandLine.h"

#include "cli/CheckCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/ExportCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/OutputCommand.h"
#include "cli/ReleaseCommand.h"
#include "cli/ImportCommand.h"
#include "cli/NewCommand.h"
#include "cli/PackCommand.h"
#include "cli/ReadMeCommand.h"
#include "cli/PrintableText.h"
#include "cli/ScanCommand.h"
#include "cli/SetCommand.h"
#include "cli/ShowCommand.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace pandolin::cli {
namespace {

constexpr const char* kProgram = "pandolin-cli";
// Ends in a blank line like the commands' usages, so that synopsis() can cut it in the same way.
constexpr std::string_view kOverviewUsage = "usage: pandolin-cli COMMAND [ARGUMENTS]\n\n";
constexpr std::string_view kHelpUsage = "usage: pandolin-cli help [COMMAND]\n\n";

bool isHelp(const std::string& argument)
{
    return argument == "--help" || argument == "-h";
}

// A usage's synopsis, which may wrap: everything before its first blank line.
std::string_view synopsis(std::string_view usage)
{
    const auto blankLine = usage.find("\n\n");
    // The + 1 keeps the newline that ends the synopsis and drops the blank line: "usage:
    // x\n\nmore" gives "usage: x\n". A usage without a blank line is returned whole.
    return blankLine == std::string_view::npos ? usage : usage.substr(0, blankLine + 1);
}

// A usage error shows the synopsis only and points at the whole help.
void printUsageError(std::ostream& err, std::string_view usage, const std::string& helpCommand)
{
    err << synopsis(usage) << "see " << helpCommand << " --help\n";
}

} // namespace

CommandLine::CommandLine()
{
    // Adding a command here is enough for run(), help and the overview to know it.
    m_commands.push_back(std::make_unique<NewCommand>());
    m_commands.push_back(std::make_unique<ReadMeCommand>());
    m_commands.push_back(std::make_unique<ConvertCommand>());
    m_commands.push_back(std::make_unique<ScanCommand>());
    m_commands.push_back(std::make_unique<ExportCommand>());
    m_commands.push_back(std::make_unique<ImportCommand>());
    m_commands.push_back(std::make_unique<SetCommand>());
    m_commands.push_back(std::make_unique<HistoryCommand>());
    m_commands.push_back(std::make_unique<ShowCommand>());
    m_commands.push_back(std::make_unique<OutputCommand>());
    m_commands.push_back(std::make_unique<ReleaseCommand>());
    m_commands.push_back(std::make_unique<CheckCommand>());
    m_commands.push_back(std::make_unique<PackCommand>());
}

// The pointer stays owned by m_commands; null means no such command, and both callers test for it.
const Command* CommandLine::find(const std::string& name) const
{
    for (const auto& command : m_commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

void CommandLine::printOverview(std::ostream& out) const
{
    out << kOverviewUsage << "\ncommands:\n";
    // Pads the name to ten columns: "check" gets five spaces. The subtraction is unsigned, so no
    // command's name may be longer than ten characters.
    for (const auto& command : m_commands)
        out << "  " << command->name() << std::string(10 - command->name().size(), ' ') << command->summary() << '\n';
    out << "  help      show this help, or with COMMAND the arguments of a command\n"
        << "\n"
        << kProgram << " help COMMAND (or COMMAND --help) shows the arguments of a command.\n"
        << "Every command takes -q (no notes on standard error) and --no-profile (the\n"
        << "built-in defaults instead of the desktop program's profile).\n"
        << kProgram << " --version shows the version.\n";
}

// "help" alone or "--help" shows the overview, "help COMMAND" the command's usage.
int CommandLine::runHelp(const std::vector<std::string>& arguments, Streams& streams) const
{
    if (arguments.size() == 1) {
        printOverview(streams.out);
        return 0;
    }
    // Null stands for both a wrong number of arguments and an unknown name; the size test below
    // tells which message fits.
    const Command* command = arguments.size() == 2 && arguments[0] == "help" ? find(arguments[1]) : nullptr;
    if (!command) {
        if (arguments.size() == 2)
            streams.err << kProgram << ": unknown command '" << escapeControlCharacters(arguments[1]) << "'\n";
        else
            streams.err << kProgram << ": help takes one command\n";
        printUsageError(streams.err, kHelpUsage, kProgram);
        return 2;
    }
    streams.out << command->usage();
    return 0;
}

int CommandLine::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    if (arguments.empty()) {
        printUsageError(streams.err, kOverviewUsage, kProgram);
        return 2;
    }
    // Only the first argument is looked at here. A --help further on is found by the command's own
    // parsing, which throws HelpRequested.
    if (isHelp(arguments[0]) || arguments[0] == "help")
        return runHelp(arguments, streams);
    if (arguments[0] == "--version") {
        streams.out << kProgram << " " << PANDOLIN_VERSION << '\n';
        return 0;
    }
    const Command* command = find(arguments[0]);
    if (!command) {
        // The name is echoed to a terminal, so its control characters are escaped, as in the
        // messages below.
        streams.err << kProgram << ": unknown command '" << escapeControlCharacters(arguments[0]) << "'\n";
        printUsageError(streams.err, kOverviewUsage, kProgram);
        return 2;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    try {
        return command->run(rest, streams);
    } catch (const HelpRequested&) {
        streams.out << command->usage();
        return 0;
    } catch (const UsageError& error) {
        streams.err << kProgram << " " << command->name() << ": " << escapeControlCharacters(error.what()) << '\n';
        // Passes "pandolin-cli check", for example, so the hint reads "see pandolin-cli check
        // --help".
        printUsageError(streams.err, command->usage(), std::string(kProgram) + " " + std::string(command->name()));
        return 2;
    } catch (const CommandFailure& error) {
        // No synopsis follows, since the arguments were well formed and the work itself failed.
        streams.err << kProgram << ": " << escapeControlCharacters(error.what()) << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        // bad_alloc does not say what was being read, so the command's arguments are listed to
        // show which files were involved.
        streams.err << kProgram << ": not enough memory to run " << command->name() << " on";
        for (const auto& argument : rest)
            streams.err << ' ' << escapeControlCharacters(argument);
        streams.err << '\n';
        return 1;
    }
}

} // namespace pandolin::cli

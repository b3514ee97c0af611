#include "cli/Arguments.h"
#include "cli/CommandLine.h"
#include "readmeformats/ReadMeFormats.h"
#include "storage/FileReader.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

// Each command's options are declared once, in its options(): its usage's
// synopsis, the bash completion and the man page's synopsis name exactly
// those, for every command, and the three name every command.

namespace pandolin::cli {
namespace {

using Names = std::set<std::string>;

const std::string kCompletion = readFileBytes(PANDOLIN_RESOURCES "/completion/pandolin-cli.bash");
const std::string kManPage = readFileBytes(PANDOLIN_RESOURCES "/man/pandolin-cli.1");
const Names kCommonOptions = {"-q", "--no-profile", "--help", "-h"};

// The options a text names, as a synopsis writes them: after a space, a
// bracket or a bar; the common ones left out.
Names optionsIn(const std::string& text)
{
    static const std::regex option(R"((?:^|[\[\] |])(--?[a-z][a-z0-9-]*))");
    Names names;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), option); match != std::sregex_iterator();
         ++match) {
        if (!kCommonOptions.contains((*match)[1]))
            names.insert((*match)[1]);
    }
    return names;
}

// The options' names as the synopses give them; with their other names too,
// as the completion offers them.
Names declared(const Command& command, bool withAliases = false)
{
    Names names;
    for (const Option& option : command.options()) {
        names.emplace(option.name);
        if (withAliases && !option.alias.empty())
            names.emplace(option.alias);
    }
    return names;
}

std::string synopsisOf(const Command& command)
{
    const std::string usage = command.usage();
    return usage.substr(0, usage.find("\n\n"));
}

// What the completion offers after "-" for the command: the words of its
// case's options="..." and options+="..." lines.
Names completedOptions(const std::string& command)
{
    const std::regex caseStart("\\n\\s+" + command + "\\)");
    std::smatch start;
    if (!std::regex_search(kCompletion, start, caseStart))
        return {"(no case)"};
    const std::size_t from = static_cast<std::size_t>(start.position(0) + start.length(0));
    const std::string body = kCompletion.substr(from, kCompletion.find(";;", from) - from);
    static const std::regex assigned(R"re(options\+?="([^"]*)")re");
    std::string words;
    for (auto match = std::sregex_iterator(body.begin(), body.end(), assigned); match != std::sregex_iterator();
         ++match)
        words += " " + (*match)[1].str();
    return optionsIn(words);
}

// The man page's synopsis of the command: each of its blocks, from
// ".B pandolin-cli COMMAND" to the next ".br".
Names manPageOptions(const std::string& command)
{
    const std::size_t synopsis = kManPage.find(".SH SYNOPSIS");
    const std::string section = kManPage.substr(synopsis, kManPage.find("\n.SH ", synopsis + 1) - synopsis);
    const std::string head = ".B pandolin-cli " + command + "\n";
    Names names;
    bool found = false;
    for (std::size_t at = section.find(head); at != std::string::npos; at = section.find(head, at + 1)) {
        found = true;
        std::string block = section.substr(at, section.find("\n.br", at) - at);
        block = std::regex_replace(block, std::regex(R"(\\-)"), "-");
        block = std::regex_replace(block, std::regex(R"(\\f[BIRP])"), " ");
        names.merge(optionsIn(block));
    }
    return found ? names : Names{"(no synopsis)"};
}

TEST(CommandOptionsTest, UsageCompletionAndManPageNameEachCommandsDeclaredOptions)
{
    const CommandLine commandLine;
    for (const auto& command : commandLine.commands()) {
        const std::string name(command->name());
        const Names options = declared(*command);
        EXPECT_EQ(optionsIn(synopsisOf(*command)), options) << name << ": the usage's synopsis";
        EXPECT_EQ(completedOptions(name), declared(*command, true)) << name << ": the bash completion";
        EXPECT_EQ(manPageOptions(name), options) << name << ": the man page's synopsis";
    }
}

TEST(CommandOptionsTest, TheCompletionAndTheManPageNameEveryCommand)
{
    const CommandLine commandLine;
    std::smatch listed;
    ASSERT_TRUE(std::regex_search(kCompletion, listed, std::regex(R"re(local commands="([^"]*)")re")));
    Names completed;
    std::istringstream words(listed[1].str());
    for (std::string word; words >> word;)
        completed.insert(word);
    Names commands = {"help"};
    for (const auto& command : commandLine.commands()) {
        commands.emplace(command->name());
        EXPECT_NE(kManPage.find(".B pandolin-cli " + std::string(command->name()) + "\n"), std::string::npos)
            << command->name();
    }
    EXPECT_EQ(completed, commands);
}

// A declared option is taken, under each of its names; one not declared is
// an unknown option.
TEST(CommandOptionsTest, TheParserTakesWhatIsDeclared)
{
    const CommandLine commandLine;
    for (const auto& command : commandLine.commands()) {
        for (const Option& option : command->options()) {
            for (const std::string_view name : {option.name, option.alias}) {
                if (name.empty())
                    continue;
                std::vector<std::string> arguments = {std::string(name)};
                if (option.kind == Option::Value)
                    arguments.push_back("x");
                const Arguments parsed(arguments, command->options());
                EXPECT_TRUE(option.kind == Option::Value ? parsed.value(std::string(name)).has_value()
                                                         : parsed.has(std::string(name)))
                    << command->name() << " " << name;
            }
        }
        EXPECT_THROW(Arguments({"--no-such-option"}, command->options()), UsageError) << command->name();
    }
}

// The ReadMe formats the completion offers after --format, and those every
// man page synopsis lists there, are the format table's, in its order.
TEST(CommandOptionsTest, TheCompletionAndTheManPageOfferTheFormatTablesFormats)
{
    std::smatch offered;
    ASSERT_TRUE(
        std::regex_search(kCompletion, offered, std::regex(R"re(fi\s+COMPREPLY=\(\$\(compgen -W "([^"]*)")re")));
    EXPECT_EQ(offered[1].str(), readMeFormatNames(" ", " "));

    static const std::regex listed(R"(\.RB \[ \\-\\-format\n\.BR ([^\n]*) \]\n)");
    const std::string readMeFormats = readMeFormatNames(" | ", " | ");
    int readMeSynopses = 0;
    for (auto match = std::sregex_iterator(kManPage.begin(), kManPage.end(), listed); match != std::sregex_iterator();
         ++match) {
        if ((*match)[1].str() == "text | json") // check's report, not a ReadMe
            continue;
        EXPECT_EQ((*match)[1].str(), readMeFormats);
        ++readMeSynopses;
    }
    EXPECT_EQ(readMeSynopses, 2) << "readme and output add";
}

} // namespace
} // namespace pandolin::cli

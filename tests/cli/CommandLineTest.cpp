/*
 * Calls the command-line entry with argument lists and compares the exit code and both caught
 * texts with expected ones. Each test gets its own fixture, which makes a temporary folder and
 * turns it into the process's current folder, so relative names such as p.pdl resolve there; run()
 * then makes one call and returns what it caught. The table of wrong usages feeds one
 * parameterised test that takes a snapshot of the folder before the call and compares it
 * afterwards. The plain tests below it cover help, version, formats and the built program. Current
 * folder and environment belong to the whole process, so two of these tests must not run at once
 * in one process.
 */
#include "CaseName.h"
#include "CliRunner.h"
#include "EnvironmentVariable.h"
#include "ProjectCommandFixture.h"
#include "TemporaryFolder.h"
#include "cli/CommandLine.h"
#include "readmeformats/ReadMeFormats.h"
#include "usecases/ProjectFiles.h"
#include "storage/AtomicFile.h"
#include "storage/FileReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The command line's entry in process, its streams caught: usage errors, help
// texts and what the arguments mean, each with its exact output and exit code.
// What needs a real process (signals, redirections, FIFOs, rights) is tested
// through the built program in the other tests of this folder, and so is this
// entry's answer at least once (TheBuiltProgramAnswersAsItsEntry).

namespace pandolin {
namespace {

namespace fs = std::filesystem;

// Has to be an absolute path: the constructor reads it before the current folder changes, but
// EveryFormatIsChosenByItsName loads it again afterwards, when a relative path would be looked up
// in the temporary folder.
const fs::path kSample = fs::path(PANDOLIN_EXAMPLES) / "sample.pdl";

// The help test walks this list, so a command left out of it has neither its usage nor its line in
// the overview checked there.
const std::vector<std::string> kCommands = {"new", "readme",  "convert", "scan",  "export", "import",
                                            "set", "history", "show",    "check", "pack"};

// The keys that set and show name when a key is unknown, in their order.
const std::string kKeys =
    "author.run_conditions, author.disclaimer, author.mail, author.development_environment, author.tested_on, "
    "author.author, author.reprint, author.software_type, author.url, author.run_environment, author.user_item1, "
    "author.user_item2, author.user_item3, author.user_text1, author.user_text2, author.user_text3, "
    "author.copyright, notes, data_name, date, usage, name, summary, registered_name, folder_path, bracket_left, "
    "bracket_right, line1_text, line2_text, line1_count, line2_count, download_url, version";

// The working folder of a test: the sample project as p.pdl and an empty
// folder Tool, and beside them the configuration folder that runCli gives the
// built program, which holds no profile; the environment names no defaults
// file, as runCli's does not.
class CommandLineTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, not of this list: the old current
    // folder is noted first, then m_folder is made although it is not named here, and only then
    // can m_configuration use its path.
    CommandLineTest()
        : m_previousFolder(fs::current_path()),
          m_configuration("XDG_CONFIG_HOME", test::cliConfigFolder(m_folder.path()).string()),
          m_noDefaultsFile("PANDOLIN_DEFAULTS_FILE", std::nullopt)
    {
        // Each test works on its own copy, so a command that rewrites p.pdl leaves the example and
        // the other tests alone.
        writeFileAtomically(m_folder.path() / "p.pdl", readFileBytes(kSample));
        m_folder.folder("Tool");
        // The last step, because a constructor that throws gets no destructor call: if making the
        // copy or the folder fails, the process is still where it was.
        fs::current_path(m_folder.path());
    }
    // The body of a destructor runs before the members are destroyed, so the process has left the
    // temporary folder by the time m_folder goes.
    ~CommandLineTest() override { fs::current_path(m_previousFolder); }

    // Every call makes a new CommandLine and new streams, so nothing caught by one call shows up
    // in the next. Being static, it uses no member, yet it still depends on the current folder and
    // the environment that the fixture has set.
    static test::CliRun run(const std::vector<std::string>& arguments)
    {
        std::ostringstream out;
        std::ostringstream err;
        // Output comes first and errors second; swapped, each text would land in the wrong field
        // of the result. The streams are locals, so the texts are copied out before the function
        // returns.
        cli::Streams streams{out, err};
        const int exitCode = cli::CommandLine().run(arguments, streams);
        return {exitCode, out.str(), err.str()};
    }

    // The usage's synopsis, as the command's help begins: what a usage error shows.
    static std::string synopsis(const std::string& command)
    {
        // Asks the tool itself, so a reworded usage needs no change in the table of usage errors.
        // The price is that those tests compare the tool with its own help;
        // AUsageErrorShowsTheSynopsisAlone therefore spells one synopsis out.
        const std::string help = run({command, "--help"}).out;
        // The + 1 keeps the newline that ends the synopsis and drops the one that makes the blank
        // line: in "usage: x\n\nmore" the pair is found at 8, and the first 9 characters are
        // "usage: x\n". Without a blank line, find gives npos, npos + 1 wraps round to 0 and the
        // result is empty.
        return help.substr(0, help.find("\n\n") + 1);
    }

    // Every file below the working folder with its bytes.
    std::map<fs::path, std::string> contents() const
    {
        // Keyed by path and therefore sorted, so two snapshots can be compared with == whatever
        // order the folder is walked in.
        std::map<fs::path, std::string> files;
        // Folders get an entry too, with a fixed text for their contents, so that a new empty
        // folder also makes a difference. Times are not recorded: a file rewritten with the same
        // bytes counts as unchanged.
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.path()))
            files[entry.path()] = entry.is_regular_file() ? readFileBytes(entry.path()) : "(folder)";
        return files;
    }

    // Has to stay the first member: it is set from the current folder before the constructor moves
    // away from it.
    const fs::path m_previousFolder;
    // Has to stay above m_configuration, whose value is made from this folder's path; declared
    // below it, the path would be read from an object not yet constructed.
    test::TemporaryFolder m_folder;
    test::EnvironmentVariable m_configuration;
    test::EnvironmentVariable m_noDefaultsFile;
};

// One wrong call and the fault it must be answered with. The test adds the text around the fault,
// so a case gives neither the program's name nor a line end.
struct UsageCase {
    // Turned into the test's name by caseName in the instantiation. GoogleTest demands that these
    // names differ within a suite, so two cases must not share one.
    const char* name;
    std::vector<std::string> arguments; // the command's name first
    std::string fault;                  // the first line, after "pandolin-cli COMMAND: "
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of UsageCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const UsageCase& usageCase, std::ostream* out)
{
    *out << usageCase.name;
}

// Joins the fixture with the table's parameter. Each case is a test of its own with a new folder
// and a new p.pdl, so no case sees what another one did.
class UsageErrorTest : public CommandLineTest, public ::testing::WithParamInterface<UsageCase> {};

// Exit code 2, the fault in one line, the command's synopsis and where its
// whole help is; nothing on standard output and no file made or changed.
TEST_P(UsageErrorTest, NamesTheFaultShowsTheSynopsisAndChangesNothing)
{
    const UsageCase& usage = GetParam();
    // The list must not be empty, since its first element is read here. Calls without a command,
    // or with an unknown one, get another form of answer and have their own test below.
    const std::string& command = usage.arguments[0];
    // Has to be taken before the call; afterwards it would already hold whatever the call had
    // changed.
    const auto before = contents();

    const test::CliRun result = run(usage.arguments);

    EXPECT_EQ(result.exitCode, 2);
    // The whole text is compared, so an additional line fails as well. For {"pack"} it is
    // "pandolin-cli pack: missing arguments", then the synopsis of pack, then "see pandolin-cli
    // pack --help", each with its line end.
    EXPECT_EQ(result.err, "pandolin-cli " + command + ": " + usage.fault + "\n" + synopsis(command) +
                              "see pandolin-cli " + command + " --help\n");
    EXPECT_EQ(result.out, "");
    // Fails for a file or folder that is new, gone or altered. The help call inside synopsis() has
    // happened by now too, so it is held to the same rule.
    EXPECT_EQ(contents(), before);
}

// These texts are std::string objects so that the table can join them with + to a literal that
// names the key, the character or the value.
const std::string kShiftJisCannotHold = "is a character Shift-JIS (code page 932) cannot hold";
const std::string kNoRowNumber = "is no row number (1 is the top row)";
// The upper end is 2^32 - 1. The table tries 4294967296, the first number beyond it, and -1, just
// below the lower end.
const std::string kNoCount = "is no number from 0 to 4294967295";
const std::string kTextOnly = "--encoding, --bom and --line-end go with --format text only";
// Ends in a space because each case adds the refused value in quotation marks. The upper end is
// 2^31 - 1; the table tries 2147483648, one more, and a number of 20 digits, which does not fit in
// 64 bits either.
const std::string kDepth = "--max-depth takes a whole number from 0 to 2147483647, not ";

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrorTest,
    ::testing::Values(
        UsageCase{"readme without a project", {"readme"}, "missing arguments"},
        UsageCase{"readme with two projects", {"readme", "a.pdl", "b.pdl"}, "unexpected argument b.pdl"},
        UsageCase{"readme with an unknown option", {"readme", "a.pdl", "--colour"}, "unknown option --colour"},
        UsageCase{"readme output without a name", {"readme", "a.pdl", "-o"}, "option -o needs a value"},
        UsageCase{"readme output twice",
                  {"readme", "a.pdl", "-o", "x", "-o", "y"},
                  "option -o or --output given more than once"},
        UsageCase{"readme output twice by both names",
                  {"readme", "a.pdl", "-o", "x", "--output", "y"},
                  "option -o or --output given more than once"},
        UsageCase{"readme address twice",
                  {"readme", "a.pdl", "--download-url", "x", "--download-url=y"},
                  "option --download-url given more than once"},
        UsageCase{"readme closing block on and off",
                  {"readme", "p.pdl", "-o", "-", "--closing-block", "--no-closing-block"},
                  "--closing-block and --no-closing-block exclude each other"},
        // Checked before the project is read: the project need not exist.
        UsageCase{"readme in UTF-16",
                  {"readme", "none.pdl", "-o", "out.txt", "--encoding", "utf-16"},
                  "unknown encoding 'utf-16': use shift_jis or utf-8"},
        UsageCase{"readme in UTF8",
                  {"readme", "none.pdl", "-o", "out.txt", "--encoding", "UTF8"},
                  "unknown encoding 'UTF8': use shift_jis or utf-8"},
        UsageCase{"readme with CR line ends",
                  {"readme", "none.pdl", "-o", "out.txt", "--encoding", "utf-8", "--line-end", "cr"},
                  "unknown line end 'cr': use crlf or lf"},
        UsageCase{"readme mark without UTF-8",
                  {"readme", "none.pdl", "-o", "out.txt", "--bom"},
                  "--bom needs --encoding utf-8"},
        UsageCase{"readme mark in Shift-JIS",
                  {"readme", "none.pdl", "-o", "out.txt", "--encoding", "shift_jis", "--bom"},
                  "--bom needs --encoding utf-8"},
        UsageCase{"readme in format md",
                  {"readme", "none.pdl", "-o", "out.txt", "--format", "md"},
                  "unknown format 'md': use text or markdown"},
        UsageCase{"readme Markdown with an encoding",
                  {"readme", "none.pdl", "-o", "out.txt", "--format", "markdown", "--encoding", "utf-8"},
                  kTextOnly},
        UsageCase{"readme Markdown with a mark",
                  {"readme", "none.pdl", "-o", "out.txt", "--format", "markdown", "--bom"},
                  kTextOnly},
        UsageCase{"readme Markdown with a line end",
                  {"readme", "none.pdl", "-o", "out.txt", "--format", "markdown", "--line-end", "lf"},
                  kTextOnly},
        UsageCase{"readme encoding without a value",
                  {"readme", "none.pdl", "-o", "out.txt", "--encoding"},
                  "option --encoding needs a value"},
        UsageCase{"readme address with a euro sign",
                  {"readme", "none.pdl", "-o", "out.txt", "--download-url", "https://x.jp/\xE2\x82\xAC"},
                  "--download-url holds U+20AC, a control character or one that Shift-JIS cannot hold"},
        UsageCase{"readme address with an escape",
                  {"readme", "none.pdl", "-o", "out.txt", "--download-url", "https://x.jp/\x1b[2J"},
                  "--download-url holds U+001B, a control character or one that Shift-JIS cannot hold"},
        UsageCase{"pack without a project", {"pack"}, "missing arguments"},
        UsageCase{"pack with two projects", {"pack", "a.pdl", "b.pdl"}, "unexpected argument b.pdl"},
        UsageCase{"pack with an unknown name form",
                  {"pack", "a.pdl", "--names", "sjis"},
                  "unknown --names 'sjis': use utf-8 or cp932"},
        UsageCase{"pack to standard output",
                  {"pack", "a.pdl", "-o", "-"},
                  "the archive is read back once written, so it cannot be standard output"},
        UsageCase{"new without a project", {"new"}, "missing arguments"},
        UsageCase{"convert without an output", {"convert", "a.pdl"}, "missing arguments"},
        UsageCase{"export without a project", {"export"}, "missing arguments"},
        UsageCase{"export output twice",
                  {"export", "a.pdl", "--output=x", "-o", "y"},
                  "option -o or --output given more than once"},
        UsageCase{
            "import without an output", {"import", "a.json"}, "the project file to write is missing (-o PROJECT.pdl)"},
        UsageCase{
            "import with two inputs", {"import", "a.json", "b.json", "-o", "c.pdl"}, "unexpected argument b.json"},
        UsageCase{"import output twice",
                  {"import", "a.json", "-o", "x", "-o", "y"},
                  "option -o or --output given more than once"},
        UsageCase{"scan without a folder", {"scan", "p.pdl"}, "missing arguments"},
        UsageCase{"scan with two folders", {"scan", "p.pdl", "Tool", "extra"}, "unexpected argument extra"},
        UsageCase{"scan with an unknown option", {"scan", "p.pdl", "Tool", "-x"}, "unknown option -x"},
        UsageCase{"scan depth below 0", {"scan", "p.pdl", "Tool", "--max-depth", "-1"}, kDepth + "\"-1\""},
        UsageCase{"scan depth a word", {"scan", "p.pdl", "Tool", "--max-depth", "x"}, kDepth + "\"x\""},
        UsageCase{"scan depth with a letter", {"scan", "p.pdl", "Tool", "--max-depth", "1x"}, kDepth + "\"1x\""},
        UsageCase{"scan depth empty", {"scan", "p.pdl", "Tool", "--max-depth", ""}, kDepth + "\"\""},
        UsageCase{"scan depth after a space", {"scan", "p.pdl", "Tool", "--max-depth", " 1"}, kDepth + "\" 1\""},
        UsageCase{"scan depth past the limit",
                  {"scan", "p.pdl", "Tool", "--max-depth", "2147483648"},
                  kDepth + "\"2147483648\""},
        UsageCase{"scan depth of 20 digits",
                  {"scan", "p.pdl", "Tool", "--max-depth", "99999999999999999999"},
                  kDepth + "\"99999999999999999999\""},
        UsageCase{"set without a value", {"set", "p.pdl"}, "missing arguments"},
        // A good value before the bad one changes nothing either.
        UsageCase{
            "set unknown key", {"set", "p.pdl", "name=changed", "nmae=x"}, "unknown key 'nmae'; the keys are " + kKeys},
        UsageCase{"set key not in the author object",
                  {"set", "p.pdl", "name=changed", "mail=x"},
                  "unknown key 'mail'; the keys are " + kKeys},
        UsageCase{"set a list, not a value",
                  {"set", "p.pdl", "name=changed", "history=x"},
                  "unknown key 'history'; the keys are " + kKeys},
        UsageCase{"set the version",
                  {"set", "p.pdl", "name=changed", "version=1.3"},
                  "version is the newest history row's; pandolin-cli release or history add gives a new one"},
        UsageCase{"set no value", {"set", "p.pdl", "name=changed", "summary"}, "'summary' is no KEY=VALUE"},
        UsageCase{"set euro sign",
                  {"set", "p.pdl", "name=changed", "date=\xE2\x82\xAC"},
                  "date: € (U+20AC) " + kShiftJisCannotHold},
        UsageCase{"set accent",
                  {"set", "p.pdl", "name=changed", "author.author=Jos\xC3\xA9"},
                  "author.author: é (U+00E9) " + kShiftJisCannotHold},
        UsageCase{"set outside the basic plane on line 2",
                  {"set", "p.pdl", "name=changed", "summary=ok\n\xF0\x9F\x98\x80"},
                  "summary: \xF0\x9F\x98\x80 (U+1F600) on line 2 " + kShiftJisCannotHold},
        UsageCase{
            "set no UTF-8", {"set", "p.pdl", "name=changed", "notes=\xFF\xFE"}, "notes: the value is not UTF-8 text"},
        UsageCase{"set unknown escape",
                  {"set", "p.pdl", "name=changed", "-e", "notes=C:\\x"},
                  "notes: unknown escape at byte 3 (-e takes \\n, \\t and \\\\; a backslash is \\\\)"},
        UsageCase{
            "set negative number", {"set", "p.pdl", "name=changed", "line1_count=-1"}, "line1_count: '-1' " + kNoCount},
        UsageCase{"set number too large",
                  {"set", "p.pdl", "name=changed", "line1_count=4294967296"},
                  "line1_count: '4294967296' " + kNoCount},
        UsageCase{"set number with text",
                  {"set", "p.pdl", "name=changed", "line1_count=4x"},
                  "line1_count: '4x' " + kNoCount},
        UsageCase{"set empty number", {"set", "p.pdl", "name=changed", "line2_count="}, "line2_count: '' " + kNoCount},
        UsageCase{"set key twice", {"set", "p.pdl", "name=changed", "name=again"}, "key name given more than once"},
        UsageCase{"set two values from standard input",
                  {"set", "p.pdl", "name=changed", "notes=@-", "usage=@-"},
                  "standard input can give one value only, and not besides the project"},
        UsageCase{"set at sign without a file",
                  {"set", "p.pdl", "name=changed", "usage=@"},
                  "usage: @ needs the name of a file (@@ starts a text with @)"},
        UsageCase{"history without an action", {"history", "p.pdl"}, "missing arguments"},
        UsageCase{"history unknown action",
                  {"history", "p.pdl", "append", "x"},
                  "unknown action 'append': use add, list or remove"},
        UsageCase{
            "history add without a version", {"history", "p.pdl", "add", "text"}, "history add needs --version V"},
        UsageCase{"history add without a text",
                  {"history", "p.pdl", "add", "--version", "1"},
                  "history add takes 1 argument"},
        UsageCase{"history add euro in the text",
                  {"history", "p.pdl", "add", "--version", "1", "5\xE2\x82\xAC"},
                  "TEXT: € (U+20AC) " + kShiftJisCannotHold},
        UsageCase{"history add euro in the version",
                  {"history", "p.pdl", "add", "--version", "\xE2\x82\xAC", "x"},
                  "--version: € (U+20AC) " + kShiftJisCannotHold},
        UsageCase{"history add euro in the date",
                  {"history", "p.pdl", "add", "--date", "\xE2\x82\xAC", "--version", "1", "x"},
                  "--date: € (U+20AC) " + kShiftJisCannotHold},
        UsageCase{"history add all empty",
                  {"history", "p.pdl", "add", "--date", "", "--version", "", ""},
                  "the row's date, version and text are all empty"},
        UsageCase{"history list with more", {"history", "p.pdl", "list", "1"}, "history list takes 0 arguments"},
        UsageCase{"history remove with a version",
                  {"history", "p.pdl", "remove", "1", "--version", "1"},
                  "--version, --date and -e go with history add only"},
        UsageCase{"history remove row 0", {"history", "p.pdl", "remove", "0"}, "'0' " + kNoRowNumber},
        UsageCase{"history remove a word", {"history", "p.pdl", "remove", "one"}, "'one' " + kNoRowNumber},
        UsageCase{"history remove a fraction", {"history", "p.pdl", "remove", "1.5"}, "'1.5' " + kNoRowNumber},
        UsageCase{"history remove nothing", {"history", "p.pdl", "remove"}, "history remove takes 1 argument"},
        UsageCase{
            "show unknown key", {"show", "p.pdl", "author.name"}, "unknown key 'author.name'; the keys are " + kKeys},
        UsageCase{"check without a project", {"check"}, "missing arguments"},
        UsageCase{"check a width of 0",
                  {"check", "p.pdl", "--width", "0"},
                  "--width takes a whole number of columns from 1, not '0'"},
        UsageCase{"check an unknown format",
                  {"check", "p.pdl", "--format", "markdown"},
                  "--format takes text or json, not 'markdown'"}),
    [](const auto& info) { return test::caseName(info.param.name); });

// Without a command, or with one that does not exist, the tool's own synopsis.
TEST_F(CommandLineTest, UsageErrorsBeforeACommandShowTheToolsSynopsis)
{
    // Without any argument there is no fault to name, so this text is the whole answer; an unknown
    // command puts one line in front of it.
    const std::string overview = "usage: pandolin-cli COMMAND [ARGUMENTS]\nsee pandolin-cli --help\n";
    // A wrong call of help shows the synopsis of help, but the last line still leads to the tool's
    // own help.
    const std::string help = "usage: pandolin-cli help [COMMAND]\nsee pandolin-cli --help\n";
    // The third case holds a real escape character, which must come back written out as \x1b, so
    // that a terminal shows it and does not obey it. The last one names the same existing command
    // twice: it is the number of arguments that is refused, not the name.
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{}, overview},
        {{"frobnicate"}, "pandolin-cli: unknown command 'frobnicate'\n" + overview},
        {{"\x1b[2J"}, "pandolin-cli: unknown command '\\x1b[2J'\n" + overview},
        {{"help", "nothing"}, "pandolin-cli: unknown command 'nothing'\n" + help},
        {{"help", "new", "new"}, "pandolin-cli: help takes one command\n" + help},
    };
    for (const auto& c : cases) {
        const test::CliRun result = run(c.arguments);
        // The expected text is added to the message because all cases share this line, and the
        // exit code alone would not tell which one failed.
        EXPECT_EQ(result.exitCode, 2) << c.err;
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

// A usage's synopsis may wrap; the error shows it whole and nothing of the help below it.
TEST_F(CommandLineTest, AUsageErrorShowsTheSynopsisAlone)
{
    // Written out in full, without synopsis(), so that a mistake in that helper cannot hide in
    // both sides of the comparison.
    EXPECT_EQ(run({"convert", "a.pdl"}).err, "pandolin-cli convert: missing arguments\n"
                                             "usage: pandolin-cli convert IN.pdl OUT.pdl [--wait SECONDS]\n"
                                             "see pandolin-cli convert --help\n");
    // readme stands for a synopsis of several lines: more than one newline shows that it wraps,
    // and being shorter than the whole help shows that something was cut off. An empty result, as
    // when no blank line is found, fails the first of the two checks.
    const std::string readme = synopsis("readme");
    EXPECT_GT(std::count(readme.begin(), readme.end(), '\n'), 1) << readme;
    EXPECT_LT(readme.size(), run({"readme", "--help"}).out.size());
}

TEST_F(CommandLineTest, VersionNamesTheToolAndItsVersion)
{
    const test::CliRun result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // The literals are joined by the compiler, so PANDOLIN_VERSION has to be defined as a quoted
    // string.
    EXPECT_EQ(result.out, "pandolin-cli " PANDOLIN_VERSION "\n");
    EXPECT_EQ(result.err, "");
}

// COMMAND --help, COMMAND -h and help COMMAND give the command's usage; --help,
// -h and help alone the overview, which names every command.
TEST_F(CommandLineTest, HelpShowsEachCommandsUsageAndTheOverviewNamesThemAll)
{
    for (const std::string& command : kCommands) {
        // The answer to --help is the pattern for this command; the two other spellings are then
        // compared with it in full.
        const test::CliRun help = run({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        // rfind with position 0 can match at the very start only, so this tests for a prefix. The
        // space after the name keeps a longer name that begins with the same letters from passing.
        EXPECT_EQ(help.out.rfind("usage: pandolin-cli " + command + " ", 0), 0u) << help.out;
        EXPECT_EQ(help.err, "");
        // The first element spells out its type, from which the element type of the list is taken;
        // the second can then be plain braces. Both have exactly two strings, which the messages
        // below rely on.
        for (const std::vector<std::string>& same : {std::vector<std::string>{command, "-h"}, {"help", command}}) {
            const test::CliRun again = run(same);
            EXPECT_EQ(again.exitCode, 0) << same[0] << ' ' << same[1];
            EXPECT_EQ(again.out, help.out) << same[0] << ' ' << same[1];
            EXPECT_EQ(again.err, "");
        }
    }
    EXPECT_EQ(run({"scan", "--help"})
                  .out.rfind("usage: pandolin-cli scan PROJECT.pdl [FOLDER] [-o OUT.pdl] [--keep-comments]\n", 0),
              0u);

    const test::CliRun overview = run({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_EQ(overview.out.rfind("usage: pandolin-cli COMMAND [ARGUMENTS]\n", 0), 0u) << overview.out;
    // Looks for the name at the start of a line, indented by two spaces and followed by one. A
    // mere mention of the word within a description does not count.
    for (const std::string& command : kCommands)
        EXPECT_NE(overview.out.find("\n  " + command + " "), std::string::npos) << command;
    EXPECT_EQ(run({"-h"}).out, overview.out);
    EXPECT_EQ(run({"help"}).out, overview.out);
}

// After "--" nothing is an option, and an option's value is a value.
TEST_F(CommandLineTest, HelpAsAValueOrAfterTheEndOfOptionsIsNoOption)
{
    // Standard output is the process's own, not the entry's stream: the ReadMe goes to a file.
    const test::CliRun asValue =
        run({"readme", "p.pdl", "--download-url", "--help", "--encoding", "utf-8", "-o", "ReadMe.txt"});
    EXPECT_EQ(asValue.exitCode, 0) << asValue.err;
    // Joined so that one check covers both streams: a ReadMe written to a file is reported on
    // neither.
    EXPECT_EQ(asValue.out + asValue.err, "");
    const std::string readMe = readFileBytes("ReadMe.txt");
    // The Japanese text is found only because the call asks for UTF-8, the encoding of this
    // literal. The line end right after the address shows that --help was taken whole as the
    // value, and that lines end in CR LF when --line-end is not given.
    EXPECT_NE(readMe.find("DownLoadはこちらから、--help\r\n"), std::string::npos) << readMe;

    // Here --help is the project's name, and no such file exists in the folder. The exit code is
    // therefore 1, for a call that was understood but failed, and not 2 for wrong usage.
    const test::CliRun afterEnd = run({"readme", "--", "--help"});
    EXPECT_EQ(afterEnd.exitCode, 1);
    EXPECT_EQ(afterEnd.err, "pandolin-cli: --help: No such file or directory\n");
    EXPECT_EQ(afterEnd.out, "");
}

// Every format under its name: its usage names it, and --format writes what
// its writer makes; a fixed format refuses the text choices.
TEST_F(CommandLineTest, EveryFormatIsChosenByItsName)
{
    // The same bytes as p.pdl, loaded directly, so that the expected ReadMe is made without going
    // through the command line.
    const Project project = loadProject(kSample).value();
    EXPECT_NE(run({"readme", "--help"}).out.find("[--format " + readMeFormatNames("|", "|") + "]"), std::string::npos);
    // Goes through the program's own table of formats, so a format added there is tested without a
    // change here.
    for (const ReadMeFormatDescription& format : readMeFormats()) {
        const std::string name(format.name);
        // Each round writes to the same file and replaces the ReadMe of the format before it, so
        // it has to be read back within the round.
        const test::CliRun written = run({"readme", "--no-profile", "p.pdl", "-o", "out", "--format", name});
        EXPECT_EQ(written.exitCode, 0) << name << ": " << written.err;
        // Only the format is set and the other choices keep their defaults, just as the call above
        // gives no other choice about the text.
        EXPECT_EQ(readFileBytes("out"), readMeFileBytes(project, "", {.format = format.format})) << name;
        const test::CliRun encoded =
            run({"readme", "--no-profile", "p.pdl", "-o", "-", "--format", name, "--encoding", "utf-8"});
        // Tells the two kinds of format apart: markdown, which the usage cases above show refusing
        // --encoding, must give 2, while text must give 0. Only the exit code is checked, because
        // with -o - the ReadMe goes to the process's own output and not into the caught text.
        EXPECT_EQ(encoded.exitCode, format.fixed ? 2 : 0) << name << ": " << encoded.err;
    }
}

// The built program is this entry and a flush of standard output: its exit
// codes and texts are the entry's.
TEST_F(CommandLineTest, TheBuiltProgramAnswersAsItsEntry)
{
    // The exit codes are written down and not just compared with each other, so both sides being
    // wrong in the same way still fails. Between them the cases cover 0, 1 and 2.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
    } cases[] = {
        {{}, 2}, {{"scan", "p.pdl"}, 2}, {{"help", "readme"}, 0}, {{"--version"}, 0}, {{"show", "none.pdl"}, 1},
    };
    for (const auto& c : cases) {
        const test::CliRun entry = run(c.arguments);
        // Runs after the entry and in the same folder, so a case added here must not change a
        // file: the program would then start from a different state than the entry did.
        const test::CliRun program = test::runCli(m_folder.path(), c.arguments);
        EXPECT_EQ(program.exitCode, c.exitCode) << program.err;
        EXPECT_EQ(entry.exitCode, c.exitCode) << entry.err;
        // Holds only for commands whose output passes through the entry's stream. A ReadMe sent to
        // -o - would be missing from entry.out but present in program.out.
        EXPECT_EQ(program.out, entry.out);
        EXPECT_EQ(program.err, entry.err);
    }
}

} // namespace
} // namespace pandolin

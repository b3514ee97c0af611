/*
 * Checks what the show command prints, for one key and as a summary, and that set accepts the same
 * text again. A table of values drives the first two tests: the fixture's constructor writes the
 * row's value into the project file, one test compares the output of show, and the other sends it
 * through bash back into set and expects the file unchanged. The remaining tests write projects of
 * their own and compare output, notes and exit codes exactly. Values are put into the project as
 * Shift-JIS bytes and expected back as UTF-8.
 */
#include "CaseName.h"
#include "ProjectCommandFixture.h"

#include <cstdlib>
#include <functional>

namespace pandolin {
namespace {

using test::CliRun;
using test::shellQuoted;

struct ShownValue {
    // Free text for people; gtest allows only letters, digits and underscores in test names, so
    // test::caseName converts it when the table is instantiated.
    const char* name;
    std::string key;
    // Puts the value straight into the project in its stored form: Shift-JIS bytes, with lines
    // ending in CR LF.
    std::function<void(Project&)> setValue;
    std::string shown;    // UTF-8, as show writes it
    bool throughTheShell; // whether set KEY="$(show KEY)" gives it back
};

// gtest finds this by its name and the argument's type when it prints a parameter; without it, it
// would dump the bytes of the struct.
void PrintTo(const ShownValue& value, std::ostream* out)
{
    *out << value.name;
}

class ShowValueTest : public test::ProjectCommandFixture, public ::testing::WithParamInterface<ShownValue> {
protected:
    ShowValueTest()
    {
        Project project = original();
        GetParam().setValue(project);
        // The same bytes go into m_original and into the file, so the state that counts as
        // unchanged includes the row's value. The method needs this-> because the local project
        // hides it.
        m_original = writeProjectFile(project);
        writeFileAtomically(this->project(), m_original);
    }

    // Runs a line of the shell in the test's folder, with $CLI the tool and
    // $P the project.
    int shell(const std::string& line) const
    {
        // The redirection at the end covers the last command of the line alone, so an earlier one
        // keeps its own, as in show >value.txt. The && chain stops before the line if the cd
        // fails.
        const std::string script = "cd " + shellQuoted(m_folder.path().string()) +
                                   " && CLI=" + shellQuoted(PANDOLIN_CLI) + " P=" + shellQuoted(project().string()) +
                                   " && " + line + " >shell.out 2>&1";
        const std::string command = test::cliEnvironment(m_folder.path()) + "bash -c " + shellQuoted(script);
        const int status = std::system(command.c_str());
        // system() gives a wait status and not the exit code: an exit with 2 arrives as 512. A
        // shell ended by a signal gives -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_P(ShowValueTest, WritesTheValueAsUtf8)
{
    const CliRun result = run("show", {GetParam().key});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().shown);
    EXPECT_EQ(result.err, "");
}

// What show writes, set takes back: the project stays byte for byte as it was.
TEST_P(ShowValueTest, SetTakesBackWhatShowWrites)
{
    const std::string key = GetParam().key;
    // The first way back is through a file, which keeps the text exactly, including line breaks at
    // its end.
    ASSERT_EQ(shell("\"$CLI\" show \"$P\" " + key + " >value.txt && \"$CLI\" set \"$P\" " + key + "=@value.txt"), 0)
        << readFileBytes(m_folder.path() / "shell.out");
    expectUnchanged();
    // Two rows stop here. $(...) drops all line breaks at the end, so "x\n\n" would come back as
    // "x", and a value of @home would be taken for the file home.
    if (!GetParam().throughTheShell)
        return;
    ASSERT_EQ(shell("\"$CLI\" set \"$P\" " + key + "=\"$(\"$CLI\" show \"$P\" " + key + ")\""), 0)
        << readFileBytes(m_folder.path() / "shell.out");
    expectUnchanged();
}

// show writes CR LF as a plain line break and adds one of its own at the end: "x\r\n" gives
// "x\n\n", and an empty value gives a lone "\n".
INSTANTIATE_TEST_SUITE_P(
    Values, ShowValueTest,
    ::testing::Values(
        ShownValue{"Japanese", "name", [](Project& p) { p.name = "\x83\x63\x81\x5B\x83\x8B"; }, "ツール\n", true},
        ShownValue{"code page 932's own characters", "author.author",
                   [](Project& p) { p.author.authorName = "\x87\x40\x81\x60\xCC\xA7\xB2\xD9"; }, "①～ﾌｧｲﾙ\n", true},
        ShownValue{"lines", "summary", [](Project& p) { p.summary = "\x88\xEA\r\n\r\n\x93\xF1"; }, "一\n\n二\n", true},
        ShownValue{"backslashes", "folder_path", [](Project& p) { p.folderPath = "C:\\new\\\\t"; }, "C:\\new\\\\t\n",
                   true},
        ShownValue{"tab and spaces", "notes", [](Project& p) { p.notes = "  a\tb  "; }, "  a\tb  \n", true},
        ShownValue{"empty", "usage", [](Project& p) { p.usage.clear(); }, "\n", true},
        ShownValue{"number", "line1_count", [](Project& p) { p.layout.line1Count = 40; }, "40\n", true},
        ShownValue{"starting with @", "notes", [](Project& p) { p.notes = "@home"; }, "@home\n", false},
        ShownValue{"ending in a line break", "usage", [](Project& p) { p.usage = "x\r\n"; }, "x\n\n", false}),
    [](const auto& info) { return test::caseName(info.param.name); });

class ShowTest : public test::ProjectCommandFixture {};

TEST_F(ShowTest, BytesThatAreNoCharacterAreReplacedWithANote)
{
    Project project = original();
    // 0x81 opens a two-byte character, and the name ends before its second byte.
    project.name = "a\x81";
    writeFileAtomically(this->project(), writeProjectFile(project));
    const CliRun result = run("show", {"name"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "a\xEF\xBF\xBD\n");
    // The note goes to the error stream and the exit code stays 0, so a script that reads the
    // output gets the value alone. EF BF BD above is U+FFFD in UTF-8.
    EXPECT_EQ(result.err, "note: name holds 1 byte that is no Shift-JIS character, written as U+FFFD\n");
    EXPECT_EQ(run("show", {"name", "-q"}).err, "");
}

// The version is said once, in the history: the top row's, none without rows.
TEST_F(ShowTest, TheVersionIsTheNewestHistoryRowsVersion)
{
    Project project = original();
    // The first element is the top row, so 1.3 is expected and not 1.2.
    project.history = {{"2026/12/17", "1.3", "x"}, {"2026/01/02", "1.2", "y"}};
    writeFileAtomically(this->project(), writeProjectFile(project));
    EXPECT_EQ(run("show", {"version"}).out, "1.3\n");
    project.history.clear();
    writeFileAtomically(this->project(), writeProjectFile(project));
    const CliRun result = run("show", {"version"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "\n");
}

// For people: the names, the author and how much there is, every control
// character shown as an escape.
TEST_F(ShowTest, WithoutAKeyASummary)
{
    Project project = original();
    // Printed as it is, this ESC would switch a terminal's colour; the summary has to show it as
    // the four characters \x1b.
    project.name = "\x1B[31m\x83\x63\x81\x5B\x83\x8B";
    project.dataName = "tool";
    // An empty value leaves its label without the padding, so the line has no spaces at its end.
    project.regName.clear();
    project.date = "2026/12/17";
    project.author.authorName = "\x8E\x52\x93\x63";
    project.author.mail = "a@example.org";
    project.author.url = "http://example.org/";
    // Of a summary with several lines the first is shown, followed by their number.
    project.summary = "\x88\xEA\r\n\x93\xF1";
    project.history = {{"2026/12/17", "1.3", "x"}, {"2026/01/02", "1.2", "y"}};
    project.folderPath = "/home/a/Tool";
    // The expected text says "items", so the sample must hold more than one.
    ASSERT_GT(project.files.size(), 1u);
    writeFileAtomically(this->project(), writeProjectFile(project));

    const CliRun result = run("show", {});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "name             \\x1b[31mツール\n"
                          "data_name        tool\n"
                          "registered_name\n"
                          "date             2026/12/17\n"
                          "author.author    山田\n"
                          "author.mail      a@example.org\n"
                          "author.url       http://example.org/\n"
                          "summary          一 (2 lines)\n"
                          "history          2 rows, the top one 1.3 of 2026/12/17\n"
                          "files            " +
                              std::to_string(project.files.size()) + " items from /home/a/Tool\n");
}

} // namespace
} // namespace pandolin

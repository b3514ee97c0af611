/*
 * Runs the set command on a sample project and compares the saved project as a whole with an
 * expected one, so that a stray change to another field fails too. Two tables drive most cases:
 * one of accepted values, each with a function that makes the same change in memory, and one of
 * errors with their exit code and message. Separate tests cover standard input and output, the
 * size limit and a file that is no project.
 */
#include "CaseName.h"
#include "ProjectCommandFixture.h"

#include "storage/FileReader.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace pandolin {
namespace {

using test::CliRun;

// Writes the bytes leaving every MiB of zero bytes a hole, so that a large
// file costs the disk nothing.
void writeWithHoles(const std::filesystem::path& path, const std::string& bytes)
{
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (std::size_t start = 0; start < bytes.size(); start += kBlock) {
        const std::string_view block = std::string_view(bytes).substr(start, kBlock);
        // A block of zeros is skipped with a seek, which writes nothing; the next block written
        // after it leaves a hole there. The last block may be shorter than 1 MiB, as substr stops
        // at the end of the bytes.
        if (block.find_first_not_of('\0') == std::string_view::npos)
            file.seekp(static_cast<std::streamoff>(start + block.size()));
        else
            file.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    file.close();
    // A seek past the end does not make the file longer, so zeros at the very end would be missing
    // without this. It comes after close(), when the buffered bytes are in the file.
    std::filesystem::resize_file(path, bytes.size());
}

// One accepted call of set: expectedChange makes on the original project the change that the
// arguments should make in the file.
struct SetCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(Project&)> expectedChange;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// raw bytes.
void PrintTo(const SetCase& setCase, std::ostream* out)
{
    *out << setCase.name;
}

class SetCommandTest : public test::ProjectCommandFixture, public ::testing::WithParamInterface<SetCase> {};

// The field changes to the Shift-JIS bytes of the value, and nothing else.
TEST_P(SetCommandTest, SetsTheFieldOfTheKeyAndNothingElse)
{
    // Written for all cases, though just the one with usage=@usage.txt reads it. It is UTF-8 with
    // LF line ends, and the field must come out as Shift-JIS with CR LF.
    file("usage.txt", "first line\n\xE4\xBA\x8C\xE8\xA1\x8C\xE7\x9B\xAE\n");
    const CliRun result = run("set", GetParam().arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    Project expected = original();
    GetParam().expectedChange(expected);
    EXPECT_EQ(saved(), expected);
}

// Key and value are split at the first '=', so author.user_text3=x=y stores x=y. With -e,
// a\nb\tc\\n becomes a, CR LF, b, tab, c, a backslash and n. The count 4294967295 is the largest
// unsigned 32-bit number.
INSTANTIATE_TEST_SUITE_P(
    Keys, SetCommandTest,
    ::testing::Values(
        SetCase{"name", {"name=ツール"}, [](Project& p) { p.name = "\x83\x63\x81\x5B\x83\x8B"; }},
        SetCase{"date", {"date=2026/12/17"}, [](Project& p) { p.date = "2026/12/17"; }},
        SetCase{"author's mail", {"author.mail=a@example.org"}, [](Project& p) { p.author.mail = "a@example.org"; }},
        SetCase{"author's name", {"author.author=山田"}, [](Project& p) { p.author.authorName = "\x8E\x52\x93\x63"; }},
        SetCase{"code page 932's own characters",
                {"summary=①～ﾌｧｲﾙ"},
                [](Project& p) { p.summary = "\x87\x40\x81\x60\xCC\xA7\xB2\xD9"; }},
        SetCase{"line break in the value",
                {"summary=一行目\n二行目"},
                [](Project& p) { p.summary = "\x88\xEA\x8D\x73\x96\xDA\r\n\x93\xF1\x8D\x73\x96\xDA"; }},
        SetCase{"escapes with -e", {"-e", "notes=a\\nb\\tc\\\\n"}, [](Project& p) { p.notes = "a\r\nb\tc\\n"; }},
        SetCase{"backslashes as they are without -e",
                {"folder_path=C:\\new\\tool"},
                [](Project& p) { p.folderPath = "C:\\new\\tool"; }},
        SetCase{"a file's text without its last line end",
                {"usage=@usage.txt"},
                [](Project& p) { p.usage = "first line\r\n\x93\xF1\x8D\x73\x96\xDA"; }},
        SetCase{"@@ for a text that starts with @", {"notes=@@home"}, [](Project& p) { p.notes = "@home"; }},
        SetCase{"an empty value", {"registered_name="}, [](Project& p) { p.regName.clear(); }},
        SetCase{"layout text", {"bracket_left=【"}, [](Project& p) { p.layout.bracketLeft = "\x81\x79"; }},
        SetCase{"layout number", {"line2_count=4294967295"}, [](Project& p) { p.layout.line2Count = 0xFFFFFFFF; }},
        SetCase{"user item", {"author.user_text3=x=y"}, [](Project& p) { p.author.userText3 = "x=y"; }},
        SetCase{"several at once",
                {"name=A", "data_name=a.exe", "line1_count=0"},
                [](Project& p) {
                    p.name = "A";
                    p.dataName = "a.exe";
                    p.layout.line1Count = 0;
                }}),
    [](const auto& info) { return test::caseName(info.param.name); });

struct BadSet {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string message; // a part of the error
};

void PrintTo(const BadSet& bad, std::ostream* out)
{
    *out << bad.name;
}

class BadSetTest : public test::ProjectCommandFixture, public ::testing::WithParamInterface<BadSet> {};

// A clear error, and the project as it was, even when other values were good.
TEST_P(BadSetTest, IsAnErrorAndChangesNothing)
{
    ASSERT_EQ(::mkfifo((m_folder.path() / "fifo").c_str(), 0600), 0); // read, it would wait for ever
    file("euro.txt", "ok\n\xE2\x82\xAC\n");
    // A good value goes first, so a tool that saved value by value would leave the new name
    // behind.
    std::vector<std::string> arguments{"name=changed"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CliRun result = run("set", arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    expectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Errors, BadSetTest,
                         ::testing::Values(BadSet{"missing file", {"usage=@missing.txt"}, 1, "missing.txt"},
                                           BadSet{"FIFO", {"usage=@fifo"}, 1, "fifo"},
                                           BadSet{"character in a file",
                                                  {"usage=@euro.txt"},
                                                  2,
                                                  "usage: € (U+20AC) on line 2 is a character"}),
                         [](const auto& info) { return test::caseName(info.param.name); });

class SetTest : public test::ProjectCommandFixture {};

TEST_F(SetTest, ProjectFromStandardInputGoesToStandardOutput)
{
    // The project is given as -, so the tool has no file to save to and prints the changed
    // project's bytes instead.
    const CliRun result =
        test::runCli(m_folder.path(), {"set", "-", "name=B"}, "<" + test::shellQuoted(project().string()));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    Project expected = original();
    expected.name = "B";
    EXPECT_EQ(readProjectFile(result.out), expected);
    expectUnchanged();
}

TEST_F(SetTest, ValueFromStandardInput)
{
    // Just the last CR LF is cut; the one between a and b stays a single line break.
    const CliRun result = run("set", {"notes=@-"}, "<" + test::shellQuoted(file("notes.txt", "a\r\nb\r\n").string()));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(saved().notes, "a\r\nb");
}

// A project file larger than any file the program reads could not be opened
// again: the value that makes it so is refused.
TEST_F(SetTest, ValueThatMakesTheProjectTooLargeToReadAgainIsAnError)
{
    Project large = original();
    const std::size_t withoutFolder = writeProjectFile(large).size() - large.folderPath.size();
    constexpr std::size_t kLongPrefixGrowth = 6; // from a one-byte to a seven-byte length
    // The long path brings the file to 5 bytes below the limit: its own length field grows by 6
    // bytes, which are taken off too. Its zeros let writeWithHoles leave most of the file
    // unwritten.
    large.folderPath.assign(kMaxInputFileBytes - withoutFolder - kLongPrefixGrowth - 5, '\0');
    m_original = writeProjectFile(large);
    ASSERT_EQ(m_original.size(), kMaxInputFileBytes - 5);
    writeWithHoles(project(), m_original);

    // 6 more bytes on a file 5 below the limit make it 1 byte too large.
    const std::string longerName(large.name.size() + 6, 'n');
    const CliRun result = run("set", {"name=" + longerName});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("name: the value of " + std::to_string(longerName.size()) +
                              " bytes makes the project file larger than 256 MiB"),
              std::string::npos)
        << result.err;
    expectUnchanged();
}

// A file that is no project is named, and left as it is, by every command
// that would change it.
TEST_F(SetTest, FileThatIsNoProjectIsAnErrorAndStaysAsItWas)
{
    // expectUnchanged compares with m_original, so that must hold the bytes written here.
    m_original = "no project";
    writeFileAtomically(project(), m_original);
    for (const auto& [command, arguments] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"set", {"name=x"}}, {"history", {"add", "--version", "1", "x"}}, {"history", {"remove", "1"}}}) {
        const CliRun result = run(command, arguments);
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_EQ(result.err, "pandolin-cli: " + project().string() + ": not a Pandolin project file\n") << command;
        expectUnchanged();
    }
}

} // namespace
} // namespace pandolin

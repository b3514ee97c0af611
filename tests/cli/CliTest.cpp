#include "CliRunner.h"
#include "readme/ReadMeGenerator.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(PANDOLIN_EXAMPLES) / "sample.pdl";
const fs::path kSampleReadMe = fs::path(PANDOLIN_EXAMPLES) / "ReadMe.txt";

using test::CliRun;

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("pandolin-cli-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    CliRun run(const std::vector<std::string>& arguments) const { return test::runCli(m_folder, arguments); }

    fs::path file(const std::string& name) const { return m_folder / name; }

    fs::path m_folder;
};

TEST_F(CliTest, ReadMeOfTheSampleMatchesItsCheckedInReadMe)
{
    const CliRun result = run({"readme", kSample.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, readFileBytes(kSampleReadMe)) << "run `cmake --build build --target update-examples`";
    EXPECT_EQ(result.err, "");
}

TEST_F(CliTest, ReadMeToAFileWithAnotherDownloadAddress)
{
    const CliRun result = run({"readme", kSample.string(), "-o", file("ReadMe.txt").string(), "--download-url",
                            "https://example.org/t"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const Project sample = readProjectFile(readFileBytes(kSample));
    EXPECT_EQ(readFileBytes(file("ReadMe.txt")), generateReadMe(sample, "https://example.org/t"));
}

TEST_F(CliTest, ReadMeNamedShiftJisIsTheDefaultReadMe)
{
    const CliRun result = run({"readme", kSample.string(), "--encoding", "shift_jis"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, readFileBytes(kSampleReadMe));
}

// The sample's multi-line values end their lines in CR CR LF in the
// Shift-JIS ReadMe: each run is one line end in UTF-8.
TEST_F(CliTest, ReadMeInUtf8WithByteOrderMarkAndLf)
{
    const CliRun result = run({"readme", kSample.string(), "-o", file("ReadMe.txt").string(), "--encoding=utf-8",
                               "--bom", "--line-end", "lf"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string readMe = readFileBytes(file("ReadMe.txt"));
    const std::string shiftJis = readFileBytes(kSampleReadMe);
    EXPECT_EQ(readMe.substr(0, 4), "\xEF\xBB\xBF=");
    EXPECT_EQ(readMe.find('\r'), std::string::npos);
    EXPECT_EQ(std::count(readMe.begin(), readMe.end(), '\n'), std::count(shiftJis.begin(), shiftJis.end(), '\n'));
    for (const char* line : {"\n【名    称】 Pandolin ReadMe作成ツール\n", "\n    ├bin............実行ファイル\n",
                             "\n    │└pandolin-cli...コマンドライン版\n", "\n    └ReadMe.txt.....この説明書\n",
                             "\nDownLoadはこちらから、https://pandolin.example.jp/\n"})
        EXPECT_NE(readMe.find(line), std::string::npos) << line;
}

TEST_F(CliTest, ReadMeInUtf8HasCrLfAndNoMarkUnlessAsked)
{
    const CliRun withLf = run({"readme", kSample.string(), "--encoding", "utf-8", "--line-end", "lf"});
    const CliRun plain = run({"readme", kSample.string(), "--encoding", "utf-8"});
    const CliRun withCrLf = run({"readme", kSample.string(), "--encoding", "utf-8", "--line-end", "crlf"});
    ASSERT_EQ(withLf.exitCode, 0) << withLf.err;
    std::string expected;
    for (const char c : withLf.out)
        expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(plain.out, expected);
    EXPECT_EQ(withCrLf.out, expected);
    EXPECT_EQ(plain.out.substr(0, 1), "=");
}

TEST_F(CliTest, ConvertSavesTheSameBytes)
{
    const CliRun result = run({"convert", kSample.string(), file("copy.pdl").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readFileBytes(file("copy.pdl")), readFileBytes(kSample));
}

TEST_F(CliTest, ExportThenImportGivesTheSampleBackByteForByte)
{
    const CliRun exported = run({"export", kSample.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    EXPECT_EQ(exported.out.rfind("{\n  \"format\": \"pandolin-project\",\n  \"version\": 1,\n", 0), 0u);
    EXPECT_NE(exported.out.find("\"author\": \"Pandolin 開発チーム\""), std::string::npos) << "readable UTF-8";

    ASSERT_EQ(run({"export", kSample.string(), "-o", file("sample.json").string()}).exitCode, 0);
    EXPECT_EQ(readFileBytes(file("sample.json")), exported.out);
    const CliRun imported = run({"import", file("sample.json").string(), "-o", file("sample.pdl").string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out + imported.err, "");
    EXPECT_EQ(readFileBytes(file("sample.pdl")), readFileBytes(kSample));
}

TEST_F(CliTest, BadFilesGiveOneLineNamingTheFileAndExitCode1)
{
    const std::string sample = readFileBytes(kSample);
    writeFileAtomically(file("cut.pdl"), sample.substr(0, 100));
    writeFileAtomically(file("empty.pdl"), "");
    writeFileAtomically(file("old.pdl"), "old content");
    writeFileAtomically(file("bad.json"), "{\n  \"version\": \"1\"\n}\n");
    ASSERT_EQ(run({"export", kSample.string(), "-o", file("good.json").string()}).exitCode, 0);

    const struct {
        std::vector<std::string> arguments;
        std::string named;
        std::string reason;
    } cases[] = {
        {{"readme", file("none.pdl").string()}, file("none.pdl").string(), "No such file or directory"},
        {{"readme", file("cut.pdl").string()}, file("cut.pdl").string(), "at byte"},
        {{"readme", file("empty.pdl").string()}, file("empty.pdl").string(), "empty"},
        {{"readme", kSample.string(), "-o", file("no/ReadMe.txt").string()}, file("no/ReadMe.txt").string(),
         "No such file or directory"},
        {{"convert", file("cut.pdl").string(), file("old.pdl").string()}, file("cut.pdl").string(), "at byte"},
        {{"convert", m_folder.string(), file("x.pdl").string()}, m_folder.string(), "Is a directory"},
        {{"export", file("none.pdl").string()}, file("none.pdl").string(), "No such file or directory"},
        {{"export", file("cut.pdl").string(), "-o", file("x.json").string()}, file("cut.pdl").string(), "at byte"},
        {{"export", kSample.string(), "-o", file("no/x.json").string()}, file("no/x.json").string(),
         "No such file or directory"},
        {{"import", file("none.json").string(), "-o", file("x.pdl").string()}, file("none.json").string(),
         "No such file or directory"},
        {{"import", file("bad.json").string(), "-o", file("old.pdl").string()}, file("bad.json").string(),
         "line 2, column 14: \"version\" of the project must be a number, not a string"},
        {{"import", file("good.json").string(), "-o", file("no/x.pdl").string()}, file("no/x.pdl").string(),
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments[1];
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(readFileBytes(file("old.pdl")), "old content");
    EXPECT_FALSE(fs::exists(file("x.pdl")));
    EXPECT_FALSE(fs::exists(file("x.json")));
    EXPECT_FALSE(fs::exists(file("no")));
}

TEST_F(CliTest, WrongArgumentsGiveTheUsageAndExitCode2)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"readme"},
        {"readme", "a.pdl", "b.pdl"},
        {"readme", "a.pdl", "--colour"},
        {"readme", "a.pdl", "-o"},
        {"convert", "a.pdl"},
        {"export"},
        {"import", "a.json"},
        {"import", "a.json", "b.json", "-o", "c.pdl"},
    };
    for (const auto& arguments : cases) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_NE(result.err.find("usage: pandolin-cli"), std::string::npos) << result.err;
        EXPECT_TRUE(result.err.ends_with(" --help\n")) << result.err;
        EXPECT_EQ(result.err.find("\n\n"), std::string::npos) << "the whole help:\n" << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CliTest, UsageErrorShowsTheCommandsUsageLineAndPointsAtItsHelp)
{
    const CliRun convert = run({"convert", "a.pdl"});
    EXPECT_EQ(convert.err, "pandolin-cli convert: missing arguments\n"
                           "usage: pandolin-cli convert IN.pdl OUT.pdl\n"
                           "see pandolin-cli convert --help\n");
    const CliRun none = run({});
    EXPECT_EQ(none.err, "usage: pandolin-cli COMMAND [ARGUMENTS]\nsee pandolin-cli --help\n");
}

TEST_F(CliTest, VersionNamesTheToolAndItsVersion)
{
    const CliRun result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "pandolin-cli " PANDOLIN_VERSION "\n");
    EXPECT_EQ(result.err, "");
}

// The profile as the desktop program keeps it, in the configuration folder
// that runCli gives the tool.
void writeProfile(const fs::path& folder, const std::string& ini)
{
    const fs::path profileFolder = test::cliConfigFolder(folder) / "Pandolin";
    fs::create_directories(profileFolder);
    writeFileAtomically(profileFolder / "pandolin.ini", ini);
}

TEST_F(CliTest, ReadMeStartsFromTheProfileAndOptionsOverrideIt)
{
    const auto readMe = [this](std::vector<std::string> options) {
        options.insert(options.begin(), {"readme", kSample.string()});
        const CliRun result = run(options);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    };
    writeProfile(m_folder, "[ReadMe]\nDownloadUrl=https://example.org/p\nEncoding=utf-8\n"
                           "ByteOrderMark=true\nLineEnd=lf\n");

    const std::string fromProfile = readMe({});
    EXPECT_EQ(fromProfile, readMe({"--no-profile", "--download-url", "https://example.org/p", "--encoding", "utf-8",
                                   "--bom", "--line-end", "lf"}));
    EXPECT_TRUE(fromProfile.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(readMe({"--encoding", "shift_jis", "--download-url", "https://example.org/o"}),
              readMe({"--no-profile", "--download-url", "https://example.org/o"}));
    EXPECT_EQ(readMe({"--no-profile"}), readFileBytes(kSampleReadMe));
}

// Checked before the project is read: the project need not exist.
TEST_F(CliTest, WrongReadMeEncodingOptionsAreUsageErrorsNamingTheValue)
{
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--encoding", "utf-16"}, "unknown encoding 'utf-16': use shift_jis or utf-8"},
        {{"--encoding", "UTF8"}, "unknown encoding 'UTF8': use shift_jis or utf-8"},
        {{"--encoding", "utf-8", "--line-end", "cr"}, "unknown line end 'cr': use crlf or lf"},
        {{"--bom"}, "--bom and --line-end need --encoding utf-8"},
        {{"--line-end", "lf"}, "--bom and --line-end need --encoding utf-8"},
        {{"--encoding", "shift_jis", "--line-end", "crlf"}, "--bom and --line-end need --encoding utf-8"},
        {{"--encoding"}, "option --encoding needs a value"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"readme", file("none.pdl").string(), "-o", file("out.txt").string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.err.rfind("pandolin-cli readme: " + c.message + "\n", 0), 0u) << result.err;
        EXPECT_NE(result.err.find("--encoding shift_jis|utf-8"), std::string::npos) << result.err;
    }
    EXPECT_FALSE(fs::exists(file("out.txt")));
}

TEST_F(CliTest, HelpDescribesEachCommand)
{
    for (const std::string command : {"readme", "convert", "export", "import"}) {
        const CliRun result = run({command, "--help"});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out.rfind("usage: pandolin-cli " + command, 0), 0u) << result.out;
    }
    const CliRun overview = run({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_NE(overview.out.find("readme"), std::string::npos);
    EXPECT_NE(overview.out.find("convert"), std::string::npos);
}

}  // namespace
}  // namespace pandolin

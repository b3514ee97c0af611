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

TEST_F(CliTest, ConvertSavesTheSameBytes)
{
    const CliRun result = run({"convert", kSample.string(), file("copy.pdl").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readFileBytes(file("copy.pdl")), readFileBytes(kSample));
}

TEST_F(CliTest, BadFilesGiveOneLineNamingTheFileAndExitCode1)
{
    const std::string sample = readFileBytes(kSample);
    writeFileAtomically(file("cut.pdl"), sample.substr(0, 100));
    writeFileAtomically(file("empty.pdl"), "");
    writeFileAtomically(file("old.pdl"), "old content");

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
    };
    for (const auto& arguments : cases) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_NE(result.err.find("usage: pandolin-cli"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CliTest, HelpDescribesEachCommand)
{
    for (const std::string command : {"readme", "convert"}) {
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

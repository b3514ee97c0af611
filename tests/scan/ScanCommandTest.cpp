#include "CliRunner.h"
#include "TemporaryFolder.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"

#include <gtest/gtest.h>

#include <string>


namespace pandolin {
namespace {

using test::CliRun;
using test::TemporaryFolder;

CliRun runCli(const TemporaryFolder& temporary, const std::vector<std::string>& arguments)
{
    return test::runCli(temporary.path(), arguments);
}

class ScanCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temporary.file("Tool/b.txt");
        temporary.file("Tool/sub/a.txt");
        temporary.file("Tool/\xE2\x82\xAC.txt"); // "€.txt": no euro sign in code page 932
        Project project;
        project.m_strName = "Tool";
        project.files.appendChild(FileTree::kNone, "/Old", "old comment");
        project.m_strFolderPath = "/old/path";
        projectBytes = writeProjectFile(project);
        writeFileAtomically(projectPath(), projectBytes);
    }

    std::string projectPath() const { return (temporary.path() / "project.pdl").string(); }
    std::string toolPath() const { return (temporary.path() / "Tool").string(); }

    TemporaryFolder temporary;
    std::string projectBytes;
};

TEST_F(ScanCommandTest, ReplacesTheTreeAndFolderPathAndSavesInPlace)
{
    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath()});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("1 file names changed"), std::string::npos) << run.err;
    const Project saved = readProjectFile(readFileBytes(projectPath()));
    EXPECT_EQ(saved.m_strName, "Tool");
    EXPECT_EQ(saved.m_strFolderPath, toolPath());
    FileTree expected;
    const auto top = expected.appendChild(FileTree::kNone, "/Tool");
    expected.appendChild(top, "b.txt");
    expected.appendChild(expected.appendChild(top, "sub"), "a.txt");
    expected.appendChild(top, "?.txt");
    EXPECT_EQ(saved.files, expected);
}

TEST_F(ScanCommandTest, OutputOptionLeavesTheProjectFileAsItWas)
{
    const std::string outPath = (temporary.path() / "out.pdl").string();
    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath(), "-o", outPath});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFileBytes(projectPath()), projectBytes);
    EXPECT_EQ(readProjectFile(readFileBytes(outPath)).files.size(), 5u);
}

TEST_F(ScanCommandTest, FailuresNameTheCulpritAndChangeNothing)
{
    temporary.file("notes.txt");
    writeFileAtomically(temporary.path() / "broken.pdl", "not a project");
    const std::string missing = (temporary.path() / "missing").string();
    const std::string notes = (temporary.path() / "notes.txt").string();
    const std::string broken = (temporary.path() / "broken.pdl").string();
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string named;
    };
    const std::vector<Case> cases{
        {{"scan", projectPath(), missing}, 1, missing},
        {{"scan", projectPath(), notes}, 1, notes + ": not a folder"},
        {{"scan", broken, toolPath()}, 1, broken},
        {{"scan", (temporary.path() / "none.pdl").string(), toolPath()}, 1, "none.pdl"},
        {{"scan", projectPath()}, 2, "usage: pandolin-cli scan PROJECT.pdl FOLDER"},
        {{"scan", projectPath(), toolPath(), "extra"}, 2, "unexpected argument extra"},
        {{"scan", projectPath(), toolPath(), "-x"}, 2, "unknown option -x"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.arguments.back());
        const CliRun run = runCli(temporary, failure.arguments);
        EXPECT_EQ(run.exitCode, failure.exitCode);
        EXPECT_NE(run.err.find(failure.named), std::string::npos) << run.err;
        EXPECT_EQ(readFileBytes(projectPath()), projectBytes);
    }
}

TEST_F(ScanCommandTest, HelpShowsTheUsage)
{
    const CliRun run = runCli(temporary, {"scan", "--help"});

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("usage: pandolin-cli scan PROJECT.pdl FOLDER [-o OUT.pdl]\n", 0), 0u) << run.out;
}

} // namespace
} // namespace pandolin

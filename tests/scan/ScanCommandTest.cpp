/*
 * Runs the command-line tool's scan command on small folder trees and checks the exit code, the
 * messages and the project file left on disk. Each test gets a temporary folder holding
 * project.pdl and a folder named Tool; it changes Tool or the options, runs the tool and reads the
 * project back. One fixture starts from a project with outdated contents, the other from one
 * already scanned and commented. Where a run must change nothing, the project's bytes are compared
 * with a copy taken earlier.
 */
#include "CliRunner.h"
#include "TemporaryFolder.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pandolin {
namespace {

using test::CliRun;
using test::TemporaryFolder;

// Passes the temporary folder along, so that a profile written by writeProfile for the same folder
// is the one the tool finds.
CliRun runCli(const TemporaryFolder& temporary, const std::vector<std::string>& arguments)
{
    return test::runCli(temporary.path(), arguments);
}

// The desktop program's profile, where runCli's tool finds it.
void writeProfile(const TemporaryFolder& temporary, const std::string& ini)
{
    const std::filesystem::path folder = test::cliConfigFolder(temporary.path()) / "Pandolin";
    // writeFileAtomically does not make missing folders, so this has to come first.
    std::filesystem::create_directories(folder);
    writeFileAtomically(folder / "pandolin.ini", ini);
}

class ScanCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temporary.file("Tool/b.txt");
        temporary.file("Tool/sub/a.txt");
        temporary.file("Tool/\xE2\x82\xAC.txt"); // "€.txt": no euro sign in code page 932
        Project project;
        project.name = "Tool";
        // The old item, its comment and the old folder path are there to be replaced: if any of
        // them survives a plain scan, the comparison with the expected tree or path fails.
        project.files.appendChild(FileTree::kNone, "/Old", "old comment");
        project.folderPath = "/old/path";
        // Kept as the yardstick for the tests in which the project file must stay the same byte
        // for byte.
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
    // The one changed name is the euro file's, which is stored as ?.txt.
    EXPECT_NE(run.err.find("1 file names changed"), std::string::npos) << run.err;
    const Project saved = readProjectFile(readFileBytes(projectPath()));
    EXPECT_EQ(saved.name, "Tool");
    EXPECT_EQ(saved.folderPath, toolPath());
    FileTree expected;
    const auto top = expected.appendChild(FileTree::kNone, "/Tool");
    expected.appendChild(top, "b.txt");
    expected.appendChild(expected.appendChild(top, "sub"), "a.txt");
    // Comes last although a question mark sorts before the b of b.txt, so the order is not that of
    // the changed names.
    expected.appendChild(top, "?.txt");
    EXPECT_EQ(saved.files, expected);
}

TEST_F(ScanCommandTest, OutputOptionLeavesTheProjectFileAsItWas)
{
    const std::string outPath = (temporary.path() / "out.pdl").string();
    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath(), "-o", outPath});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFileBytes(projectPath()), projectBytes);
    // The five items are /Tool, b.txt, sub, a.txt and ?.txt.
    EXPECT_EQ(readProjectFile(readFileBytes(outPath)).files.size(), 5u);
}

// Exit code 1 stands for a folder or project that cannot be used, 2 for a command line that is
// wrong in itself. In both cases the message must hold the path or argument at fault.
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
        {{"scan", projectPath()}, 2, "usage: pandolin-cli scan PROJECT.pdl [FOLDER]"},
        {{"scan", projectPath(), toolPath(), "extra"}, 2, "unexpected argument extra"},
        {{"scan", projectPath(), toolPath(), "-x"}, 2, "unknown option -x"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.arguments.back());
        const CliRun run = runCli(temporary, failure.arguments);
        EXPECT_EQ(run.exitCode, failure.exitCode);
        EXPECT_NE(run.err.find(failure.named), std::string::npos) << run.err;
        // Checked after each row, so a row that damages the project is reported under its own
        // trace.
        EXPECT_EQ(readFileBytes(projectPath()), projectBytes);
    }
}

TEST_F(ScanCommandTest, HelpShowsTheUsage)
{
    const CliRun run = runCli(temporary, {"scan", "--help"});

    EXPECT_EQ(run.exitCode, 0);
    // Searching backwards from position 0 can only find a match at the very start, so this asks
    // whether the output begins with the usage line.
    EXPECT_EQ(run.out.rfind("usage: pandolin-cli scan PROJECT.pdl [FOLDER] [-o OUT.pdl] [--keep-comments]\n", 0), 0u)
        << run.out;
}

// The tree as "level:text=comment" in pre-order.
std::vector<std::string> commentedLines(const FileTree& tree)
{
    std::vector<std::string> lines;
    for (const FileTreeItem& item : tree.items())
        lines.push_back(std::to_string(item.level) + ":" + item.text + "=" + item.comment);
    return lines;
}

// A project scanned from Tool, then commented by hand; the tests change Tool
// and scan again.
class KeepCommentsTest : public ::testing::Test {
protected:
    // The first scan fills the empty project and stores the folder path that later runs without a
    // FOLDER rely on. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        temporary.file("Tool/a.txt");
        temporary.file("Tool/b.txt");
        temporary.file("Tool/sub/c.txt");
        writeFileAtomically(projectPath(), writeProjectFile(Project()));
        ASSERT_EQ(runCli(temporary, {"scan", projectPath(), toolPath()}).exitCode, 0);
        Project project = readProjectFile(readFileBytes(projectPath()));
        // In the order of the tree's indexes: /Tool, a.txt, b.txt, sub, c.txt. A change to the
        // files made above has to be matched here.
        const std::vector<std::string> comments{"top", "first", "second", "folder", "third"};
        for (std::size_t i = 0; i < comments.size(); ++i)
            project.files.setComment(static_cast<FileTree::Index>(i), comments[i]);
        writeFileAtomically(projectPath(), writeProjectFile(project));
    }

    std::string projectPath() const { return (temporary.path() / "project.pdl").string(); }
    std::string toolPath() const { return (temporary.path() / "Tool").string(); }
    std::vector<std::string> savedLines() const
    {
        return commentedLines(readProjectFile(readFileBytes(projectPath())).files);
    }

    TemporaryFolder temporary;
};

// Comments go by path, so a renamed file counts as a new one. Of the five, "second" goes with
// b.txt and "third" with the old name c.txt, which gives 3 kept and 2 dropped; new.txt had no
// comment and is in neither count.
TEST_F(KeepCommentsTest, RescanOfTheStoredFolderKeepsTheCommentsOfUnchangedPaths)
{
    std::filesystem::remove(temporary.path() / "Tool/b.txt");
    std::filesystem::rename(temporary.path() / "Tool/sub/c.txt", temporary.path() / "Tool/sub/d.txt");
    temporary.file("Tool/new.txt");

    const CliRun run = runCli(temporary, {"scan", projectPath(), "--keep-comments"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("comments kept: 3, dropped: 2\n"), std::string::npos) << run.err;
    EXPECT_EQ(savedLines(),
              (std::vector<std::string>{"1:/Tool=top", "2:a.txt=first", "2:new.txt=", "2:sub=folder", "3:d.txt="}));
}

// The top item's text changes from /Tool to /Renamed and its comment still survives, as do those
// of the entries below it, whose paths under the top are the same.
TEST_F(KeepCommentsTest, RenamedFolderNamedOnTheCommandLineKeepsItsTopComment)
{
    std::filesystem::rename(temporary.path() / "Tool", temporary.path() / "Renamed");

    const CliRun run =
        runCli(temporary, {"scan", projectPath(), (temporary.path() / "Renamed").string(), "--keep-comments"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("comments kept: 5, dropped: 0\n"), std::string::npos) << run.err;
    EXPECT_EQ(savedLines(), (std::vector<std::string>{"1:/Renamed=top", "2:a.txt=first", "2:b.txt=second",
                                                      "2:sub=folder", "3:c.txt=third"}));
    // The new path replaces the stored one.
    EXPECT_EQ(readProjectFile(readFileBytes(projectPath())).folderPath, (temporary.path() / "Renamed").string());
}

TEST_F(KeepCommentsTest, WithoutTheOptionEveryCommentStartsEmptyAndNoCountsAreTold)
{
    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath()});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("comments kept"), std::string::npos) << run.err;
    EXPECT_EQ(savedLines(), (std::vector<std::string>{"1:/Tool=", "2:a.txt=", "2:b.txt=", "2:sub=", "3:c.txt="}));
}

// Two ways to have no folder to scan: the project stores no path, or the stored path leads nowhere
// because Tool was moved. The project must be read and its copy taken before the runs.
TEST_F(KeepCommentsTest, MissingOrVanishedFolderPathIsAnErrorThatChangesNothing)
{
    Project withoutFolder = readProjectFile(readFileBytes(projectPath()));
    withoutFolder.folderPath.clear();
    const std::string unscanned = (temporary.path() / "unscanned.pdl").string();
    writeFileAtomically(unscanned, writeProjectFile(withoutFolder));
    const std::string before = readFileBytes(projectPath());
    std::filesystem::rename(temporary.path() / "Tool", temporary.path() / "Moved");

    const CliRun noPath = runCli(temporary, {"scan", unscanned, "--keep-comments"});
    const CliRun gone = runCli(temporary, {"scan", projectPath(), "--keep-comments"});

    EXPECT_EQ(noPath.exitCode, 1);
    EXPECT_EQ(noPath.err,
              "pandolin-cli: " + unscanned + ": the project holds no folder path; name the FOLDER to scan\n");
    // Relies on writeProjectFile giving the same bytes for the same project each time.
    EXPECT_EQ(readFileBytes(unscanned), writeProjectFile(withoutFolder));
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_NE(gone.err.find("cannot scan " + toolPath()), std::string::npos) << gone.err;
    EXPECT_EQ(readFileBytes(projectPath()), before);
}

TEST_F(ScanCommandTest, ExcludeRepeatedAndGitIgnoreLeaveEntriesOut)
{
    temporary.file("Tool/.git/HEAD");
    temporary.file("Tool/.gitignore", "*.log\n");
    temporary.file("Tool/debug.log");
    temporary.file("Tool/main.obj");
    temporary.file("Tool/node_modules/x.js");

    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath(), "--exclude", "*.obj",
                                          "--exclude=node_modules", "--exclude", "sub", "--gitignore"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(commentedLines(readProjectFile(readFileBytes(projectPath())).files),
              (std::vector<std::string>{"1:/Tool=", "2:.gitignore=", "2:b.txt=", "2:?.txt="}));
}

// An --exclude replaces the profile's patterns but not its UseGitIgnore: with b.txt excluded,
// main.obj and sub come back while debug.log stays out. With --no-profile, debug.log returns as
// well. The rows can share one project file because each scan replaces the whole tree.
TEST_F(ScanCommandTest, FilterStartsFromTheProfileAndOptionsOverrideIt)
{
    temporary.file("Tool/.gitignore", "*.log\n");
    temporary.file("Tool/debug.log");
    temporary.file("Tool/main.obj");
    writeProfile(temporary, "[Scan]\nExcludePatterns=*.obj, sub\nUseGitIgnore=true\n");
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, {"1:/Tool=", "2:.gitignore=", "2:b.txt=", "2:?.txt="}},
        {{"--exclude", "b.txt"}, {"1:/Tool=", "2:.gitignore=", "2:main.obj=", "2:sub=", "3:a.txt=", "2:?.txt="}},
        {{"--no-profile"},
         {"1:/Tool=", "2:.gitignore=", "2:b.txt=", "2:debug.log=", "2:main.obj=", "2:sub=", "3:a.txt=", "2:?.txt="}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"scan", projectPath(), toolPath()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = runCli(temporary, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(commentedLines(readProjectFile(readFileBytes(projectPath())).files), c.lines)
            << (c.options.empty() ? "profile only" : c.options[0]);
    }
}

// The quiet run comes first, while the euro file still gives the tool a changed name to report;
// the item count shows that the scan was done all the same. With that file removed there is
// nothing to tell, so even a run without -q prints no message.
TEST_F(ScanCommandTest, NotesTellOnlyWhatHappenedAndQuietLeavesThemOut)
{
    const CliRun quiet = runCli(temporary, {"scan", "-q", projectPath(), toolPath()});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(readProjectFile(readFileBytes(projectPath())).files.size(), 5u);

    std::filesystem::remove(temporary.path() / "Tool/\xE2\x82\xAC.txt");
    const CliRun nothingChanged = runCli(temporary, {"scan", projectPath(), toolPath()});
    ASSERT_EQ(nothingChanged.exitCode, 0) << nothingChanged.err;
    EXPECT_EQ(nothingChanged.err, "");
}

} // namespace
} // namespace pandolin

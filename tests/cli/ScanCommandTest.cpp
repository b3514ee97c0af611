/*
 * Checks the scan command, which reads a folder into the file tree of a project, by running the
 * tool on small folders and reading the saved project back. The tests lay out files, run scan with
 * options or a profile, and mostly compare the tree as lines of level, text and comment. Several
 * names cannot be held in Shift-JIS; they show how a '?' takes the place of a character and when a
 * comment must then be dropped. Re-scans without a named folder depend on the folder path that an
 * earlier scan stored. Failing runs must leave the project file's bytes as they were.
 */
#include "CliRunner.h"
#include "EnvironmentVariable.h"
#include "TemporaryFolder.h"
#include "WithoutRoot.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <locale.h>
#include <sys/stat.h>

namespace pandolin {
namespace {

using test::CliRun;
using test::TemporaryFolder;

CliRun runCli(const TemporaryFolder& temporary, const std::vector<std::string>& arguments)
{
    return test::runCli(temporary.path(), arguments);
}

// The desktop program's profile, where runCli's tool finds it.
void writeProfile(const TemporaryFolder& temporary, const std::string& ini)
{
    // The tool looks for its profile under cliConfigFolder, so a profile written here is in force
    // for each later run in the same temporary folder until it is overwritten.
    const std::filesystem::path folder = test::cliConfigFolder(temporary.path()) / "Pandolin";
    std::filesystem::create_directories(folder);
    writeFileAtomically(folder / "pandolin.ini", ini);
}

// The tree as "level:text=comment" in pre-order.
std::vector<std::string> commentedLines(const FileTree& tree)
{
    // A line such as 3:a.txt= is an item at level 3 without a comment. The level makes the nesting
    // visible in a flat list, so comparing the lines compares the tree's shape too.
    std::vector<std::string> lines;
    for (const FileTreeItem& item : tree.items())
        lines.push_back(std::to_string(item.level) + ":" + std::string(item.text) + "=" + std::string(item.comment));
    return lines;
}

// A folder Tool whose scan gives five items, and a project that already holds another tree and
// folder path, so a test can see that both were replaced. projectBytes keeps the file as first
// written, for the tests in which it must not change.
class ScanCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temporary.file("Tool/b.txt");
        temporary.file("Tool/sub/a.txt");
        temporary.file("Tool/\xE2\x82\xAC.txt"); // "€.txt": no euro sign in code page 932
        Project project;
        project.name = "Tool";
        project.files.appendChild(FileTree::kNone, "/Old", "old comment");
        project.folderPath = "/old/path";
        projectBytes = writeProjectFile(project);
        writeFileAtomically(projectPath(), projectBytes);
    }

    std::string projectPath() const { return (temporary.path() / "project.pdl").string(); }

    // Scans Tool into the project with these options and compares the tree's lines.
    void expectScanGives(const std::vector<std::string>& options, const std::vector<std::string>& lines) const
    {
        std::vector<std::string> arguments = {"scan", projectPath(), toolPath()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliRun run = runCli(temporary, arguments);
        // A fatal assertion leaves this function, not the test: a loop over cases goes on with the
        // next one.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(commentedLines(readProjectFile(readFileBytes(projectPath())).files), lines)
            << (options.empty() ? "profile only" : options[0]);
    }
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
    EXPECT_EQ(saved.name, "Tool");
    EXPECT_EQ(saved.folderPath, toolPath());
    // Built in the order the scan gives: sub and its a.txt come before ?.txt, whose place follows
    // its name on disk, starting with byte E2, and not the stored '?', which would sort before b.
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
    // In turn: a folder that does not exist, a file given as the folder, a project file with other
    // content, and no project file. The last two name another project, yet the check below is on
    // the fixture's own, which must stay untouched in each case.
    const std::vector<Case> cases{
        {{"scan", projectPath(), missing}, 1, missing},
        {{"scan", projectPath(), notes}, 1, notes + ": not a folder"},
        {{"scan", broken, toolPath()}, 1, broken},
        {{"scan", (temporary.path() / "none.pdl").string(), toolPath()}, 1, "none.pdl"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.arguments.back());
        const CliRun run = runCli(temporary, failure.arguments);
        EXPECT_EQ(run.exitCode, failure.exitCode);
        EXPECT_NE(run.err.find(failure.named), std::string::npos) << run.err;
        EXPECT_EQ(readFileBytes(projectPath()), projectBytes);
    }
}

// A project scanned from Tool, then commented by hand; the tests change Tool
// and scan again.
class KeepCommentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temporary.file("Tool/a.txt");
        temporary.file("Tool/b.txt");
        temporary.file("Tool/sub/c.txt");
        // The first scan runs on an empty project, so the tree and the stored folder path are the
        // tool's own work. If it fails, GoogleTest does not run the test body.
        writeFileAtomically(projectPath(), writeProjectFile(Project()));
        ASSERT_EQ(runCli(temporary, {"scan", projectPath(), toolPath()}).exitCode, 0);
        Project project = readProjectFile(readFileBytes(projectPath()));
        // The comments follow the tree's pre-order, which is also the order of its indexes: 0 is
        // /Tool, 1 a.txt, 2 b.txt, 3 sub and 4 c.txt.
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

TEST_F(KeepCommentsTest, RescanOfTheStoredFolderKeepsTheCommentsOfUnchangedPaths)
{
    // Removing b.txt drops "second", and the renamed c.txt counts as gone and as new: "third" is
    // dropped and d.txt starts empty. Left are "top", "first" and "folder", so 3 are kept and 2
    // dropped, with new.txt and d.txt as the 2 new items.
    std::filesystem::remove(temporary.path() / "Tool/b.txt");
    std::filesystem::rename(temporary.path() / "Tool/sub/c.txt", temporary.path() / "Tool/sub/d.txt");
    temporary.file("Tool/new.txt");

    // No folder is named, so the tool takes the folder path stored in the project.
    const CliRun run = runCli(temporary, {"scan", projectPath(), "--keep-comments"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("comments kept: 3, dropped: 2\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("new items without a comment: 2\n"), std::string::npos) << "new.txt, d.txt: " << run.err;
    EXPECT_EQ(savedLines(),
              (std::vector<std::string>{"1:/Tool=top", "2:a.txt=first", "2:new.txt=", "2:sub=folder", "3:d.txt="}));
}

// Names in Shift-JIS bytes, as an archive made on a Japanese system unpacks
// here: no UTF-8, so two different names both become "????.txt".
TEST(KeepCommentsOfRawNamesTest, AnotherFileWhoseNameBecameTheSameTextTakesNoComment)
{
    TemporaryFolder temporary;
    temporary.file("Tool/a.txt");
    // These four bytes before the dot are not valid UTF-8, and each becomes one '?'.
    temporary.file("Tool/\x82\xa0\x82\xa2.txt");
    const std::string project = (temporary.path() / "project.pdl").string();
    writeFileAtomically(project, writeProjectFile(Project()));
    ASSERT_EQ(runCli(temporary, {"scan", project, (temporary.path() / "Tool").string()}).exitCode, 0);
    Project commented = readProjectFile(readFileBytes(project));
    ASSERT_EQ(commentedLines(commented.files), (std::vector<std::string>{"1:/Tool=", "2:a.txt=", "2:????.txt="}));
    commented.files.setComment(0, "top");
    commented.files.setComment(1, "kept");
    commented.files.setComment(2, "of the deleted file");
    writeFileAtomically(project, writeProjectFile(commented));
    std::filesystem::remove(temporary.path() / "Tool/\x82\xa0\x82\xa2.txt");
    temporary.file("Tool/\x82\xa4\x82\xa6.txt");

    const CliRun run = runCli(temporary, {"scan", project, "--keep-comments"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("comments kept: 2, dropped: 1\n  dropped: /Tool/????.txt: of the deleted file\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(commentedLines(readProjectFile(readFileBytes(project)).files),
              (std::vector<std::string>{"1:/Tool=top", "2:a.txt=kept", "2:????.txt="}));
}

// Under a Shift-JIS locale the file system's names are Shift-JIS: they are
// the project's text as they are, a trail byte 0x5C too ("ソ" is 83 5C).
TEST(ShiftJisLocaleTest, ShiftJisNamesAreTheirTextAndKeepTheirComments)
{
    // Made just to find out whether the system has the locale, then freed; the tool gets it
    // through LC_ALL below. newlocale returns a null locale on failure, and then the test is
    // skipped.
    const locale_t shiftJis = newlocale(LC_CTYPE_MASK, "ja_JP.SJIS", static_cast<locale_t>(nullptr));
    if (shiftJis == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "no ja_JP.SJIS locale here; scripts/setup.sh makes it with localedef (as root)";
    freelocale(shiftJis);
    const test::EnvironmentVariable locale("LC_ALL", "ja_JP.SJIS");
    // 0x5C is also the ASCII backslash, so code that handled the name byte by byte could take half
    // of ソ for a separator or an escape.
    const std::string soft = "\x83\x5c\x83\x74\x83\x67"; // ソフト
    const std::string aBell = "\x82\xa0\x07.txt";        // あ, BEL
    const std::string ai = "\x82\xa0\x82\xa2.txt";       // あい
    const std::string ue = "\x82\xa4\x82\xa6.txt";       // うえ
    const std::string nihon = "\x93\xfa\x96\x7b";        // 日本
    TemporaryFolder temporary;
    temporary.file(soft + "/" + aBell);
    temporary.file(soft + "/" + ai);
    temporary.file(soft + "/" + nihon + "/x.txt");
    const std::string project = (temporary.path() / "project.pdl").string();
    writeFileAtomically(project, writeProjectFile(Project()));

    const CliRun scan = runCli(temporary, {"scan", project, (temporary.path() / soft).string()});

    ASSERT_EQ(scan.exitCode, 0) << scan.err;
    EXPECT_NE(scan.err.find("1 file names changed: '?' stands for characters that Shift-JIS cannot hold, \\n for a "
                            "line end:\n  あ?.txt\n"),
              std::string::npos)
        << scan.err;
    Project commented = readProjectFile(readFileBytes(project));
    EXPECT_EQ(commented.folderPath, (temporary.path() / soft).string());
    ASSERT_EQ(commentedLines(commented.files),
              (std::vector<std::string>{"1:/" + soft + "=", "2:\x82\xa0?.txt=", "2:" + ai + "=", "2:" + nihon + "=",
                                        "3:x.txt="}));
    // Each item gets its index as its comment: c0 for the folder, c1 for あ?.txt, c2 for あい.txt, c3
    // for 日本 and c4 for x.txt.
    for (FileTree::Index item = 0; item < static_cast<FileTree::Index>(commented.files.size()); ++item)
        commented.files.setComment(item, "c" + std::to_string(item));
    writeFileAtomically(project, writeProjectFile(commented));
    std::filesystem::remove(temporary.path() / soft / ai);
    temporary.file(soft + "/" + ue);

    const CliRun rescan = runCli(temporary, {"scan", project, "--keep-comments"});

    ASSERT_EQ(rescan.exitCode, 0) << rescan.err;
    // c1 is dropped although its file is still there, as its stored name holds a '?' in place of
    // the BEL; c2 is dropped with its deleted file. c0, c3 and c4 make the 3 kept.
    EXPECT_NE(rescan.err.find("comments kept: 3, dropped: 2\n  dropped: /ソフト/あ?.txt: c1\n"
                              "  dropped: /ソフト/あい.txt: c2\n"),
              std::string::npos)
        << rescan.err;
    EXPECT_EQ(commentedLines(readProjectFile(readFileBytes(project)).files),
              (std::vector<std::string>{"1:/" + soft + "=c0", "2:\x82\xa0?.txt=", "2:" + ue + "=", "2:" + nihon + "=c3",
                                        "3:x.txt=c4"}));
}

TEST_F(KeepCommentsTest, RenamedFolderNamedOnTheCommandLineKeepsItsTopComment)
{
    // Just the top folder's name differs; the paths below it are the same, so all five comments
    // are carried, "top" included, and the new folder path is stored.
    std::filesystem::rename(temporary.path() / "Tool", temporary.path() / "Renamed");

    const CliRun run =
        runCli(temporary, {"scan", projectPath(), (temporary.path() / "Renamed").string(), "--keep-comments"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("comments kept: 5, dropped: 0\n"), std::string::npos) << run.err;
    EXPECT_EQ(savedLines(), (std::vector<std::string>{"1:/Renamed=top", "2:a.txt=first", "2:b.txt=second",
                                                      "2:sub=folder", "3:c.txt=third"}));
    EXPECT_EQ(readProjectFile(readFileBytes(projectPath())).folderPath, (temporary.path() / "Renamed").string());
}

TEST_F(KeepCommentsTest, WithoutTheOptionEveryCommentStartsEmptyAndNoCountsAreTold)
{
    // The scan replaces the whole tree, so the five comments from SetUp are gone and each item
    // counts as new.
    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath()});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("comments kept"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("new items without a comment: 5\n"), std::string::npos) << run.err;
    EXPECT_EQ(savedLines(), (std::vector<std::string>{"1:/Tool=", "2:a.txt=", "2:b.txt=", "2:sub=", "3:c.txt="}));
    EXPECT_EQ(runCli(temporary, {"scan", "-q", projectPath(), toolPath()}).err, "");
}

TEST_F(KeepCommentsTest, MissingOrVanishedFolderPathIsAnErrorThatChangesNothing)
{
    // Two projects fail for different reasons: unscanned.pdl has no folder path at all, while
    // project.pdl still stores that of Tool, which the rename below takes away.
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

    // sub and node_modules match whole folders, which takes their files out too. debug.log goes by
    // the rule in .gitignore, main.obj by *.obj. .git is missing from the expected lines as well
    // although no pattern names it, while .gitignore itself stays. Both ways to write the option,
    // with a space and with =, add to one list.
    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath(), "--exclude", "*.obj",
                                          "--exclude=node_modules", "--exclude", "sub", "--gitignore"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(commentedLines(readProjectFile(readFileBytes(projectPath())).files),
              (std::vector<std::string>{"1:/Tool=", "2:.gitignore=", "2:b.txt=", "2:?.txt="}));
}

// A re-scan of a folder that has lost its rights: on main the tree was
// emptied, saved and the exit code was 0. Made and run as another user
// than root, as root reads every folder.
bool rescanOfAnUnreadableFolderChangesNothing(const std::filesystem::path& cli)
{
    TemporaryFolder temporary;
    temporary.file("Tool/a.txt");
    const std::string project = (temporary.path() / "project.pdl").string();
    writeFileAtomically(project, writeProjectFile(Project()));
    // The first scan must succeed while the folder can still be read; otherwise the unchanged file
    // at the end would prove nothing.
    if (test::runCliAt(cli, temporary.path(), {"scan", project, (temporary.path() / "Tool").string()}).exitCode != 0)
        return false;
    const std::string before = readFileBytes(project);
    std::filesystem::permissions(temporary.path() / "Tool", std::filesystem::perms::none);

    const CliRun run = test::runCliAt(cli, temporary.path(), {"scan", project, "--keep-comments"});

    // Given back before the checks, which can return at once, so that the folder and its file can
    // be removed whatever the result.
    std::filesystem::permissions(temporary.path() / "Tool", std::filesystem::perms::owner_all);
    const std::string expected =
        "pandolin-cli: cannot scan " + (temporary.path() / "Tool").string() + ": Permission denied\n";
    if (run.exitCode == 1 && run.err == expected && readFileBytes(project) == before)
        return true;
    // A bool carries no reason, so what the tool did is printed here.
    std::cerr << "exit code " << run.exitCode << ": " << run.err;
    return false;
}

TEST(ScanCommandRightsTest, RescanOfAnUnreadableFolderIsAnErrorThatChangesNothing)
{
    // cli is declared outside the lambda, which uses it by reference, so it exists for as long as
    // the check runs.
    const test::ReachableCli cli;
    EXPECT_TRUE(test::holdsWithoutRoot([&] { return rescanOfAnUnreadableFolderChangesNothing(cli.path()); }));
}

TEST_F(ScanCommandTest, AGitIgnoreThatIsNoPlainFileIsSkippedWithANote)
{
    // A FIFO in place of the file: opening it to read would wait until someone opens it to write,
    // and the test would hang.
    ASSERT_EQ(mkfifo((temporary.path() / "Tool/.gitignore").c_str(), 0600), 0);

    const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath(), "--gitignore"});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("1 .gitignore files were not read: each is no plain file or is larger than 1 MiB\n"),
              std::string::npos)
        << run.err;
    // Six items are the five of SetUp and the FIFO itself, which is listed like a file.
    const Project saved = readProjectFile(readFileBytes(projectPath()));
    EXPECT_EQ(saved.files.size(), 6u) << "every file kept, as no rule was read";
}

// A project is outside input: its folder path must not reach the terminal
// as escape sequences or break the message's line; nor may a folder's name
// holding the 8-bit CSI (U+009B).
TEST_F(ScanCommandTest, FolderPathsArePrintedWithTheirControlCharactersEscaped)
{
    // Neither folder exists, so both runs fail and must print the path. ESC, BEL and the line feed
    // come out as \x1b, \x07 and \x0a.
    Project project = readProjectFile(projectBytes);
    project.folderPath = (temporary.path() / "\x1b]0;title\x07red\nnext").string();
    writeFileAtomically(projectPath(), writeProjectFile(project));
    // The literal is split because a hex escape takes as many hex digits as follow: 3 and 1 would
    // become part of \x9B. In UTF-8 the CSI is the two bytes C2 9B, and both are escaped in the
    // message.
    const std::string c1 = (temporary.path() / "csi\xC2\x9B"
                                               "31m")
                               .string();

    const CliRun stored = runCli(temporary, {"scan", projectPath(), "--keep-comments"});
    const CliRun named = runCli(temporary, {"scan", projectPath(), c1});

    EXPECT_EQ(stored.exitCode, 1);
    EXPECT_EQ(stored.err, "pandolin-cli: cannot scan " + temporary.path().string() +
                              "/\\x1b]0;title\\x07red\\x0anext: No such file or directory\n");
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_EQ(named.err, "pandolin-cli: cannot scan " + temporary.path().string() +
                             "/csi\\xc2\\x9b31m: No such file or directory\n");
}

// "T€ol" is stored as "T?ol"; a folder really named "T?ol" is there too, and
// a re-scan of the stored path would read it and drop every comment.
TEST_F(ScanCommandTest, AFolderPathShiftJisCannotHoldIsToldAndNotScannedAgainWithoutTheFolder)
{
    temporary.file("T\xE2\x82\xAC"
                   "ol/a.txt");
    temporary.file("T?ol/other.txt");
    const std::string lossy = (temporary.path() / "T?ol").string();

    const CliRun scan = runCli(temporary, {"scan", projectPath(),
                                           (temporary.path() / "T\xE2\x82\xAC"
                                                               "ol")
                                               .string()});
    ASSERT_EQ(scan.exitCode, 0) << scan.err;
    EXPECT_NE(scan.err.find("the project's folder path holds '?' in place of characters that Shift-JIS cannot "
                            "hold: name the FOLDER when you scan it again\n"),
              std::string::npos)
        << scan.err;
    // Read after the first scan, which has already replaced the fixture's project; the refused
    // re-scan must leave these bytes.
    const std::string scanned = readFileBytes(projectPath());
    EXPECT_EQ(readProjectFile(scanned).folderPath, lossy);

    const CliRun rescan = runCli(temporary, {"scan", projectPath(), "--keep-comments"});
    EXPECT_EQ(rescan.exitCode, 1);
    EXPECT_EQ(rescan.err, "pandolin-cli: " + projectPath() + ": the project's folder path " + lossy +
                              " holds '?', which may stand for characters that Shift-JIS cannot hold; name the "
                              "FOLDER to scan\n");
    EXPECT_EQ(readFileBytes(projectPath()), scanned);
}

// "aÜ.txt" and "a€.txt" are both stored as "a?.txt", so the project cannot
// tell which comment is whose, nor whether either file is still the one it
// was: even in a folder that looks unchanged, both are dropped and listed.
TEST_F(ScanCommandTest, CommentsOfNamesThatBecameEqualAreNeverCarried)
{
    temporary.file("Same/a\xC3\x9C.txt");
    temporary.file("Same/a\xE2\x82\xAC.txt");
    const std::string same = (temporary.path() / "Same").string();
    ASSERT_EQ(runCli(temporary, {"scan", projectPath(), same}).exitCode, 0);
    Project project = readProjectFile(readFileBytes(projectPath()));
    // Index 0 is the folder. aÜ.txt comes first, as its byte C3 is below E2, so "umlaut" belongs
    // at 1 and "euro" at 2.
    project.files.setComment(1, "umlaut");
    project.files.setComment(2, "euro");
    writeFileAtomically(projectPath(), writeProjectFile(project));

    const CliRun unchanged = runCli(temporary, {"scan", projectPath(), same, "--keep-comments"});
    ASSERT_EQ(unchanged.exitCode, 0) << unchanged.err;
    EXPECT_NE(unchanged.err.find("comments kept: 0, dropped: 2\n"), std::string::npos) << unchanged.err;

    // The scan above saved the project without the two comments, so the commented one is written
    // back for the second try.
    writeFileAtomically(projectPath(), writeProjectFile(project));
    std::filesystem::remove(temporary.path() / "Same/a\xC3\x9C.txt");
    const CliRun changed = runCli(temporary, {"scan", projectPath(), same, "--keep-comments"});
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    EXPECT_NE(changed.err.find("comments kept: 0, dropped: 2\n  dropped: /Same/a?.txt: umlaut\n"
                               "  dropped: /Same/a?.txt: euro\n"),
              std::string::npos)
        << changed.err;
    const FileTree saved = readProjectFile(readFileBytes(projectPath())).files;
    // One a?.txt is left under the folder. It must have no comment, though its stored text equals
    // both dropped names.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].comment, "");
}

TEST_F(ScanCommandTest, FilterStartsFromTheProfileAndOptionsOverrideIt)
{
    temporary.file("Tool/.gitignore", "*.log\n");
    temporary.file("Tool/debug.log");
    temporary.file("Tool/main.obj");
    writeProfile(temporary, "[Scan]\nExcludePatterns=*.obj, sub\nUseGitIgnore=true\n");
    // Without options the profile leaves out main.obj, sub and debug.log. --exclude b.txt replaces
    // the profile's whole pattern list, so main.obj and sub come back, yet debug.log stays out
    // because UseGitIgnore still holds. --no-profile drops both settings, and all entries are
    // listed.
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, {"1:/Tool=", "2:.gitignore=", "2:b.txt=", "2:?.txt="}},
        {{"--exclude", "b.txt"}, {"1:/Tool=", "2:.gitignore=", "2:main.obj=", "2:sub=", "3:a.txt=", "2:?.txt="}},
        {{"--no-profile"},
         {"1:/Tool=", "2:.gitignore=", "2:b.txt=", "2:debug.log=", "2:main.obj=", "2:sub=", "3:a.txt=", "2:?.txt="}},
    };
    for (const auto& c : cases)
        expectScanGives(c.options, c.lines);
}

TEST_F(ScanCommandTest, MaxDepthStartsFromTheProfileAndTheOptionReplacesIt)
{
    temporary.file("Tool/sub/deeper/c.txt");
    writeProfile(temporary, "[Scan]\nMaxDepth=0\n");
    // Depth 0 lists the entries of the top folder itself: sub is there but not its content. Depth
    // 1 goes one folder further down, so deeper appears without c.txt, and depth 2 reaches c.txt
    // at level 4.
    const std::vector<std::string> top = {"1:/Tool=", "2:b.txt=", "2:sub=", "2:?.txt="};
    const std::vector<std::string> oneDown = {"1:/Tool=", "2:b.txt=", "2:sub=", "3:a.txt=", "3:deeper=", "2:?.txt="};
    const std::vector<std::string> everything = {
        "1:/Tool=", "2:b.txt=", "2:sub=", "3:a.txt=", "3:deeper=", "4:c.txt=", "2:?.txt="};
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, top},
        {{"--max-depth", "1"}, oneDown},
        {{"--max-depth=2"}, everything},
        {{"--no-profile"}, everything},
    };
    for (const auto& c : cases)
        expectScanGives(c.options, c.lines);
}

TEST_F(ScanCommandTest, AProfileDepthThatIsNoWholeNumberMeansNoLimit)
{
    temporary.file("Tool/sub/deeper/c.txt");
    // A negative number, a word and nothing: in each case all 7 items are found, the five of SetUp
    // plus deeper and c.txt. A limit of 0 would give 4.
    for (const std::string value : {"-3", "two", ""}) {
        writeProfile(temporary, "[Scan]\nMaxDepth=" + value + "\n");

        const CliRun run = runCli(temporary, {"scan", projectPath(), toolPath()});

        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(readProjectFile(readFileBytes(projectPath())).files.size(), 7u) << value;
    }
}

TEST_F(ScanCommandTest, NotesTellOnlyWhatHappenedAndQuietLeavesThemOut)
{
    // The euro name is replaced in this scan too, but -q leaves out that note as well as the count
    // of new items.
    const CliRun quiet = runCli(temporary, {"scan", "-q", projectPath(), toolPath()});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(readProjectFile(readFileBytes(projectPath())).files.size(), 5u);

    // Without the euro file four items are left, the folder, b.txt, sub and a.txt, and no name
    // needs a '?'.
    std::filesystem::remove(temporary.path() / "Tool/\xE2\x82\xAC.txt");
    const CliRun nothingChanged = runCli(temporary, {"scan", projectPath(), toolPath()});
    ASSERT_EQ(nothingChanged.exitCode, 0) << nothingChanged.err;
    EXPECT_EQ(nothingChanged.err, "new items without a comment: 4\n") << "no name changed: the count alone";
}

} // namespace
} // namespace pandolin

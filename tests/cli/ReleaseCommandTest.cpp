/*
 * Runs the command-line tool on a sample project and checks what release, output, set and show
 * print, which exit code they give and what they leave on disk. Each test starts the tool through
 * the fixture's run(), then looks at its output, at the project read back with saved(), or at the
 * bytes of the files. The release tests follow a new version through the history, the date, the
 * data name and the written ReadMe. Dry runs and refused releases must leave the project file as
 * it was.
 */
#include "ProjectCommandFixture.h"
#include "storage/FileReader.h"

#include <filesystem>

namespace pandolin {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

// The sample: 名称 "Pandolin ReadMe作成ツール", データ名 "pandolin100.zip", its
// newest history row 1.00 of 2026/12/15; no outputs of its own, and its
// scanned folder is not on this machine, so its ReadMe lies beside it.
class ReleaseTest : public test::ProjectCommandFixture {
protected:
    fs::path besideProject(const std::string& name) const { return m_folder.path() / name; }
};

TEST_F(ReleaseTest, AddsTheRowSetsTheDateReplacesThePreviousVersionAndWritesTheProjectAndItsOutputs)
{
    const CliRun result = run("release", {"1.01", "Faster.", "Smaller.", "--date", "2027/01/04"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The two texts after the version become one row: printed, their line break is shown as a
    // backslash and an n, while the saved row holds a real CR LF. The data name follows the
    // version without its dot, so 1.00 to 1.01 turns pandolin100.zip into pandolin101.zip.
    EXPECT_EQ(result.out, "history: new row 2027/01/04 1.01 Faster.\\nSmaller.\n"
                          "date: 2026/12/15 -> 2027/01/04\n"
                          "data_name: pandolin100.zip -> pandolin101.zip\n"
                          "wrote " +
                              besideProject("ReadMe.txt").string() + "\n");
    const Project project = saved();
    EXPECT_EQ(projectVersion(project), "1.01");
    EXPECT_EQ(project.history.front(), (HistoryRow{"2027/01/04", "1.01", "Faster.\r\nSmaller."}));
    // One row more than before: the new row was put in front and did not replace row 1.00.
    EXPECT_EQ(project.history.size(), original().history.size() + 1);
    EXPECT_EQ(project.date, "2027/01/04");
    EXPECT_EQ(project.dataName, "pandolin101.zip");
    EXPECT_EQ(project.name, original().name);
    // The ReadMe is the released project's, as readme writes it.
    EXPECT_EQ(readFileBytes(besideProject("ReadMe.txt")), run("readme", {"-o", "-"}).out);
    EXPECT_EQ(run("show", {"version"}).out, "1.01\n");
}

TEST_F(ReleaseTest, ADryRunPrintsTheChangesAndWritesNothing)
{
    const CliRun result = run("release", {"1.01", "--date", "2027/01/04", "--dry-run"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "history: new row 2027/01/04 1.01\n"
                          "date: 2026/12/15 -> 2027/01/04\n"
                          "data_name: pandolin100.zip -> pandolin101.zip\n"
                          "would write " +
                              besideProject("ReadMe.txt").string() + "\n");
    expectUnchanged();
    EXPECT_FALSE(fs::exists(besideProject("ReadMe.txt")));
}

// All or nothing: an output that cannot be written leaves the project and
// the other outputs as they were.
TEST_F(ReleaseTest, AnOutputThatCannotBeWrittenLeavesEverythingAsItWas)
{
    // The project's one output from before, ReadMe.txt, and README.md.
    ASSERT_EQ(run("output", {"add", "README.md"}).exitCode, 0);
    // Taken after output add has already changed the project, so the comparison is with these
    // bytes and not with the fixture's original.
    const std::string before = readFileBytes(project());
    file("ReadMe.txt", "old text");
    const fs::path markdown = file("README.md", "old markdown");
    fs::permissions(markdown, fs::perms::owner_read);
    const CliRun result = run("release", {"1.01", "--date", "2027/01/04"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(markdown.string() + ": the file is read-only"), std::string::npos) << result.err;
    EXPECT_EQ(readFileBytes(project()), before);
    EXPECT_EQ(readFileBytes(besideProject("ReadMe.txt")), "old text");
    EXPECT_EQ(readFileBytes(markdown), "old markdown");
    // A failed run must not leave a half-finished .tmp file beside the outputs either.
    for (const auto& entry : fs::directory_iterator(m_folder.path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// The address is the software's: set and show name it, and the outputs end
// with it whatever the profile says.
TEST_F(ReleaseTest, TheDownloadAddressIsTheProjectsOwn)
{
    EXPECT_EQ(run("show", {"download_url"}).out, "\n");
    ASSERT_EQ(run("set", {"download_url=https://example.org/tool/"}).exitCode, 0);
    EXPECT_EQ(saved().downloadUrl, "https://example.org/tool/");
    EXPECT_EQ(run("show", {"download_url"}).out, "https://example.org/tool/\n");
    EXPECT_NE(run("readme", {"-o", "-"}).out.find("https://example.org/tool/"), std::string::npos);
    ASSERT_EQ(run("release", {"1.01", "--date", "2027/01/04"}).exitCode, 0);
    EXPECT_NE(readFileBytes(besideProject("ReadMe.txt")).find("https://example.org/tool/"), std::string::npos);
}

TEST_F(ReleaseTest, OutputsAreListedAddedAndRemoved)
{
    // A project without outputs of its own lists ReadMe.txt as its default. Adding README.md keeps
    // that entry and puts the new one after it.
    EXPECT_EQ(run("output", {"list"}).out, "ReadMe.txt\ttext shift_jis crlf\n");
    ASSERT_EQ(run("output", {"add", "README.md"}).exitCode, 0);
    ASSERT_EQ(run("output", {"add", "u.txt", "--encoding", "utf-8", "--bom", "--line-end", "lf"}).exitCode, 0);
    EXPECT_EQ(run("output", {"list"}).out, "ReadMe.txt\ttext shift_jis crlf\n"
                                           "README.md\tmarkdown\n"
                                           "u.txt\ttext utf-8 lf bom\n");
    EXPECT_EQ(run("output", {"add", "README.md"}).exitCode, 2);
    ASSERT_EQ(run("output", {"remove", "ReadMe.txt"}).exitCode, 0);
    ASSERT_EQ(run("output", {"remove", "u.txt"}).exitCode, 0);
    // README.md is the last one left by now, so the removal is refused with exit code 2 and the
    // list below still holds it.
    const CliRun last = run("output", {"remove", "README.md"});
    EXPECT_EQ(last.exitCode, 2);
    EXPECT_NE(last.err.find("the only output"), std::string::npos) << last.err;
    EXPECT_EQ(run("output", {"list"}).out, "README.md\tmarkdown\n");
}

TEST_F(ReleaseTest, WrongArgumentsChangeNothing)
{
    // Refused in turn: a date without its leading zeros, a day that February does not have, the
    // version that the newest row already has, an empty version, and --wait with the value x. The
    // cases share one project, so the check after each run shows which of them changed it.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"1.01", "--date", "2027/1/4"},
             {"1.01", "--date", "2027/02/30"},
             {"1.00"},
             {""},
             {"1.01", "--wait", "x"},
         }) {
        const CliRun result = run("release", arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments[0] << ": " << result.err;
        expectUnchanged();
    }
}

} // namespace
} // namespace pandolin

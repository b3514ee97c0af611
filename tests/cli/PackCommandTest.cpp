/*
 * Packs small scanned folders into zip archives and compares what other programs read from them
 * with lists of expected names. In the fixture, makeProject creates the files and then runs new,
 * scan and set, in that order, because pack works from the file tree that the scan saved. runTool
 * passes the finished archive to the outside programs and catches their output, which the line
 * helpers bring into a form that can be compared. The refusal test builds a fresh folder for each
 * case instead, as its cases change the folder between scan and pack. The outside programs must be
 * installed, or the comparisons fail.
 */
#include "CliRunner.h"
#include "TemporaryFolder.h"
#include "storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

// pack end to end through the built tool, its archives judged by the real
// unpackers: Info-ZIP's unzip, 7-Zip, libarchive's bsdtar and Python's
// zipfile.

namespace pandolin {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::shellQuoted;
using test::TemporaryFolder;

// What a shell command prints on standard output, and whether it exited 0.
struct ToolRun {
    bool succeeded;
    std::string out;
};

// Only standard output is caught; error messages go to the test's own. In a pipeline the exit
// status is that of the last command, and the locale set in front reaches only the first one.
ToolRun runTool(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(("LC_ALL=C.UTF-8 " + command).c_str(), "r");
    if (!pipe)
        return {false, {}};
    char buffer[4096];
    // Reads to the end before pclose, so that the command can write all its output and finish by
    // itself. Appending by count keeps zero bytes.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    // pclose gives the wait status, which is 0 only when the command ended normally with exit code
    // 0.
    return {::pclose(pipe) == 0, out};
}

// The final newline adds no empty element: "a\nb\n" gives a and b, and an empty text gives an
// empty list.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The lines that begin with prefix, without it.
std::vector<std::string> linesAfter(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> result;
    for (const std::string& line : lines(text)) {
        // With a start of 0, rfind can match only at the beginning of the line, so a prefix found
        // further on does not count.
        if (line.rfind(prefix, 0) == 0)
            result.push_back(line.substr(prefix.size()));
    }
    return result;
}

// 7-Zip lists a folder as "Tool", while the archive's own name for it is "Tool/". The list is
// taken by value, so the caller's expected names keep their slashes for the other tools.
std::vector<std::string> withoutTrailingSlashes(std::vector<std::string> names)
{
    for (std::string& name : names) {
        if (!name.empty() && name.back() == '/')
            name.pop_back();
    }
    return names;
}

// A set, because directory_iterator gives entries in no fixed order. It looks at one level only: a
// file that appears inside Tool does not show in the listing of the folder above.
std::set<std::string> folderListing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The names both forms hold: kanji, kana, half-width kana, a circled digit,
// spaces, and 表, whose second code page 932 byte is a backslash.
const std::vector<std::string> kCommonFiles = {
    "漢字.txt", "かな.txt", "ｶﾀｶﾅ.txt", "①②.txt", "a b  c.txt", "表示.txt", "sub/ゼロ 0.txt", "sub/深い/葉.txt",
};
// "テスト.txt" as code page 932 bytes, as an unpacker that does not convert
// names leaves it on Linux: no UTF-8.
const std::string kCp932OnlyName = "\x83\x65\x83\x58\x83\x67.txt";
// The same name in UTF-8, which is what the listings show once the code page 932 bytes are
// converted.
const std::string kCp932OnlyShown = "テスト.txt";
// é has no place in code page 932.
const std::string kUtf8OnlyName = "café.txt";

class PackCommandTest : public ::testing::Test {
protected:
    // A folder Tool of these files and an empty folder, scanned into a project
    // whose data name is tool100.zip.
    void makeProject(const std::vector<std::string>& files)
    {
        // Each file's content names the file, so a test can tell whose bytes it got. It also fixes
        // the size: "bytes of a.txt\n" is 15 bytes, the number that the dry run test expects.
        for (const std::string& file : files)
            temporary.file("Tool/" + file, "bytes of " + file + "\n");
        temporary.folder("Tool/空");
        ASSERT_EQ(run({"new", projectPath()}).exitCode, 0);
        ASSERT_EQ(run({"scan", projectPath(), toolPath()}).exitCode, 0);
        // Without -o the archive goes beside the project under the data name, which is why
        // archivePath() must end in this same name.
        ASSERT_EQ(run({"set", projectPath(), "data_name=tool100.zip", "name=Tool"}).exitCode, 0);
    }

    // Adds no project path, so the callers put projectPath() after the command themselves.
    CliRun run(const std::vector<std::string>& arguments) const { return test::runCli(temporary.path(), arguments); }

    CliRun pack(const std::vector<std::string>& options = {}) const
    {
        std::vector<std::string> arguments{"pack", projectPath(), "--no-profile"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return run(arguments);
    }

    std::string projectPath() const { return (temporary.path() / "tool.pdl").string(); }
    fs::path toolPath() const { return temporary.path() / "Tool"; }
    std::string archivePath() const { return (temporary.path() / "tool100.zip").string(); }

    // Every name the archive should list, in the tree's order: the scan's
    // order, folders with their entries after them, the ReadMe last.
    static std::vector<std::string> expectedNames(const std::vector<std::string>& scanOrder)
    {
        // The scanned folder is itself the first entry, and each name in scanOrder is relative to
        // it. Folders must come with their trailing slash, since that is how the archive marks
        // them.
        std::vector<std::string> names{"Tool/"};
        for (const std::string& name : scanOrder)
            names.push_back("Tool/" + name);
        names.push_back("Tool/ReadMe.txt");
        return names;
    }

    // GoogleTest builds a new fixture for each test, so no test sees the files or the archive of
    // another.
    TemporaryFolder temporary;
};

// The tree's order: by name ignoring case, as the scan lists it.
const std::vector<std::string> kUtf8Order = {
    "a b  c.txt", "café.txt", "sub/", "sub/ゼロ 0.txt", "sub/深い/", "sub/深い/葉.txt", "①②.txt",
    "かな.txt",   "漢字.txt", "空/",  "表示.txt",       "ｶﾀｶﾅ.txt",
};

TEST_F(PackCommandTest, Utf8NamesAreListedExactlyByEveryUnpacker)
{
    // Adds the name that only UTF-8 can hold; the code page 932 test adds its counterpart to the
    // same common files.
    std::vector<std::string> files = kCommonFiles;
    files.push_back(kUtf8OnlyName);
    makeProject(files);

    const CliRun packed = pack();

    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    EXPECT_EQ(lines(packed.out).back(), "done");
    const std::vector<std::string> expected = expectedNames(kUtf8Order);
    const std::string archive = shellQuoted(archivePath());
    EXPECT_EQ(lines(runTool("unzip -Z1 " + archive).out), expected) << "unzip";
    EXPECT_EQ(lines(runTool("bsdtar -tf " + archive).out), expected) << "bsdtar";
    // -slt prints each entry's fields on lines of their own, the name after "Path = ". -ba leaves
    // out the heading, whose own Path line would add the archive to the list.
    EXPECT_EQ(linesAfter(runTool("7z l -slt -ba " + archive).out, "Path = "), withoutTrailingSlashes(expected)) << "7z";
    EXPECT_EQ(lines(runTool("python3 -c 'import sys, zipfile\n"
                            "for name in zipfile.ZipFile(sys.argv[1]).namelist(): print(name)' " +
                            archive)
                        .out),
              expected)
        << "zipfile";
    // The language encoding flag on every name that is not ASCII, on no other.
    EXPECT_EQ(runTool("python3 -c 'import sys, zipfile\n"
                      "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                      "  assert bool(i.flag_bits & 0x800) == (not i.filename.isascii()), i.filename' " +
                      archive)
                  .succeeded,
              true);
    // A correct listing says nothing about the contents, so both tools also unpack every entry in
    // memory and check its CRC.
    EXPECT_TRUE(runTool("unzip -tq " + archive).succeeded);
    EXPECT_TRUE(runTool("7z t " + archive + " >/dev/null").succeeded);
}

TEST_F(PackCommandTest, Cp932NamesAreListedExactlyByEveryUnpackerThatReadsThem)
{
    std::vector<std::string> files = kCommonFiles;
    files.push_back(kCp932OnlyName);
    makeProject(files);

    const CliRun packed = pack({"--names", "cp932"});

    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    std::vector<std::string> order = kUtf8Order;
    // Relies on café.txt being second in kUtf8Order: a name added before it there would make this
    // remove the wrong one.
    order.erase(order.begin() + 1); // café.txt
    // Last: the scan reads bytes that are no UTF-8 as U+FFFD, after every other character.
    order.push_back(kCp932OnlyShown);
    const std::vector<std::string> expected = expectedNames(order);
    const std::string archive = shellQuoted(archivePath());
    // Debian's unzip has no -O: its listing is the names' own bytes.
    EXPECT_EQ(lines(runTool("unzip -Z1 " + archive + " | iconv -f CP932 -t UTF-8").out), expected) << "unzip";
    // No flag in the archive tells which code page its names use, so bsdtar has to be told.
    EXPECT_EQ(lines(runTool("bsdtar --options hdrcharset=CP932 -tf " + archive).out), expected) << "bsdtar";
    // metadata_encoding applies only to names without the UTF-8 flag. Should an entry carry the
    // flag, the assertion ends the script early and the shortened listing no longer matches.
    EXPECT_EQ(lines(runTool("python3 -c 'import sys, zipfile\n"
                            "z = zipfile.ZipFile(sys.argv[1], metadata_encoding=\"cp932\")\n"
                            "for i in z.infolist():\n"
                            "  assert not i.flag_bits & 0x800, i.filename\n"
                            "  print(i.filename)' " +
                            archive)
                        .out),
              expected)
        << "zipfile";
    // 7-Zip gives names without the flag as the bytes they are.
    EXPECT_EQ(linesAfter(runTool("7z l -slt -ba " + archive + " | iconv -f CP932 -t UTF-8").out, "Path = "),
              withoutTrailingSlashes(expected))
        << "7z";
    EXPECT_TRUE(runTool("unzip -tq " + archive).succeeded);
    EXPECT_TRUE(runTool("7z t " + archive + " >/dev/null").succeeded);
}

// Gives an empty string when the run printed no such line, and two empty strings are equal. The
// test of two runs therefore also compares the line with what sha256sum prints.
std::string shaLine(const CliRun& run)
{
    const auto found = linesAfter(run.out, "SHA-256: ");
    return found.empty() ? std::string() : found.front();
}

// SOURCE_DATE_EPOCH set for as long as it lives.
class SourceDateEpoch {
public:
    // Set in the test's own process, from where the child processes started during its life
    // inherit it.
    explicit SourceDateEpoch(const char* value) { ::setenv("SOURCE_DATE_EPOCH", value, 1); }
    // Runs as well when a failed ASSERT leaves the test early, so the variable does not reach
    // later tests. It removes the variable and does not bring back an earlier value.
    ~SourceDateEpoch() { ::unsetenv("SOURCE_DATE_EPOCH"); }
    // The destructor of a copy would unset the variable while the first object still needs it.
    SourceDateEpoch(const SourceDateEpoch&) = delete;
    SourceDateEpoch& operator=(const SourceDateEpoch&) = delete;
};

TEST_F(PackCommandTest, TwoRunsGiveOneSha256AndTheLineTellsTheArchivesOwn)
{
    makeProject(kCommonFiles);

    const CliRun first = pack();
    // Read before the second run, which writes to the same path.
    const std::string firstBytes = readFileBytes(archivePath());
    const CliRun second = pack();

    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(shaLine(first), shaLine(second));
    EXPECT_EQ(readFileBytes(archivePath()), firstBytes);
    // sha256sum prints the hash, two spaces, the path and a newline. The hash that pack reports
    // must therefore be that of the finished file on disk.
    EXPECT_EQ(runTool("sha256sum " + shellQuoted(archivePath())).out, shaLine(first) + "  " + archivePath() + "\n");
}

// The files are newer than the epoch value, so each entry's time is brought down to it. The script
// reads the time from the "UT" extra field: two bytes of id, two of size and one of flags come
// first, so the seconds are bytes 5 to 8, little-endian.
TEST_F(PackCommandTest, SourceDateEpochClampsTheTimesSoATouchedFileChangesNothing)
{
    makeProject(kCommonFiles);
    const SourceDateEpoch epoch("1700000000");

    const CliRun first = pack();
    // Gives one file a new time but the same bytes. Without the clamp its entry, and so the hash,
    // would change.
    fs::last_write_time(toolPath() / "漢字.txt", fs::file_time_type::clock::now());
    const CliRun second = pack();

    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(shaLine(first), shaLine(second));
    // Every entry's time is the epoch's (2023-11-14 22:13:20 UTC).
    EXPECT_TRUE(runTool("python3 -c 'import sys, zipfile, struct\n"
                        "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                        "  assert i.extra[:2] == b\"UT\" and struct.unpack(\"<I\", i.extra[5:9])[0] == 1700000000, "
                        "i.filename' " +
                        shellQuoted(archivePath()))
                    .succeeded);
}

TEST_F(PackCommandTest, ALinkIsPackedAsItsFileAndWhatTheTreeLeavesOutIsCounted)
{
    makeProject({"a.txt"});
    temporary.link("Tool/link.txt", "a.txt");
    // Scanned again so that link.txt gets into the file tree; what is added after this line is in
    // the folder only.
    ASSERT_EQ(run({"scan", projectPath(), toolPath().string()}).exitCode, 0);
    temporary.file("Tool/forgotten.txt");
    temporary.file("Tool/空/new.txt");
    // Removes new.txt together with its folder. The folder is made again because the tree lists
    // it, which leaves forgotten.txt as the only item to report.
    fs::remove_all(toolPath() / "空");
    temporary.folder("Tool/空");

    const CliRun packed = pack();

    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    EXPECT_NE(
        packed.out.find("1 items in the folder are not in the file tree and are not packed: Tool/forgotten.txt\n"),
        std::string::npos)
        << packed.out;
    // An entry stored as a link would hold the path "a.txt" as its content, so the file's own
    // bytes show that the link was followed.
    EXPECT_EQ(runTool("unzip -p " + shellQuoted(archivePath()) + " Tool/link.txt").out, "bytes of a.txt\n");
    EXPECT_EQ(runTool("unzip -Z1 " + shellQuoted(archivePath())).out,
              "Tool/\nTool/a.txt\nTool/link.txt\nTool/空/\nTool/ReadMe.txt\n");
    // pack also writes the ReadMe into the scanned folder, and the archive must hold the same
    // bytes.
    EXPECT_EQ(runTool("unzip -p " + shellQuoted(archivePath()) + " Tool/ReadMe.txt").out,
              readFileBytes(toolPath() / "ReadMe.txt"));
}

TEST_F(PackCommandTest, DryRunPrintsTheManifestAndWritesNothing)
{
    makeProject({"a.txt"});
    const std::set<std::string> before = folderListing(temporary.path());

    const CliRun dry = pack({"--dry-run"});

    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    // Sizes and the word "folder" are right-aligned in 12 columns, with two spaces before the
    // name.
    EXPECT_EQ(lines(dry.out).front(), "      folder  Tool/");
    EXPECT_EQ(lines(dry.out).at(1), "          15  Tool/a.txt");
    EXPECT_EQ(lines(dry.out).back(), "dry run: nothing was written; the archive would be " + archivePath());
    EXPECT_EQ(folderListing(temporary.path()), before);
    // Checked apart from the listing above, which does not look inside Tool.
    EXPECT_FALSE(fs::exists(toolPath() / "ReadMe.txt"));
}

TEST_F(PackCommandTest, TheProjectIsNeverPackedOver)
{
    makeProject({"a.txt"});
    const std::string before = readFileBytes(projectPath());

    const CliRun packed = pack({"-o", projectPath()});

    EXPECT_EQ(packed.exitCode, 1);
    EXPECT_NE(packed.err.find(projectPath()), std::string::npos) << packed.err;
    EXPECT_EQ(readFileBytes(projectPath()), before);
    // The refusal must come before the ReadMe is written, or a failed pack would still change the
    // folder.
    EXPECT_FALSE(fs::exists(toolPath() / "ReadMe.txt"));
}

// Each refusal names its item, exits 1 and leaves no archive: an old one
// stays as it was, and nothing new is left beside it.
TEST_F(PackCommandTest, EachRefusalNamesItsItemAndLeavesNoArchive)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;
        // Runs between scan and pack, so the saved tree describes a folder that no longer looks
        // like that.
        std::function<void(const TemporaryFolder&)> change; // after the scan
        std::vector<std::string> options;
        std::string named;
    };
    // Lies in the fixture's folder, not in the one each case creates, so a link to it leads out of
    // the scanned folder and still has a real target.
    const fs::path outside = temporary.file("outside.txt", "secret");
    // The pipe case scans p as a plain file and then replaces it. Opening a pipe that has no
    // writer would block, so pack has to look at the kind of the item before it reads. The last
    // two cases change nothing after the scan, since the names alone are the reason for the
    // refusal.
    const std::vector<Case> cases{
        {"a file gone",
         {"a.txt", "b.txt"},
         [](auto& t) { fs::remove(t.path() / "Tool/b.txt"); },
         {},
         "\"Tool/b.txt\" is in the file tree but not in the folder"},
        {"a file turned into a folder",
         {"a.txt", "b.txt"},
         [](auto& t) {
             fs::remove(t.path() / "Tool/b.txt");
             t.file("Tool/b.txt/inside.txt");
         },
         {},
         "\"Tool/b.txt\" is a folder of 1 entries now"},
        {"a folder turned into a file",
         {"a.txt", "d/c.txt"},
         [](auto& t) {
             fs::remove_all(t.path() / "Tool/d");
             t.file("Tool/d");
         },
         {},
         "\"Tool/d\" is a file now"},
        {"a link out of the folder",
         {"a.txt"},
         [](auto&) {},
         {},
         "\"Tool/out.txt\" is a link that leads out of the scanned folder"},
        {"a pipe",
         {"a.txt", "p"},
         [](auto& t) {
             fs::remove(t.path() / "Tool/p");
             ::mkfifo((t.path() / "Tool/p").c_str(), 0600);
         },
         {},
         "\"Tool/p\" is no file or folder"},
        {"a UTF-8 name in code page 932",
         {"a.txt", kUtf8OnlyName},
         [](auto&) {},
         {"--names", "cp932"},
         "the name of \"Tool/café.txt\" holds a character that code page 932 cannot hold"},
        {"a code page 932 name in UTF-8",
         {"a.txt", kCp932OnlyName},
         [](auto&) {},
         {},
         "the name of \"Tool/テスト.txt\" is no UTF-8 text"},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        TemporaryFolder folder;
        for (const std::string& file : refusal.files)
            folder.file("Tool/" + file, "x");
        // The link has to exist before the scan to get into the tree, so change would come too
        // late. The case is recognised by its text, which must stay the same here and in the
        // table.
        if (std::string(refusal.what) == "a link out of the folder")
            folder.link("Tool/out.txt", outside);
        const auto cli = [&](const std::vector<std::string>& arguments) {
            return test::runCli(folder.path(), arguments);
        };
        const std::string project = (folder.path() / "tool.pdl").string();
        ASSERT_EQ(cli({"new", project}).exitCode, 0);
        ASSERT_EQ(cli({"scan", project, (folder.path() / "Tool").string()}).exitCode, 0);
        ASSERT_EQ(cli({"set", project, "data_name=tool100.zip"}).exitCode, 0);
        refusal.change(folder);
        writeFileAtomically(folder.path() / "tool100.zip", "old archive");
        // Taken after the change and with the old archive in place, so any difference later comes
        // from pack, such as a temporary file left behind.
        const std::set<std::string> before = folderListing(folder.path());

        std::vector<std::string> arguments{"pack", project, "--no-profile"};
        arguments.insert(arguments.end(), refusal.options.begin(), refusal.options.end());
        const CliRun packed = cli(arguments);

        EXPECT_EQ(packed.exitCode, 1);
        EXPECT_NE(packed.err.find(refusal.named), std::string::npos) << packed.err;
        EXPECT_EQ(readFileBytes(folder.path() / "tool100.zip"), "old archive");
        EXPECT_EQ(folderListing(folder.path()), before);
    }
}

} // namespace
} // namespace pandolin

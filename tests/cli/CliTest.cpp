/*
 * Runs pandolin-cli as a separate process and checks its exit code, its two output streams and the
 * files it leaves. A test gets an empty folder of its own, puts projects, JSON or a profile there,
 * and calls run, which goes through test::runCli with the configuration kept under that folder.
 * Expected bytes come from the checked-in examples, from a second run with other options, or from
 * the library's own reader and writer. Some tests go below run: they add shell redirections, spawn
 * the tool to signal it in the middle of a write, or fork to set resource limits. Input and
 * profile must be on disk before the run that reads them.
 */
#include "CliRunner.h"
#include "EnvironmentVariable.h"
#include "TestBytes.h"
#include "FileCreationWatch.h"
#include "model/LayoutItems.h"
#include "readme/ReadMeGenerator.h"
#include "storage/AtomicFile.h"
#include "storage/DefaultsFile.h"
#include "storage/ProjectFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

// The examples are read where they lie and the tests write elsewhere, so a test that needs an
// output beside its project first saves a copy in its own folder.
const fs::path kSample = fs::path(PANDOLIN_EXAMPLES) / "sample.pdl";
const fs::path kSampleReadMe = fs::path(PANDOLIN_EXAMPLES) / "ReadMe.txt";
const fs::path kSampleCompatibleReadMe = fs::path(PANDOLIN_EXAMPLES) / "ReadMe-compatible.txt";
const fs::path kSampleMarkdown = fs::path(PANDOLIN_EXAMPLES) / "README.md";
// The sample's download address, which its checked-in ReadMes name.
const std::string kSampleUrl = "https://pandolin.example.jp/";

// The sample's ReadMe in the original program's bytes: what every ReadMe was
// before the clean text.
std::vector<std::string> compatibleReadMe(std::vector<std::string> more = {})
{
    // The address is always given because the checked-in compatible ReadMe ends in the closing
    // block, which an unset address would leave out.
    std::vector<std::string> arguments = {"readme", kSample.string(), "--compatible", "--download-url", kSampleUrl};
    arguments.insert(arguments.end(), more.begin(), more.end());
    // The ReadMe goes to standard output unless more names a file. The search is for the bare
    // element "-o", so a caller has to pass the option and its file as two elements.
    if (std::find(more.begin(), more.end(), "-o") == more.end())
        arguments.insert(arguments.end(), {"-o", "-"});
    return arguments;
}

using test::CliRun;

// The profile as the desktop program keeps it, in the configuration folder
// that runCli gives the tool.
void writeProfile(const fs::path& folder, const std::string& ini)
{
    // The folder has to be the one runCli gives the tool for the same test folder; a profile
    // written anywhere else would be ignored and the test would run on defaults.
    const fs::path profileFolder = test::cliConfigFolder(folder) / "Pandolin";
    // A test's folder starts out empty, so these have to be made first. A second call in one test
    // finds them there and replaces the profile.
    fs::create_directories(profileFolder);
    writeFileAtomically(profileFolder / "pandolin.ini", ini);
}

// Gives a test its own folder and the short forms of running the tool in it and naming a file in
// it. Projects, outputs and the tool's configuration all live below m_folder, so removing it is
// the whole clean-up.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders.
        m_folder = fs::temp_directory_path() / ("pandolin-cli-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process that ended before TearDown may have left a folder under the same id. Its old
        // outputs would break the tests that expect a file not to exist.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // For runs without redirections. Tests that need them call test::runCli with m_folder directly
    // and so keep the same configuration.
    CliRun run(const std::vector<std::string>& arguments) const { return test::runCli(m_folder, arguments); }

    // Joins the path and creates nothing, so it also serves for names that must not exist, such as
    // none.pdl or no/ReadMe.txt.
    fs::path file(const std::string& name) const { return m_folder / name; }

    fs::path m_folder;
};

TEST_F(CliTest, ReadMeOfTheSampleMatchesItsCheckedInReadMe)
{
    // No --no-profile is needed: the test's folder has no profile, so the defaults apply and the
    // address alone is added.
    const CliRun result = run({"readme", "-o", "-", kSample.string(), "--download-url", kSampleUrl});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, readFileBytes(kSampleReadMe)) << "run `cmake --build build --target update-examples`";
    EXPECT_EQ(result.err, "");
}

TEST_F(CliTest, CompatibleReadMeOfTheSampleMatchesItsCheckedInReadMe)
{
    const CliRun result = run(compatibleReadMe());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, readFileBytes(kSampleCompatibleReadMe))
        << "run `cmake --build build --target update-examples`";
    EXPECT_EQ(result.err, "");
}

TEST_F(CliTest, MarkdownOfTheSampleMatchesItsCheckedInReadMe)
{
    const CliRun result = run(
        {"readme", "-o", "-", "--no-profile", kSample.string(), "--format", "markdown", "--download-url", kSampleUrl});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, readFileBytes(kSampleMarkdown)) << "run `cmake --build build --target update-examples`";
}

// The compatible text's multi-line values end their lines in CR CR LF with
// CR LF; with LF every line ends in one LF.
TEST_F(CliTest, ShiftJisReadMeWithOneLineEndPerLine)
{
    const std::string asWritten = readFileBytes(kSampleCompatibleReadMe);
    // Makes sure the sample still has such line ends; without them the comparisons below would
    // pass without testing the doubled CR.
    ASSERT_NE(asWritten.find("\r\r\n"), std::string::npos);
    std::string lf;
    for (std::size_t i = 0; i < asWritten.size(); ++i) {
        // Drops the CRs of a line end and keeps the LF. "a\r\r\nb" loses its first CR by the
        // three-byte match and its second by the two-byte one, giving "a\nb". A CR that belongs to
        // no line end would stay and show up as a difference.
        if (asWritten.compare(i, 3, "\r\r\n") == 0 || asWritten.compare(i, 2, "\r\n") == 0)
            continue;
        lf += asWritten[i];
    }
    EXPECT_EQ(run(compatibleReadMe({"--no-profile", "--line-end", "lf"})).out, lf);
    // For the compatible text, asking for CR LF is the same as asking for nothing: the doubled CRs
    // stay, since they are part of the bytes it has to reproduce.
    EXPECT_EQ(run(compatibleReadMe({"--no-profile", "--line-end", "crlf"})).out, asWritten);
    EXPECT_EQ(run(compatibleReadMe({"--no-profile"})).out, asWritten);

    const std::string clean = readFileBytes(kSampleReadMe);
    EXPECT_EQ(clean.find("\r\r\n"), std::string::npos);
    std::string cleanLf = clean;
    // Removing every CR is enough here, because the clean text has just been shown to hold no CR
    // CR LF.
    std::erase(cleanLf, '\r');
    EXPECT_EQ(
        run({"readme", "-o", "-", "--no-profile", kSample.string(), "--download-url", kSampleUrl, "--line-end", "lf"})
            .out,
        cleanLf);
}

// The Parts' three quirks, in the sample: the clean ReadMe differs from the
// compatible one only there.
TEST_F(CliTest, CleanReadMeMendsTheCompatibleOnesQuirks)
{
    // A multi-line value's line ends in CR CR LF, a blank one is its indent
    // and CR CR LF: one CR LF, and nothing before it on a blank line.
    const std::string compatible = readFileBytes(kSampleCompatibleReadMe);
    // Built from the compatible file by undoing its quirks one by one, then compared with what the
    // tool writes, so any further difference between the two texts fails the test.
    std::string mended;
    std::size_t start = 0;
    // The search for CR LF meets the second CR of a CR CR LF, so the first one stays at the end of
    // the line and marks it. end gets its value in the condition, before the body or the step uses
    // it.
    for (std::size_t end; (end = compatible.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = compatible.substr(start, end - start);
        // "    \r\r\n" arrives here as four spaces and a CR: the CR is removed, the spaces that
        // remain are cleared, and CR LF is all that is written. A line that ended in plain CR LF
        // is copied unchanged, even if it is blank.
        if (line.ends_with('\r')) {
            line.pop_back();
            if (line.find_first_not_of(' ') == std::string::npos)
                line.clear();
        }
        mended += line + "\r\n";
    }
    // start is now behind the last line end. If it is also the end of the file, no unfinished last
    // line was lost by the loop.
    ASSERT_EQ(start, compatible.size());
    // 【著 作 権】: its first line carries the indent twice.
    const std::string copyrightHeading = "\x81\x79\x92\x98 \x8D\xEC \x8C\xA0\x81\x7A\r\n";
    // Searched in the mended text, where the heading's line already ends in a single CR LF as the
    // search text does.
    const auto copyright = mended.find(copyrightHeading);
    ASSERT_NE(copyright, std::string::npos);
    const auto firstLine = copyright + copyrightHeading.size();
    // Counts the spaces at the start of the line below the heading. They are the indent twice, so
    // the count must be even and half of them go: of eight, four would stay.
    const auto indent = mended.find_first_not_of(' ', firstLine) - firstLine;
    ASSERT_GT(indent, 0u);
    ASSERT_EQ(indent % 2, 0u);
    mended.erase(firstLine, indent / 2);
    // The compatible text keeps items without content, which the clean one leaves out by default.
    // --keep-empty-items takes that difference away so that the quirks alone are compared.
    EXPECT_EQ(run({"readme", "-o", "-", kSample.string(), "--download-url", kSampleUrl, "--keep-empty-items"}).out,
              mended);
}

// Without an address there is no closing block, unless it is switched on:
// then it has no download line. --no-closing-block leaves it out even with
// an address.
TEST_F(CliTest, ClosingBlockNeedsAnAddressOrTheSwitch)
{
    // 40 pairs make a rule of 80 characters, which stands above and below the block.
    std::string rule;
    for (int i = 0; i < 40; ++i)
        rule += "_/";
    const std::string credit = "\r\n" + rule + "\r\n" + std::string(kCreditLine) + "\r\n";
    const std::string download = std::string(kDownloadLead) + kSampleUrl + "\r\n";
    const std::string full = readFileBytes(kSampleReadMe);
    // The substr below subtracts this ending's length from the file's, so the ending has to be
    // there; otherwise body would be cut at the wrong place.
    ASSERT_TRUE(full.ends_with(credit + download + "\r\n" + rule + "\r\n"));
    const std::string body = full.substr(0, full.size() - (credit + download + "\r\n" + rule + "\r\n").size());

    // The fixed arguments go in front of the case's own, and --no-profile makes sure the address
    // and the switch come from the options alone.
    const auto readMe = [this](std::vector<std::string> options) {
        options.insert(options.begin(), {"readme", "-o", "-", "--no-profile", kSample.string()});
        const CliRun result = run(options);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    };
    EXPECT_EQ(readMe({}), body);
    EXPECT_EQ(readMe({"--closing-block"}), body + credit + "\r\n" + rule + "\r\n");
    EXPECT_EQ(readMe({"--download-url", kSampleUrl, "--no-closing-block"}), body);
    // An empty address counts as none: with the switch on, the block appears without its download
    // line.
    EXPECT_EQ(readMe({"--download-url", "", "--closing-block"}), body + credit + "\r\n" + rule + "\r\n");
}

TEST_F(CliTest, ReadMeToAFileWithAnotherDownloadAddress)
{
    const CliRun result =
        run({"readme", kSample.string(), "-o", file("ReadMe.txt").string(), "--download-url", "https://example.org/t"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // The expected text comes from calling the generator directly on the same project.
    // leaveOutEmptyItems is set by hand because the tool leaves such items out unless told to keep
    // them.
    const Project sample = readProjectFile(readFileBytes(kSample));
    EXPECT_EQ(readFileBytes(file("ReadMe.txt")),
              generateReadMe(sample, "https://example.org/t", {.leaveOutEmptyItems = true}));
}

// A profile value that Qt's own reader takes for a stored type (@Variant)
// with a crafted type name made Qt warn, quoting it, even with -q: the
// profile is read as text, so the value is a download address that the
// option's check leaves out with its note, and -q leaves out the note.
TEST_F(CliTest, AStoredTypeInTheProfileIsItsTextAndNoWarning)
{
    // The backslashes are doubled so that the escapes reach the profile as written and its reader
    // meets them there.
    const std::string crafted = "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\b\\x1b[31mEVIL)";
    // The same value goes to keys of several sections, so that readme and scan each meet it in
    // settings they may read.
    writeProfile(m_folder, "[ReadMe]\nDownloadUrl=" + crafted + "\nFormat=" + crafted +
                               "\n[Scan]\nMaxDepth=" + crafted + "\n[Window]\nState=" + crafted + "\n");
    // The quiet run comes first: no output on standard error, and a ReadMe equal to one made
    // without any profile, so none of the crafted values had an effect.
    const CliRun quiet = run({"readme", "-q", "-o", "-", kSample.string()});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, run({"readme", "-o", "-", "--no-profile", kSample.string()}).out);
    const CliRun told = run({"readme", "-o", "-", kSample.string()});
    EXPECT_EQ(told.err.find("QVariant"), std::string::npos) << told.err;
    EXPECT_EQ(told.err.find("EVIL"), std::string::npos) << told.err;
    EXPECT_NE(told.err.find("pandolin.ini holds U+0000"), std::string::npos) << told.err;
    // One line in all, although four keys hold the value: the note is about the download address.
    EXPECT_EQ(std::count(told.err.begin(), told.err.end(), '\n'), 1) << told.err;
    // scan changes the project it is given, so it gets a new one of its own; the crafted depth
    // limit must neither stop it nor bring out a warning.
    ASSERT_EQ(run({"new", file("scanned.pdl").string()}).exitCode, 0);
    const CliRun scan = run({"scan", "-q", file("scanned.pdl").string(), kSample.parent_path().string()});
    EXPECT_EQ(scan.exitCode, 0) << scan.err;
    EXPECT_EQ(scan.err, "");
}

// A download address in the profile holding what the option refuses is left
// out with a note, never written; -q leaves out the note.
TEST_F(CliTest, AProfilesBadDownloadAddressIsLeftOutWithANote)
{
    // Quoted in the profile, with escapes that its reader resolves. The note names the first
    // character that is refused, here U+001B, by its number and does not repeat the address.
    writeProfile(m_folder, "[ReadMe]\nDownloadUrl=\"https://evil.invalid/\\x1b]0;pwned\\x07\\nx\"\n");
    const CliRun result = run({"readme", "-o", "-", kSample.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, run({"readme", "-o", "-", "--no-profile", kSample.string()}).out);
    EXPECT_EQ(result.out.find("evil"), std::string::npos);
    EXPECT_NE(result.err.find("note: the download address in "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("pandolin.ini holds U+001B"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // --closing-block makes the block appear although the address was left out, so the place where
    // the address would stand is tested in both formats.
    for (const std::string format : {"text", "markdown"}) {
        const CliRun quiet = run({"readme", "-o", "-", kSample.string(), "-q", "--closing-block", "--format", format});
        EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
        EXPECT_EQ(quiet.err, "");
        EXPECT_EQ(quiet.out.find("evil"), std::string::npos) << format;
        EXPECT_EQ(quiet.out.find('\x1b'), std::string::npos) << format;
    }
    // With the option given, the profile's address is not used and there is nothing to tell about
    // it, so standard error stays empty without -q.
    const CliRun given = run({"readme", "-o", "-", kSample.string(), "--download-url", "https://ok.jp/"});
    EXPECT_EQ(given.err, "") << "the option's address stands in for the profile's";
}

TEST_F(CliTest, AReadMeTooLargeIsAnErrorAndTheOldFileStays)
{
    Project project = readProjectFile(readFileBytes(kSample));
    project.sequence.insert(-1, "51", "");
    project.layout.line1 = "=";
    // One line of 4294967295 characters would be just under 4 GiB, far beyond 256 MiB, while the
    // project file that asks for it stays small.
    project.layout.line1Count = 0xFFFFFFFF;
    writeFileAtomically(file("huge.pdl"), writeProjectFile(project));
    writeFileAtomically(file("ReadMe.txt"), "old");
    // Both encodings are tried because the size has to be limited in either of them.
    for (const std::string encoding : {"shift_jis", "utf-8"}) {
        const CliRun result =
            run({"readme", file("huge.pdl").string(), "-o", file("ReadMe.txt").string(), "--encoding", encoding});
        EXPECT_EQ(result.exitCode, 1) << encoding;
        EXPECT_NE(result.err.find("ReadMe.txt: the ReadMe would be larger than 256 MiB"), std::string::npos)
            << result.err;
    }
    // The ReadMe that was there is intact, so the error came before anything replaced it.
    EXPECT_EQ(readFileBytes(file("ReadMe.txt")), "old");
    // An output is written to a temporary file first. None may be left in the folder when the
    // ReadMe could not be completed.
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
}

// The address is UTF-8 text, as the terminal gives it, and comes out in the
// ReadMe's encoding.
TEST_F(CliTest, DownloadAddressIsConvertedLikeEveryOtherText)
{
    // This literal is UTF-8, as the argument has to be. The Shift-JIS ReadMe must hold the two
    // characters in its own bytes, two for each, where UTF-8 takes three.
    const std::string address = "http://例え.jp/";
    const CliRun shiftJis = run({"readme", "-o", "-", kSample.string(), "--download-url", address});
    const CliRun utf8 = run({"readme", "-o", "-", kSample.string(), "--download-url", address, "--encoding", "utf-8"});
    EXPECT_EQ(shiftJis.exitCode, 0) << shiftJis.err;
    EXPECT_NE(shiftJis.out.find("http://\x97\xE1\x82\xA6.jp/\r\n"), std::string::npos);
    EXPECT_EQ(utf8.exitCode, 0) << utf8.err;
    EXPECT_NE(utf8.out.find("DownLoadはこちらから、http://例え.jp/\r\n"), std::string::npos);
}

TEST_F(CliTest, ReadMeNamedShiftJisIsTheDefaultReadMe)
{
    const CliRun result = run(compatibleReadMe({"--encoding", "shift_jis"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, readFileBytes(kSampleCompatibleReadMe));
}

// The sample's multi-line values end their lines in CR CR LF in the
// Shift-JIS ReadMe: each run is one line end in UTF-8.
TEST_F(CliTest, ReadMeInUtf8WithByteOrderMarkAndLf)
{
    // -o is among the extra options, so the helper adds no second output.
    const CliRun result =
        run(compatibleReadMe({"-o", file("ReadMe.txt").string(), "--encoding=utf-8", "--bom", "--line-end", "lf"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string readMe = readFileBytes(file("ReadMe.txt"));
    const std::string shiftJis = readFileBytes(kSampleCompatibleReadMe);
    // Four bytes are compared: the mark's three and the first '=' of the text, which must follow
    // at once.
    EXPECT_EQ(readMe.substr(0, 4), "\xEF\xBB\xBF=");
    EXPECT_EQ(readMe.find('\r'), std::string::npos);
    // CR CR LF and CR LF each hold one LF, so equal counts show that no line was lost and that no
    // doubled CR turned into a blank line.
    EXPECT_EQ(std::count(readMe.begin(), readMe.end(), '\n'), std::count(shiftJis.begin(), shiftJis.end(), '\n'));
    // The listed lines have a line end on both sides and so must match whole, with the tree's
    // branches, the padding and the address in their converted form.
    for (const char* line : {"\n【名    称】 Pandolin ReadMe作成ツール\n", "\n    ├bin............実行ファイル\n",
                             "\n    │└pandolin-cli...コマンドライン版\n", "\n    └ReadMe.txt.....この説明書\n",
                             "\nDownLoadはこちらから、https://pandolin.example.jp/\n"})
        EXPECT_NE(readMe.find(line), std::string::npos) << line;
}

TEST_F(CliTest, ReadMeInUtf8HasCrLfAndNoMarkUnlessAsked)
{
    const CliRun withLf = run(compatibleReadMe({"--encoding", "utf-8", "--line-end", "lf"}));
    const CliRun plain = run(compatibleReadMe({"--encoding", "utf-8"}));
    const CliRun withCrLf = run(compatibleReadMe({"--encoding", "utf-8", "--line-end", "crlf"}));
    ASSERT_EQ(withLf.exitCode, 0) << withLf.err;
    // Each LF becomes one CR LF, so a doubled CR left over from the compatible text would make the
    // comparison fail, both for the default and for crlf by name.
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
    // Reading a project and writing it again must not alter a byte, even in parts that the tool
    // has no use for.
    EXPECT_EQ(readFileBytes(file("copy.pdl")), readFileBytes(kSample));
}

TEST_F(CliTest, ExportThenImportGivesTheSampleBackByteForByte)
{
    const CliRun exported = run({"export", kSample.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    // rfind with position 0 tries the start alone, so this is a test of the prefix: the format's
    // name and version come first.
    EXPECT_EQ(exported.out.rfind("{\n  \"format\": \"pandolin-project\",\n  \"version\": 1,\n", 0), 0u);
    EXPECT_NE(exported.out.find("\"author\": \"Pandolin 開発チーム\""), std::string::npos) << "readable UTF-8";

    ASSERT_EQ(run({"export", kSample.string(), "-o", file("sample.json").string()}).exitCode, 0);
    // The file and standard output must get the same JSON, with no line end or mark added on one
    // of the two ways.
    EXPECT_EQ(readFileBytes(file("sample.json")), exported.out);
    const CliRun imported = run({"import", file("sample.json").string(), "-o", file("sample.pdl").string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out + imported.err, "");
    // Compares the project files themselves, so anything the JSON text did not carry would show
    // here.
    EXPECT_EQ(readFileBytes(file("sample.pdl")), readFileBytes(kSample));
}

TEST_F(CliTest, BadFilesGiveOneLineNamingTheFileAndExitCode1)
{
    const std::string sample = readFileBytes(kSample);
    // Ends in the middle of the data, so the reader has to report the byte position where it ran
    // out.
    writeFileAtomically(file("cut.pdl"), sample.substr(0, 100));
    writeFileAtomically(file("empty.pdl"), "");
    // Serves twice: as an input that is no project, and as the output of commands that fail, whose
    // content must survive.
    writeFileAtomically(file("old.pdl"), "old content");
    writeFileAtomically(file("bad.json"), "{\n  \"version\": \"1\"\n}\n");
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0600), 0); // read, it would wait for a writer for ever
    ASSERT_EQ(run({"export", kSample.string(), "-o", file("good.json").string()}).exitCode, 0);

    // Each case gives the file that the one line of the error has to name and a part of the
    // reason. Where input and output are both given, named says which of the two is at fault.
    const struct {
        std::vector<std::string> arguments;
        std::string named;
        std::string reason;
    } cases[] = {
        {{"readme", "-o", "-", file("none.pdl").string()}, file("none.pdl").string(), "No such file or directory"},
        {{"readme", "-o", "-", file("cut.pdl").string()}, file("cut.pdl").string(), "at byte"},
        {{"readme", "-o", "-", file("empty.pdl").string()}, file("empty.pdl").string(), "empty"},
        {{"readme", "-o", "-", kSampleMarkdown.string()}, kSampleMarkdown.string(), ": not a Pandolin project file\n"},
        {{"convert", file("old.pdl").string(), file("x.pdl").string()},
         file("old.pdl").string(),
         ": not a Pandolin project file\n"},
        {{"readme", kSample.string(), "-o", file("no/ReadMe.txt").string()},
         file("no/ReadMe.txt").string(),
         "No such file or directory"},
        {{"convert", file("cut.pdl").string(), file("old.pdl").string()}, file("cut.pdl").string(), "at byte"},
        {{"convert", m_folder.string(), file("x.pdl").string()}, m_folder.string(), "Is a directory"},
        {{"export", file("none.pdl").string()}, file("none.pdl").string(), "No such file or directory"},
        {{"export", file("cut.pdl").string(), "-o", file("x.json").string()}, file("cut.pdl").string(), "at byte"},
        {{"export", kSample.string(), "-o", file("no/x.json").string()},
         file("no/x.json").string(),
         "No such file or directory"},
        {{"import", file("none.json").string(), "-o", file("x.pdl").string()},
         file("none.json").string(),
         "No such file or directory"},
        {{"import", file("bad.json").string(), "-o", file("old.pdl").string()},
         file("bad.json").string(),
         "line 2, column 14: \"version\" of the project must be a number, not a string"},
        {{"import", file("good.json").string(), "-o", file("no/x.pdl").string()},
         file("no/x.pdl").string(),
         "No such file or directory"},
        {{"readme", "-o", "-", file("fifo").string()}, file("fifo").string(), "not a plain file"},
        {{"export", file("fifo").string()}, file("fifo").string(), "not a plain file"},
        {{"import", file("fifo").string(), "-o", file("x.pdl").string()}, file("fifo").string(), "not a plain file"},
        {{"convert", "/dev/zero", file("x.pdl").string()}, "/dev/zero", "not a plain file"},
    };
    // Beyond the named file and the reason, the line count matters: a script that shows standard
    // error gets exactly one line, and standard output stays empty even when the ReadMe or JSON
    // was meant to go there.
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments[1];
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(readFileBytes(file("old.pdl")), "old content");
    // Outputs of failed commands must not appear, not even empty, and a missing output folder is
    // reported instead of created.
    EXPECT_FALSE(fs::exists(file("x.pdl")));
    EXPECT_FALSE(fs::exists(file("x.json")));
    EXPECT_FALSE(fs::exists(file("no")));
}

// The profile's format seeds nothing for a named file: its suffix, or the
// project's output of that name, says its format.
TEST_F(CliTest, ANamedFileIsWrittenInTheFormatOfItsSuffixWhateverTheProfileSays)
{
    // Markdown is the opposite of what ReadMe.txt and the name without a suffix must get, so a
    // profile that took effect would show.
    writeProfile(m_folder, "[ReadMe]\nFormat=markdown\n");
    const std::string text = run({"readme", "-o", "-", "--no-profile", kSample.string()}).out;
    const std::string markdown =
        run({"readme", "-o", "-", "--no-profile", kSample.string(), "--format", "markdown"}).out;
    // bytes refers to the two texts above, which outlive the table.
    const struct {
        const char* name;
        const std::string& bytes;
    } cases[] = {{"ReadMe.txt", text}, {"README.md", markdown}, {"notes.markdown", markdown}, {"ReadMe", text}};
    for (const auto& c : cases) {
        const CliRun result = run({"readme", kSample.string(), "-o", file(c.name).string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(readFileBytes(file(c.name)), c.bytes) << c.name;
    }
    // The order of precedence ends here: an explicit --format goes above the suffix, and the
    // suffix above the profile.
    EXPECT_EQ(run({"readme", kSample.string(), "-o", file("ReadMe.txt").string(), "--format", "markdown"}).exitCode, 0);
    EXPECT_EQ(readFileBytes(file("ReadMe.txt")), markdown) << "--format says the format of any name";
}

// Without -o every output of the project is written, beside the project
// file when its scanned folder is not here; a project from before outputs
// has the one its profile describes.
TEST_F(CliTest, WithoutAnOutputEveryOutputOfTheProjectIsWrittenAndNamed)
{
    Project project = readProjectFile(readFileBytes(kSample));
    // Saved as a copy in the test's folder because the outputs are written beside the project; run
    // on the sample itself, the command would write among the examples.
    writeFileAtomically(file("old.pdl"), writeProjectFile(project));
    writeProfile(m_folder, "[ReadMe]\nFormat=markdown\n");
    CliRun result = run({"readme", file("old.pdl").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The written path is told on standard error. Its name follows from the profile's format:
    // markdown gives README.md.
    EXPECT_EQ(result.err, "wrote " + file("README.md").string() + "\n");
    EXPECT_EQ(readFileBytes(file("README.md")),
              run({"readme", "-o", "-", "--no-profile", kSample.string(), "--format", "markdown"}).out);

    // Each of these describes one ReadMe, while a run without -o writes what the project itself
    // lists, so the combination is a usage error and not silently ignored.
    for (const char* option : {"--format=text", "--bom", "--compatible", "--no-closing-block"}) {
        result = run({"readme", file("old.pdl").string(), option});
        EXPECT_EQ(result.exitCode, 2) << option;
        EXPECT_NE(result.err.find("goes with -o FILE"), std::string::npos) << result.err;
    }
    // A project read from standard input with no -o is a usage error as well, and -q does not
    // change the exit code.
    EXPECT_EQ(test::runCli(m_folder, {"readme", "-", "-q"}, "<" + test::shellQuoted(file("old.pdl").string())).exitCode,
              2);
}

TEST_F(CliTest, ReadMeStartsFromTheProfileAndOptionsOverrideIt)
{
    // Leaves --no-profile to the caller, because most calls here are meant to read the profile.
    const auto readMe = [this](std::vector<std::string> options) {
        options.insert(options.begin(), {"readme", "-o", "-", kSample.string()});
        const CliRun result = run(options);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    };
    writeProfile(m_folder, "[ReadMe]\nDownloadUrl=https://example.org/p\nEncoding=utf-8\n"
                           "ByteOrderMark=true\nLineEnd=lf\n");

    // All four settings of the profile, compared with the same four given as options: equal texts
    // show that each was read and means the same.
    const std::string fromProfile = readMe({});
    EXPECT_EQ(fromProfile, readMe({"--no-profile", "--download-url", "https://example.org/p", "--encoding", "utf-8",
                                   "--bom", "--line-end", "lf"}));
    EXPECT_TRUE(fromProfile.starts_with("\xEF\xBB\xBF"));
    // Naming Shift-JIS over a UTF-8 profile gives the default text: the profile's byte-order mark
    // and LF do not carry over, and the option's address takes the place of the stored one.
    EXPECT_EQ(readMe({"--encoding", "shift_jis", "--download-url", "https://example.org/o"}),
              readMe({"--no-profile", "--download-url", "https://example.org/o"}));
    EXPECT_EQ(readMe({"--no-profile", "--download-url", kSampleUrl}), readFileBytes(kSampleReadMe));

    // Replaces the first profile, so the encoding, mark and line end from above no longer apply.
    writeProfile(m_folder, "[ReadMe]\nDownloadUrl=https://example.org/p\nCompatible=true\nClosingBlock=false\n"
                           "LeaveOutEmptyItems=false\n");
    // The stored address has no effect here because ClosingBlock=false leaves out the block that
    // would show it; the run to compare with has no address and so no block either.
    EXPECT_EQ(readMe({}), readMe({"--no-profile", "--compatible"}));
    // Two settings are overridden, the address and the switch, while Compatible=true still comes
    // from the profile.
    EXPECT_EQ(readMe({"--download-url", kSampleUrl, "--closing-block"}), readFileBytes(kSampleCompatibleReadMe));
}

// A profile written before the clean text: its Shift-JIS line end "as
// written" was the default it stored, and reads as the clean text.
TEST_F(CliTest, AnOlderProfileGivesTheCleanReadMe)
{
    writeProfile(m_folder, "[ReadMe]\nDownloadUrl=https://pandolin.example.jp/\nEncoding=shift_jis\n"
                           "ShiftJisLineEnd=\nClosingBlock=true\nFormat=text\n");
    const CliRun result = run({"readme", "-o", "-", kSample.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, readFileBytes(kSampleReadMe));
}

// Markdown takes the download address and the closing block choice; the
// profile's encoding, mark and line end are the text format's.
TEST_F(CliTest, MarkdownIsUtf8WithLfWhateverTheProfileSaysOfText)
{
    // The three text settings differ from what Markdown uses, so any of them leaking through would
    // show as a mark at the start or a CR in the text.
    writeProfile(m_folder, "[ReadMe]\nFormat=markdown\nEncoding=utf-8\nByteOrderMark=true\nLineEnd=crlf\n");
    const CliRun fromProfile = run({"readme", "-o", "-", kSample.string(), "--download-url", "https://example.org/m"});
    ASSERT_EQ(fromProfile.exitCode, 0) << fromProfile.err;
    EXPECT_TRUE(fromProfile.out.starts_with("# Pandolin")) << "no byte-order mark";
    EXPECT_EQ(fromProfile.out.find('\r'), std::string::npos);
    EXPECT_TRUE(fromProfile.out.ends_with("DownLoadはこちらから、<https://example.org/m>\n"));
    const CliRun withoutClosing = run({"readme", "-o", "-", kSample.string(), "--no-closing-block"});
    EXPECT_EQ(withoutClosing.out.find("Pandolinで作成"), std::string::npos);
    // The same profile with the text format does give the mark, which proves that the settings
    // above were valid and that Markdown passed them by.
    EXPECT_TRUE(run({"readme", "-o", "-", kSample.string(), "--format", "text"}).out.starts_with("\xEF\xBB\xBF"));
}

// A full disk, a full device and a closed standard output: on main these
// were exit code 0 with the output lost.
TEST_F(CliTest, AFailedWriteIsExitCode1WithOneLine)
{
    // options says where the output goes for the tool, redirections what the shell makes of
    // standard output. Writes to /dev/full fail with "No space left on device", and >&- starts the
    // tool with standard output closed.
    const struct {
        std::vector<std::string> options;
        std::string redirections;
        std::string reason;
    } cases[] = {
        {{}, ">/dev/full", "cannot write standard output: No space left on device"},
        {{"-o", "-"}, ">/dev/full", "cannot write standard output: No space left on device"},
        {{}, ">&-", "cannot write standard output: Bad file descriptor"},
        {{"-o", "/dev/full"}, "", "cannot write /dev/full: No space left on device"},
        {{"-o", "/dev/stdout"}, ">/dev/full", "cannot write /dev/stdout: No space left on device"},
    };
    for (const std::string command : {"readme", "export"}) {
        for (const auto& c : cases) {
            std::vector<std::string> arguments = {command, kSample.string()};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            // readme without -o writes the project's outputs, not standard output.
            if (command == "readme" && c.options.empty())
                arguments.insert(arguments.end(), {"-o", "-"});
            const CliRun result = test::runCli(m_folder, arguments, c.redirections);
            EXPECT_EQ(result.exitCode, 1) << command << ' ' << c.redirections;
            // The whole text is compared, so the reason must be the system's and the output must
            // be named as it was given: standard output or the path.
            EXPECT_EQ(result.err, "pandolin-cli: " + c.reason + "\n") << command << ' ' << c.redirections;
        }
    }
}

// As a shell redirection would: "-o /dev/stdout >>log" appends to the log.
TEST_F(CliTest, AnOutputNamingAnOpenDescriptorIsWrittenThroughIt)
{
    const std::string readMe = readFileBytes(kSampleCompatibleReadMe);
    writeFileAtomically(file("log.txt"), "earlier line\n");
    // Taken before the first run, so that the file's identity can be compared after the last.
    struct stat before {};
    ::stat(file("log.txt").c_str(), &before);
    std::string expected = "earlier line\n";
    // Three names for the same open descriptor. The shell opens the log for appending each time,
    // so each run must add one ReadMe behind what is there.
    for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        const CliRun result =
            test::runCli(m_folder, compatibleReadMe({"-o", name}), ">>" + test::shellQuoted(file("log.txt").string()));
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err;
        expected += readMe;
    }
    struct stat after {};
    ::stat(file("log.txt").c_str(), &after);
    EXPECT_EQ(readFileBytes(file("log.txt")), expected);
    // A write by way of a temporary file and a rename would give the log a new inode, and a
    // program still holding the old one would go on writing to a file without a name.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the log was replaced";
}

TEST_F(CliTest, DashIsStandardInputAndStandardOutput)
{
    const std::string sample = readFileBytes(kSample);
    const std::string fromSample = "<" + test::shellQuoted(kSample.string());
    const std::string json = run({"export", kSample.string()}).out;
    writeFileAtomically(file("sample.json"), json);

    // Each command reads what the shell opened for it, and the result must equal what the same
    // command gives with named files.
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        std::string expected;
    } cases[] = {
        {{"readme", "-", "-o", "-", "--compatible", "--download-url", kSampleUrl},
         fromSample,
         readFileBytes(kSampleCompatibleReadMe)},
        {{"export", "-"}, fromSample, json},
        {{"convert", "-", "-"}, fromSample, sample},
        {{"import", "-", "-o", "-"}, "<" + test::shellQuoted(file("sample.json").string()), sample},
    };
    for (const auto& c : cases) {
        const CliRun result = test::runCli(m_folder, c.arguments, c.input);
        EXPECT_EQ(result.exitCode, 0) << c.arguments[0] << ": " << result.err;
        EXPECT_EQ(result.out, c.expected) << c.arguments[0];
    }
    // Without a redirection the tool gets an empty standard input, so this ends at once, and the
    // error says "standard input" where it would name a file.
    const CliRun empty = run({"readme", "-o", "-", "-"});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "pandolin-cli: standard input: the file is empty, not a project file\n");
}

// Under its own name, through a link, through a hard link or another
// spelling: refused before anything is written.
TEST_F(CliTest, AReadMeOrExportNeverOverwritesItsProject)
{
    const std::string sample = readFileBytes(kSample);
    writeFileAtomically(file("p.pdl"), sample);
    fs::create_symlink(file("p.pdl"), file("link.pdl"));
    fs::create_hard_link(file("p.pdl"), file("hard.pdl"));
    // The folder has to exist for sub/../hard.pdl to lead to the hard link.
    fs::create_directory(file("sub"));
    // The link, the hard link and the detour differ as text from p.pdl, so comparing paths is not
    // enough. The error is expected to name the project as the command line gave it, not the file
    // it leads to.
    const struct {
        std::string command;
        fs::path project;
        fs::path output;
    } cases[] = {
        {"readme", file("p.pdl"), file("p.pdl")},           {"readme", file("link.pdl"), file("p.pdl")},
        {"readme", file("p.pdl"), file("sub/../hard.pdl")}, {"export", file("p.pdl"), file("p.pdl")},
        {"export", file("p.pdl"), file("link.pdl")},
    };
    for (const auto& c : cases) {
        const CliRun result = run({c.command, c.project.string(), "-o", c.output.string()});
        EXPECT_EQ(result.exitCode, 1) << c.command << ' ' << c.output;
        EXPECT_NE(result.err.find("is the project " + c.project.string() + " itself"), std::string::npos) << result.err;
    }
    EXPECT_EQ(readFileBytes(file("p.pdl")), sample);
    EXPECT_TRUE(fs::is_symlink(file("link.pdl")));
    fs::remove(file("hard.pdl"));
    // convert may write onto its own project, since what it writes is again a project. Here it
    // goes through the link and leaves the same bytes.
    EXPECT_EQ(run({"convert", file("p.pdl").string(), file("link.pdl").string()}).exitCode, 0);
    EXPECT_EQ(readFileBytes(file("p.pdl")), sample);
}

// Standard input or output that is the project's own file, by a shell's
// redirection, is refused as a name of it is, and the project stays; the
// same for import and its JSON text.
TEST_F(CliTest, AnInputReachedAsStandardInputOrOutputIsNeverOverwritten)
{
    const std::string sample = readFileBytes(kSample);
    writeFileAtomically(file("p.pdl"), sample);
    const std::string json = run({"export", kSample.string()}).out;
    writeFileAtomically(file("p.json"), json);
    const std::string p = file("p.pdl").string();
    const std::string j = file("p.json").string();
    // The redirections are 1<> and >> because neither empties the file when it is opened. A plain
    // > would cut the project to nothing in the shell, before the tool could refuse.
    const struct {
        std::vector<std::string> arguments;
        std::string redirections;
        std::string error;
    } cases[] = {
        {{"readme", "-", "-o", p}, "<" + test::shellQuoted(p), p + ": is the project standard input itself"},
        {{"export", "-", "-o", p}, "<" + test::shellQuoted(p), p + ": is the project standard input itself"},
        {{"readme", "-o", "-", p}, "1<>" + test::shellQuoted(p), "standard output: is the project " + p + " itself"},
        {{"export", p}, ">>" + test::shellQuoted(p), "standard output: is the project " + p + " itself"},
        {{"show", p, "name"}, "1<>" + test::shellQuoted(p), "standard output: is the project " + p + " itself"},
        {{"history", p, "list"}, ">>" + test::shellQuoted(p), "standard output: is the project " + p + " itself"},
        {{"show", p, "name"}, "1<>" + test::shellQuoted(p), "standard output: is the project " + p + " itself"},
        {{"history", p, "list"}, ">>" + test::shellQuoted(p), "standard output: is the project " + p + " itself"},
        {{"readme", "-", "-o", "-"},
         "<" + test::shellQuoted(p) + " 1<>" + test::shellQuoted(p),
         "standard output: is the project standard input itself"},
        {{"import", j, "-o", j}, "", j + ": is the JSON text " + j + " itself"},
        {{"import", "-", "-o", j}, "<" + test::shellQuoted(j), j + ": is the JSON text standard input itself"},
    };
    for (const auto& c : cases) {
        const CliRun result = test::runCli(m_folder, c.arguments, c.redirections);
        EXPECT_EQ(result.exitCode, 1) << c.arguments[0] << ' ' << c.redirections;
        EXPECT_EQ(result.err, "pandolin-cli: " + c.error + "; it is not overwritten (name another output file)\n");
    }
    EXPECT_EQ(readFileBytes(file("p.pdl")), sample);
    EXPECT_EQ(readFileBytes(file("p.json")), json);
    // A project may still be written in place from standard input.
    EXPECT_EQ(test::runCli(m_folder, {"convert", "-", p}, "<" + test::shellQuoted(p)).exitCode, 0);
    EXPECT_EQ(readFileBytes(file("p.pdl")), sample);
}

// The write of a large project file, started with every signal at its
// default, and the path of its temporary file once it appears in the
// output folder (nothing if none appears in time).
struct WriteUnderWay {
    // Callers check that it is above 0 before they signal it: kill with 0 would reach the test's
    // own process group.
    pid_t child = 0;
    std::optional<fs::path> temporary;
};

// Starts convert and returns while it is still writing. The caller has to signal the child and
// collect it with exitStatusOf.
WriteUnderWay startWrite(const fs::path& input, const fs::path& output)
{
    // The watch is set before the program starts; set afterwards, it could miss a temporary file
    // that appears at once.
    test::FileCreationWatch watch(output.parent_path());
    const std::string program = PANDOLIN_CLI;
    // posix_spawn takes pointers to non-const characters but does not change them. The list has to
    // end in a null pointer.
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("convert"),
                         const_cast<char*>(input.c_str()), const_cast<char*>(output.c_str()), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    // A signal that the test's parent ignores would stay ignored across the start of a new
    // program. Resetting them all makes the child behave the same however the tests are run.
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    WriteUnderWay write;
    if (::posix_spawn(&write.child, program.c_str(), nullptr, &attributes, arguments, environ) == 0)
        write.temporary = watch.next(30000);
    posix_spawnattr_destroy(&attributes);
    return write;
}

// Waits for the child and keeps its two kinds of end apart. Exit codes go up to 255, so an end by
// a signal is moved above 1000: exit code 143 comes back as 143, while a child killed by SIGTERM,
// signal 15, gives 1015.
int exitStatusOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

// Interrupts the write of a large project file the moment its temporary
// file appears, with each signal that ends the program: a closed terminal,
// a broken pipe, a timer, a user's signal.
TEST_F(CliTest, AWriteEndedByASignalLeavesNoTemporaryFileAndExitsWith128PlusTheSignal)
{
    Project large;
    // 64 MiB, so that the write takes long enough for the signal to arrive while the temporary
    // file is still there.
    large.notes = std::string(64 << 20, 'x');
    writeFileAtomically(file("large.pdl"), writeProjectFile(large));
    // A folder for the output alone, so that it must be empty once the temporary file is gone; the
    // large input lies outside it.
    fs::create_directory(file("out"));
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2}) {
        SCOPED_TRACE(strsignal(signal));
        const WriteUnderWay write = startWrite(file("large.pdl"), file("out/copy.pdl"));
        ASSERT_GT(write.child, 0);
        ::kill(write.child, signal);
        // The child is collected before the next assertion can leave the test, so none is left
        // behind running.
        const int status = exitStatusOf(write.child);
        ASSERT_TRUE(write.temporary) << "no temporary file was made";
        // The tool has to catch the signal, remove its file and then exit by itself, with 143 for
        // SIGTERM. Being killed outright would skip the removal and give 1015.
        EXPECT_EQ(status, 128 + signal) << "above 1000: ended by that signal less 1000";
        EXPECT_TRUE(fs::is_empty(file("out"))) << fs::directory_iterator(file("out"))->path();
    }
}

// The folder is renamed while its file is written: the temporary file goes
// with it, and is removed there.
TEST_F(CliTest, AWriteEndedByASignalLeavesNoTemporaryFileInAFolderRenamedMeanwhile)
{
    Project large;
    large.notes = std::string(64 << 20, 'x');
    writeFileAtomically(file("large.pdl"), writeProjectFile(large));
    fs::create_directory(file("out"));
    const WriteUnderWay write = startWrite(file("large.pdl"), file("out/copy.pdl"));
    ASSERT_GT(write.child, 0);
    // startWrite has returned, so the temporary file is already in the folder when it is renamed.
    // The new folder under the old name makes a removal by the old path look in the wrong place.
    fs::rename(file("out"), file("moved"));
    fs::create_directory(file("out"));
    ::kill(write.child, SIGHUP);
    const int status = exitStatusOf(write.child);
    ASSERT_TRUE(write.temporary) << "no temporary file was made";
    EXPECT_EQ(status, 128 + SIGHUP);
    EXPECT_TRUE(fs::is_empty(file("moved"))) << fs::directory_iterator(file("moved"))->path();
    // The write must not finish in the new folder either.
    EXPECT_TRUE(fs::is_empty(file("out")));
}

// Under a file size limit (ulimit -f) a write fails with EFBIG instead of
// ending the program by SIGXFSZ: one line names the file, the old file and
// its folder stay as they were.
TEST_F(CliTest, AFileTooLargeForTheSizeLimitIsAWriteError)
{
    Project large;
    // 4 MiB of notes against a limit of 1 MiB, so the write fails partway with some of the data
    // already in the temporary file.
    large.notes = std::string(4 << 20, 'x');
    writeFileAtomically(file("large.pdl"), writeProjectFile(large));
    fs::create_directory(file("out"));
    writeFileAtomically(file("out/copy.pdl"), "old");
    // The limit is set in a forked child and inherited by the tool it starts. The test process
    // stays without it, as a lowered hard limit could not simply be raised again.
    const pid_t child = ::fork();
    if (child == 0) {
        // Back to the default, which ends a program, so that an ignored signal inherited from the
        // test's parent does not hide whether the tool deals with it itself.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{1 << 20, 1 << 20};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const CliRun result = run({"convert", file("large.pdl").string(), file("out/copy.pdl").string()});
        // The child has no way to report through GoogleTest, so it encodes the result in its exit
        // code: 0 for both right, 2 for the right exit code with other text, 1 for another exit
        // code. _exit ends it without running the clean-up of the copied test process.
        const bool told =
            result.err == "pandolin-cli: cannot write " + file("out/copy.pdl").string() + ": File too large\n";
        ::_exit(result.exitCode == 1 && told ? 0 : result.exitCode == 1 ? 2 : 1);
    }
    EXPECT_EQ(exitStatusOf(child), 0) << "1: not exit code 1 (153: ended by SIGXFSZ); 2: not the one line";
    EXPECT_EQ(readFileBytes(file("out/copy.pdl")), "old");
    // One entry in the folder: the old file, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file("out")), fs::directory_iterator()), 1);
}

// A FIFO that no program reads would be waited on for ever (the test has a
// time limit); one with a reader gets the file as a redirection would.
TEST_F(CliTest, AnOutputFifoWithoutAReaderIsRefusedAtOnceAndOneWithAReaderIsWrittenThrough)
{
    const fs::path fifo = file("ReadMe.txt");
    // Without a reader, opening it for writing would normally block, which is why the refusal has
    // to come before the tool waits on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CliRun refused = run({"readme", kSample.string(), "-o", fifo.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err,
              "pandolin-cli: cannot write " + fifo.string() + ": a FIFO that no program reads; nothing is written\n");

    // Open for reading and writing, the FIFO has a reader at once; the
    // ReadMe is smaller than what the pipe holds.
    const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // O_NONBLOCK also serves the read below: if the tool wrote nothing, it fails at once and does
    // not wait.
    ASSERT_GE(reader, 0);
    const CliRun written = run({"readme", kSample.string(), "-o", fifo.string()});
    // 65536 bytes, more than the ReadMe needs. The tool has ended before the read, so all it wrote
    // is in the pipe and one read can take it.
    std::string got(1 << 16, '\0');
    const ssize_t size = ::read(reader, got.data(), got.size());
    ::close(reader);
    EXPECT_EQ(written.exitCode, 0) << written.err;
    // read gives -1 on failure. Raised to 0, it makes got empty and the comparison fails;
    // converted as it is, it would ask for a huge string.
    got.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    EXPECT_EQ(got, run({"readme", "-o", "-", "--no-profile", kSample.string()}).out);
}

// A FIFO or an oversized file as the profile: ignored with a note (none
// with -q), and the command runs as with no profile.
TEST_F(CliTest, AProfileThatIsNoPlainFileOrTooLargeIsIgnoredWithANote)
{
    // Spelled out here because writeProfile would write a plain file at this place, and the test
    // needs a FIFO.
    const fs::path profile = test::cliConfigFolder(m_folder) / "Pandolin" / "pandolin.ini";
    fs::create_directories(profile.parent_path());
    const std::string readMe = run({"readme", "-o", "-", "--no-profile", kSample.string()}).out;
    ASSERT_EQ(::mkfifo(profile.c_str(), 0600), 0);
    const CliRun fromFifo = run({"readme", "-o", "-", kSample.string()});
    EXPECT_EQ(fromFifo.exitCode, 0) << fromFifo.err;
    EXPECT_EQ(fromFifo.out, readMe);
    EXPECT_EQ(fromFifo.err, "note: " + profile.string() +
                                ": not a plain file (a pipe, socket or device), so it is not read; the profile is "
                                "ignored\n");
    fs::create_directory(file("folder"));
    // A second command that reads the profile, this time with -q: it has to finish without waiting
    // on the FIFO and without the note.
    const CliRun scanned = run({"scan", kSample.string(), file("folder").string(), "-o", file("p.pdl").string(), "-q"});
    EXPECT_EQ(scanned.exitCode, 0) << scanned.err;
    EXPECT_EQ(scanned.err, "");
    // Still a FIFO, so neither command replaced it with a file.
    EXPECT_EQ(fs::status(profile).type(), fs::file_type::fifo);

    fs::remove(profile);
    // Each comment line is 101 bytes, so 20000 of them are 2020000 bytes, well over 1 MiB. The
    // format stands at the very top: a reader that took just the first part would give Markdown,
    // and the test would notice.
    writeFileAtomically(profile,
                        "[ReadMe]\nFormat=markdown\n" + test::repeated(";" + std::string(99, 'x') + "\n", 20000));
    const CliRun fromLarge = run({"readme", "-o", "-", kSample.string()});
    EXPECT_EQ(fromLarge.exitCode, 0) << fromLarge.err;
    EXPECT_EQ(fromLarge.out, readMe);
    EXPECT_EQ(fromLarge.err, "note: " + profile.string() +
                                 ": the file is larger than 1 MiB, more than this program reads; the profile is "
                                 "ignored\n");
}

// A project of six million one-letter files is small, its JSON text more
// than six times larger: larger than the largest project file, and still
// read back by import, byte for byte.
TEST_F(CliTest, TheJsonOfAProjectLargerThanTheProjectLimitImports)
{
    Project many;
    for (int i = 0; i < 6'200'000; ++i)
        many.files.appendChild(FileTree::kNone, "a", "");
    const std::string bytes = writeProjectFile(many);
    writeFileAtomically(file("many.pdl"), bytes);
    const CliRun exported = run({"export", file("many.pdl").string(), "-o", file("many.json").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // Checks the premise: a smaller JSON text would be imported under the ordinary limit and prove
    // nothing.
    ASSERT_GT(fs::file_size(file("many.json")), kMaxInputFileBytes);
    const CliRun imported = run({"import", file("many.json").string(), "-o", file("back.pdl").string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    // Compared with == inside EXPECT_TRUE, so that a failure does not print both files, which are
    // many megabytes long.
    EXPECT_TRUE(readFileBytes(file("back.pdl")) == bytes);
}

// Each level of a tree widens every line below it: a deep tree's listing is
// what makes its ReadMe too large, and the error says so.
TEST_F(CliTest, AReadMeTooLargeForItsTreesDepthSaysSo)
{
    Project deep;
    // Without this entry in the sequence the tree would not be listed, and the ReadMe would stay
    // small however deep it is.
    deep.sequence.insert(-1, std::to_string(kItemFileComposition), "");
    FileTree::Index parent = FileTree::kNone;
    // Each folder is put into the one before, a single chain of 100000 levels. If a level adds one
    // column or more, the lines add up to about 100000 times 50000, five thousand million columns,
    // against a limit of 268435456 bytes.
    for (int level = 0; level < 100000; ++level)
        parent = deep.files.appendChild(parent, "d", "");
    writeFileAtomically(file("deep.pdl"), writeProjectFile(deep));
    const CliRun result = run({"readme", file("deep.pdl").string(), "-o", file("ReadMe.txt").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "pandolin-cli: " + file("ReadMe.txt").string() +
                              ": the ReadMe would be larger than 256 MiB; the file tree's listing makes it too "
                              "large: 100000 items, down to 100000 levels deep, each level widening every line "
                              "below it\n");
    EXPECT_FALSE(fs::exists(file("ReadMe.txt")));
}

// Under the address-space limit, reading a project with 100 MiB of notes
// and making its ReadMe cannot allocate what it needs; AddressSanitizer
// reserves more address space than that limit allows, so the test needs a
// build without it.
TEST_F(CliTest, RunningOutOfMemoryIsExitCode1NamingTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
#endif
    Project large;
    large.notes = std::string(100 << 20, 'x');
    writeFileAtomically(file("large.pdl"), writeProjectFile(large));
    const pid_t child = ::fork();
    if (child == 0) {
        // 160 MiB of address space for a tool that has to hold 100 MiB of notes: a second copy of
        // them no longer fits. The limit is set after the fork, so writing the large project in
        // the parent is not affected.
        const rlimit limit{160 << 20, 160 << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        const CliRun result = run({"readme", file("large.pdl").string(), "-o", file("ReadMe.txt").string()});
        ::_exit(result.exitCode == 1 && result.err == "pandolin-cli: not enough memory to run readme on " +
                                                          file("large.pdl").string() + " -o " +
                                                          file("ReadMe.txt").string() + "\n"
                    ? 0
                    : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child cannot report what the tool said, so on failure the message shows the standard
    // error that the run left in the test's folder.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFileBytes(file("stderr"));
    EXPECT_FALSE(fs::exists(file("ReadMe.txt")));
}

// The desktop program's defaults file, where runCli's configuration folder has it.
// The user's defaults file and configuration folder never reach the tool a
// test runs: a damaged defaults file and a profile asking for Markdown in
// the environment change nothing.
TEST_F(CliTest, TheToolRunsInTheTestsOwnEnvironment)
{
    writeFileAtomically(file("damaged.dat"), "\x05");
    // A folder apart from the one runCli uses, so that this profile can reach the tool through the
    // environment alone.
    writeProfile(file("user"), "[ReadMe]\nFormat=markdown\n");
    // If the tool inherited these two variables, new would meet the damaged file and report it,
    // and readme would give Markdown.
    const test::EnvironmentVariable defaults("PANDOLIN_DEFAULTS_FILE", file("damaged.dat").string());
    const test::EnvironmentVariable configuration("XDG_CONFIG_HOME", test::cliConfigFolder(file("user")).string());
    const CliRun created = run({"new", file("new.pdl").string()});
    const CliRun readMe = run({"readme", "-o", "-", kSample.string()});
    EXPECT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(created.err, "");
    EXPECT_EQ(readProjectFile(readFileBytes(file("new.pdl"))).layout.bracketLeft, "\x81\x79");
    EXPECT_EQ(readMe.out, run({"readme", "-o", "-", "--no-profile", kSample.string()}).out);
}

TEST_F(CliTest, NewWritesTheStarterLayoutWithoutADefaultsFile)
{
    const CliRun result = run({"new", file("new.pdl").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const Project project = readProjectFile(readFileBytes(file("new.pdl")));
    EXPECT_EQ(project.layout.bracketLeft, "\x81\x79"); // 【
    EXPECT_EQ(project.author.url, "http://");
    // The starter is no empty project: it has a layout with entries to show, while its history is
    // empty.
    EXPECT_FALSE(project.sequence.codes().empty());
    EXPECT_TRUE(project.history.empty());
}

// The starter's empty author details and form leave no blank lines behind
// and no "http://"; the compatible bytes keep every entry.
TEST_F(CliTest, TheReadMeOfANewProjectHasNoRunOfBlankLinesAndNoPlaceholderAddress)
{
    const std::string project = file("new.pdl").string();
    ASSERT_EQ(run({"new", project}).exitCode, 0);
    // The starter's items are mostly unfilled, so this is where leaving out empty items matters
    // most. The runs below differ from it by one option each.
    const CliRun clean = run({"readme", project, "-o", "-"});
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.out.find("http://"), std::string::npos) << clean.out;
    // Three line ends in a row are two blank lines. One blank line between sections is allowed,
    // and the next check makes sure that those were not removed as well.
    EXPECT_EQ(clean.out.find("\r\n\r\n\r\n"), std::string::npos) << clean.out;
    EXPECT_NE(clean.out.find("\r\n\r\n"), std::string::npos) << "the layout's own blank lines stay";
    const CliRun compatible = run({"readme", project, "--compatible", "-o", "-"});
    // The compatible text has to keep the placeholder and the headings of empty items, since its
    // bytes are fixed by what it reproduces.
    EXPECT_NE(compatible.out.find("http://"), std::string::npos);
    EXPECT_NE(compatible.out.find("\x90\xA7\x8D\xEC\x8E\xD2\x96\xBC"), std::string::npos) << "制作者名, empty";
    const CliRun kept = run({"readme", project, "--keep-empty-items", "-o", "-"});
    EXPECT_NE(kept.out.find("http://"), std::string::npos) << "kept, the item shows what it holds";
    const CliRun markdown = run({"readme", project, "--format", "markdown", "-o", "-"});
    EXPECT_EQ(markdown.out.find("http"), std::string::npos) << markdown.out;
}

TEST_F(CliTest, NewTakesTheDesktopProgramsDefaultsUnlessToldNotTo)
{
    DefaultsRecord record;
    record.author.authorName = "Someone";
    record.layoutPart.sequenceCodes = "1\n";
    // Written where runCli's configuration has the defaults file, so new finds it without being
    // told.
    writeFileAtomically(test::cliDefaultsFile(m_folder), writeDefaultsRecord(record));

    EXPECT_EQ(run({"new", file("own.pdl").string()}).exitCode, 0);
    EXPECT_EQ(readProjectFile(readFileBytes(file("own.pdl"))).author.authorName, "Someone");
    // For new, --no-profile switches off the defaults file as well: the author is empty again and
    // the layout is the starter's.
    EXPECT_EQ(run({"new", "--no-profile", file("starter.pdl").string()}).exitCode, 0);
    const Project starter = readProjectFile(readFileBytes(file("starter.pdl")));
    EXPECT_EQ(starter.author.authorName, "");
    EXPECT_EQ(starter.layout.bracketLeft, "\x81\x79");
}

TEST_F(CliTest, NewWithADamagedDefaultsFileTakesTheStarterAndSaysWhy)
{
    const fs::path defaults = test::cliDefaultsFile(m_folder);
    // Two literals, because a hexadecimal escape takes as many digits as follow, and a, b and c
    // are such digits. The file is a length of 5 with 3 bytes behind it, which is what the note
    // reports.
    writeFileAtomically(defaults, "\x05"
                                  "abc");
    const CliRun result = run({"new", file("new.pdl").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "note: " + defaults.string() +
                              ": not a valid defaults file: the length of the text of author field 1 (5 bytes) "
                              "exceeds the 3 bytes left in the file at byte 0; the starter layout was used\n");
    EXPECT_EQ(readProjectFile(readFileBytes(file("new.pdl"))).layout.bracketLeft, "\x81\x79");
    // -q silences the note, as it does for the profile's notes.
    EXPECT_EQ(run({"new", "-q", file("quiet.pdl").string()}).err, "");
}

TEST_F(CliTest, NewLeavesAnExistingFileAlone)
{
    // The content is no project, so the refusal must rest on the file's existence and not on what
    // it holds.
    writeFileAtomically(file("kept.pdl"), "mine");
    const CliRun result = run({"new", file("kept.pdl").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "pandolin-cli: " + file("kept.pdl").string() +
                              ": already exists; it is not overwritten (name a new file)\n");
    EXPECT_EQ(readFileBytes(file("kept.pdl")), "mine");
}

} // namespace
} // namespace pandolin

// pandolin-cli check: each finding on a clean sample changed in one place,
// and the clean sample itself reporting nothing.

#include "CaseName.h"
#include "ProjectCommandFixture.h"

#include <fstream>
#include <functional>

namespace pandolin {
namespace {

using test::CliRun;

// Replaces every match of from in place, by bytes and with no notion of where a two-byte character
// begins. An empty from would match at each position and the loop would not end, so callers pass
// at least one byte.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that contains from is not
    // replaced again: "aa" with "a" to "aa" goes to "aaa", searches on from 2, and ends as "aaaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class CheckCommandTest : public test::ProjectCommandFixture {
protected:
    // The sample with its one half-width word written in full-width kana.
    Project cleanSample() const
    {
        // The sample's half-width word has to go because the tests compare check's whole output:
        // left in, it would add its own kana finding to each expected text.
        Project clean = original();
        replaceAll(clean.usage, "\xCC\xA7\xB2\xD9", "\x83\x74\x83\x40\x83\x43\x83\x8B"); // ﾌｧｲﾙ -> ファイル
        return clean;
    }

    // Writes the project as p.pdl; check must leave it as it is.
    void useProject(const Project& project)
    {
        // The bytes kept in m_original are the very ones written to disk. A second call in one
        // test replaces both, as the test of more than a thousand findings does.
        m_original = writeProjectFile(project);
        // this-> is needed because the parameter hides the fixture's project(), which gives the
        // path.
        writeFileAtomically(this->project(), m_original);
    }
};

TEST_F(CheckCommandTest, ACleanSampleReportsNothing)
{
    useProject(cleanSample());
    // The first element names its type so that the list's type can be deduced; the bare braces
    // behind it convert to the same vector.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--width", "80"}, {"--format", "json"}, {"--quiet"}}) {
        const CliRun result = run("check", options);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // The size is tested first because the empty set and --quiet have no element 1. "80" has
        // one and is not "json".
        const bool json = options.size() == 2 && options[1] == "json";
        // Without findings the text format prints nothing at all, while JSON is still a complete
        // document with an empty array, so a script can parse it in both cases.
        EXPECT_EQ(result.out, json ? "{\n  \"findings\": []\n}\n" : "") << result.out;
        EXPECT_EQ(result.err, "");
    }
}

// One case of the suite: change alters the clean sample in memory, options go to check, and line
// is the one line expected, without its line end. name serves both the test's name and PrintTo.
struct Finding {
    const char* name;
    std::function<void(Project&)> change;
    std::vector<std::string> options;
    std::string line; // what check reports
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside Finding. Without it
// a failing case would be printed as the struct's raw bytes.
void PrintTo(const Finding& finding, std::ostream* out)
{
    *out << finding.name;
}

class CheckFindingTest : public CheckCommandTest, public ::testing::WithParamInterface<Finding> {};

TEST_P(CheckFindingTest, ReportsTheFindingOnALineOfItsOwnAndExitsWith1)
{
    Project project = cleanSample();
    // The change comes before useProject, since check reads the file and not this object.
    GetParam().change(project);
    useProject(project);
    const CliRun result = run("check", GetParam().options);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The whole output is compared, so a second finding caused by the same change fails the case
    // too.
    EXPECT_EQ(result.out, GetParam().line + "\n");
    // The case's own options stay in the quiet run: without --width 80 the wide line would not be
    // looked for, and exit code 1 would not come.
    std::vector<std::string> quietly = GetParam().options;
    quietly.push_back("--quiet");
    const CliRun quiet = run("check", quietly);
    EXPECT_EQ(quiet.exitCode, 1);
    EXPECT_EQ(quiet.out + quiet.err, "");
    // Called after both runs, so it covers the quiet one as well.
    expectUnchanged();
}

const std::string kOtherDecoders = "Shift_JIS decoders other than code page 932 ";

// Lines and list entries are counted from 1 in the reports: history.front() is history[1] and the
// comment set at index 1 is files[2]. A line number appears where the text has several lines, so
// "a\r\n" puts the next character on summary:2, while the one-line notes have none. The tab is
// expected on usage:6 because it is appended to the sample's usage, so editing that text moves the
// number. The 80 x's count as 82 columns: the measured line is wider than the field's text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckFindingTest,
    ::testing::Values(
        Finding{"NEC special character with its replacement",
                [](Project& p) { p.name = "\x87\x40 Tool"; },
                {},
                "name: \u2460 (U+2460) is an NEC special character: " + kOtherDecoders +
                    "refuse or change it; \"(1)\" reads the same everywhere"},
        Finding{"NEC special character on a line",
                [](Project& p) { p.summary = "a\r\n\x87\x8A"; },
                {},
                "summary:2: \u3231 (U+3231) is an NEC special character: " + kOtherDecoders +
                    "refuse or change it; \"(\u682A)\" reads the same everywhere"},
        Finding{"row 13's copy of a row 2 character",
                [](Project& p) { p.notes = "\x87\x90"; },
                {},
                "notes: \u2252 (U+2252) is an NEC special character: " + kOtherDecoders +
                    "refuse or change it; \"\u2252\" reads the same everywhere"},
        Finding{"IBM extension, a name left as it is",
                [](Project& p) { p.author.authorName = "\xFB\xFC\x8B\xB4"; },
                {},
                "author.author: \u9AD9 (U+9AD9) is an IBM extension: " + kOtherDecoders +
                    "refuse it, and uchardet takes the file for Latin-1"},
        Finding{"IBM extension as NEC selected it",
                [](Project& p) { p.author.copyright = "(C) \xED\x40"; },
                {},
                "author.copyright: \u7E8A (U+7E8A) is an IBM extension: " + kOtherDecoders +
                    "refuse it, and uchardet takes the file for Latin-1"},
        Finding{"IBM small roman numeral",
                [](Project& p) { p.history.front().text = "\xFA\x40"; },
                {},
                "history[1].text: \u2170 (U+2170) is an IBM extension: " + kOtherDecoders +
                    "refuse it, and uchardet takes the file for Latin-1; \"i\" reads the same everywhere"},
        Finding{"half-width kana",
                [](Project& p) { p.files.setComment(1, "\xB6\xDE\xD2\xDD"); },
                {},
                "files[2].comment: \"\uFF76\uFF9E\uFF92\uFF9D\" is half-width kana, which readers' tools show "
                "differently; \"\u30AC\u30E1\u30F3\" reads the same everywhere"},
        Finding{"placeholder address",
                [](Project& p) { p.author.url = "https://"; },
                {},
                "author.url: the layout shows it, but it is only \"https://\""},
        Finding{"empty item",
                [](Project& p) { p.dataName.clear(); },
                {},
                "data_name: the layout shows it, but it is empty"},
        Finding{"tab",
                [](Project& p) { p.usage += "\r\na\tb"; },
                {},
                "usage:6: holds a tab, which readers show at different widths"},
        Finding{"wide line",
                [](Project& p) { p.notes = "short\r\n" + std::string(80, 'x'); },
                {"--width", "80"},
                "notes:2: the line is 82 columns wide, wider than 80"}),
    [](const auto& info) { return test::caseName(info.param.name); });

// The JSON text is what a script reads: Python's own reader takes it.
TEST_F(CheckCommandTest, JsonFormatIsReadByPython)
{
    Project project = cleanSample();
    project.summary = "a\r\n\x87\x40";
    useProject(project);
    const CliRun result = run("check", {"--format", "json"});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const auto json = file("findings.json", result.out);
    const auto read = m_folder.path() / "read.txt";
    // The paths are passed as arguments and read from sys.argv, not pasted into the Python source,
    // so their characters need quoting for the shell alone. The source sits in single quotes and
    // therefore uses double quotes itself.
    const std::string command =
        "/usr/bin/python3 -c 'import json, sys; f = json.load(open(sys.argv[1]))[\"findings\"]"
        "[0]; print(f[\"field\"], f[\"line\"], f[\"kind\"], f[\"text\"], f[\"replacement\"])' " +
        test::shellQuoted(json.string()) + " >" + test::shellQuoted(read.string());
    // Asserted, because without a successful run there is no text in read.txt to compare.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFileBytes(read), "summary 2 nec-special-character \u2460 (1)\n");
}

// Tens of millions of findings would not fit in memory: past 1000 the rest
// are one count, in the text and in the JSON; a long kana run is quoted as
// its start.
TEST_F(CheckCommandTest, FindingsPastAThousandAreCountedAndALongRunIsQuotedAsItsStart)
{
    Project project = cleanSample();
    project.summary.clear();
    // These 1500 findings and the one kana run in usage make 1501. With 1000 listed, 501 are left
    // for the count, which is the number both formats must give.
    for (int i = 0; i < 1500; ++i)
        project.summary += "\x87\x40";
    project.usage = std::string(100, '\xB1');
    useProject(project);

    const CliRun text = run("check", {});
    const CliRun json = run("check", {"--format", "json"});

    EXPECT_EQ(text.exitCode, 1) << text.err;
    // 1000 findings and the count line behind them.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 1001);
    // The leading line end in the suffix makes sure that the count stands on a line of its own.
    EXPECT_TRUE(text.out.ends_with("\nand 501 more findings, not listed\n")) << text.out.substr(text.out.size() - 200);
    const auto read = m_folder.path() / "read.txt";
    // In JSON the count is one more element at the end of the array, told apart by its kind "more"
    // and its empty field.
    const std::string command =
        "/usr/bin/python3 -c 'import json, sys; f = json.load(open(sys.argv[1]))[\"findings\"]; "
        "print(len(f), f[-1][\"kind\"], f[-1][\"field\"] == \"\", f[-1][\"message\"])' " +
        test::shellQuoted(file("findings.json", json.out).string()) + " >" + test::shellQuoted(read.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFileBytes(read), "1001 more True and 501 more findings, not listed\n");

    // With the summary clean the kana run is the one finding left, so the output can be compared
    // as a whole.
    project.summary = "short";
    useProject(project);
    // The run of 100 is cut to 64 characters and an ellipsis, and its replacement is cut at the
    // same length.
    const auto repeated = [](const std::string& character) {
        std::string run;
        for (int i = 0; i < 64; ++i)
            run += character;
        return run + "…";
    };
    EXPECT_EQ(run("check", {}).out, "usage: \"" + repeated("ｱ") +
                                        "\" is half-width kana, which readers' tools show differently; \"" +
                                        repeated("ア") + "\" reads the same everywhere\n");
}

TEST_F(CheckCommandTest, BadWidthOrFormatIsAUsageError)
{
    // A number that is out of range, a word that is no number and an unknown format. Exit code 2
    // keeps these apart from 1, which means that check found something.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--width", "0"}, {"--width", "x"}, {"--format", "xml"}}) {
        const CliRun result = run("check", options);
        EXPECT_EQ(result.exitCode, 2) << options.back();
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
} // namespace pandolin

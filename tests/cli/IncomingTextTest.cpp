// What the user types or another tool decoded arrives in the project the
// same way on every path of the command-line tool: set, history, import and
// a scan's file names.

#include "CaseName.h"
#include "ProjectCommandFixture.h"

#include <algorithm>
#include <functional>

namespace pandolin {
namespace {

using test::CliRun;

// The JIS X 0208 variants as Linux and macOS tools give them, and the bytes
// of the code page's characters they stand for.
const std::string kVariants = "10\u301C11 \u2212 \u2014 \u2016 \u00A2 \u00A3 \u00AC \u00A5 \u203E \u00A6";
const std::string kVariantBytes = "10\x81\x60"
                                  "11 \x81\x7C \x81\x5C \x81\x61 \x81\x91 \x81\x92 \x81\xCA \x81\x8F \x81\x50 \xFA\x55";

// The using declarations make the fixture's protected members public. The lambdas in the parameter
// tables below are no members of the test class and get the fixture only as a reference, so they
// could not call run, saved or file otherwise.
class IncomingTextTest : public test::ProjectCommandFixture {
public:
    using ProjectCommandFixture::expectUnchanged;
    using ProjectCommandFixture::file;
    using ProjectCommandFixture::run;
    using ProjectCommandFixture::saved;
    const std::filesystem::path& folder() const { return m_folder.path(); }

    // The sample project as JSON text with its summary replaced by text.
    std::filesystem::path jsonWithSummary(const std::string& text)
    {
        // "-o -" sends the JSON to standard output, so the sample is edited in memory and the
        // project file stays as it is. The text goes between the quotes unescaped: a caller writes
        // a line end as the JSON escape \n, that is "\\n" in C++, and must not pass a bare quote.
        const CliRun exported = run("export", {"-o", "-"});
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        std::string json = exported.out;
        // This holds only while export writes the summary as an array of lines with exactly this
        // spacing. The first ']' after it is taken as the array's end, so no line of the sample's
        // summary may contain one. If the key is not found, replace throws std::out_of_range.
        const std::size_t start = json.find("\"summary\": [");
        const std::size_t end = json.find(']', start);
        json.replace(start, end + 1 - start, "\"summary\": \"" + text + "\"");
        return file("in.json", json);
    }

    Project imported(const std::filesystem::path& json)
    {
        // Calls runCli directly because run() would put p.pdl after the command, where import
        // expects the JSON file. The result goes to out.pdl, so the sample project is not
        // involved. One test calls this twice, so import must accept an out.pdl that is already
        // there.
        const CliRun result = test::runCli(m_folder.path(), {"import", json.string(), "-o", "out.pdl"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return readProjectFile(readFileBytes(m_folder.path() / "out.pdl"));
    }
};

struct VariantPath {
    const char* name;
    // A function instead of a list of arguments, because the paths differ in what they prepare and
    // in which field of the project they read back.
    std::function<std::string(IncomingTextTest&)> arrive; // the project text the path gave
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VariantPath. Without it a failing case would show the struct as raw bytes.
void PrintTo(const VariantPath& path, std::ostream* out)
{
    *out << path.name;
}

// WithParamInterface adds only the parameter, while the test base comes from IncomingTextTest.
// That way the plain TEST_F cases and the three parameterized suites can share one fixture.
class JisVariantPathTest : public IncomingTextTest, public ::testing::WithParamInterface<VariantPath> {};

TEST_P(JisVariantPathTest, VariantsArriveAsTheCodePagesCharacters)
{
    EXPECT_EQ(GetParam().arrive(*this), kVariantBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, JisVariantPathTest,
    ::testing::Values(VariantPath{"set",
                                  [](IncomingTextTest& t) {
                                      // The whole argument is one "field=value" string; the spaces
                                      // within kVariants belong to the value.
                                      const CliRun result = t.run("set", {"summary=" + kVariants});
                                      EXPECT_EQ(result.exitCode, 0) << result.err;
                                      return t.saved().summary;
                                  }},
                      VariantPath{"history",
                                  [](IncomingTextTest& t) {
                                      const CliRun result = t.run("history", {"add", "--version", "1", kVariants});
                                      EXPECT_EQ(result.exitCode, 0) << result.err;
                                      // Reads the first row, so this case depends on the added row
                                      // standing at the front of the history.
                                      return t.saved().history.front().text;
                                  }},
                      VariantPath{"import",
                                  [](IncomingTextTest& t) { return t.imported(t.jsonWithSummary(kVariants)).summary; }},
                      VariantPath{"scanned name",
                                  [](IncomingTextTest& t) {
                                      const auto folder = t.folder() / "tool";
                                      std::filesystem::create_directory(folder);
                                      t.file("tool/" + kVariants, "");
                                      const CliRun result = t.run("scan", {folder.string(), "--no-profile"});
                                      EXPECT_EQ(result.exitCode, 0) << result.err;
                                      const Project scanned = t.saved();
                                      // Row 0 is the scanned folder itself and row 1 its single
                                      // file. With any other number of rows the empty string is
                                      // returned, so the comparison in the test fails instead of
                                      // an index going out of range.
                                      return scanned.files.size() == 2 ? std::string(scanned.files.text(1))
                                                                       : std::string();
                                  }}),
    [](const auto& info) { return test::caseName(info.param.name); });

struct RefusedText {
    const char* name;
    // The first element is the command. The test sends the rest after p.pdl, so the project is not
    // listed here.
    std::vector<std::string> arguments; // a command and its arguments after the project
    int exitCode;
    std::string message;
};

void PrintTo(const RefusedText& refused, std::ostream* out)
{
    *out << refused.name;
}

class RefusedTextTest : public IncomingTextTest, public ::testing::WithParamInterface<RefusedText> {};

// The character, the field and the line are named, with the usual
// replacement where there is one, and nothing is written.
TEST_P(RefusedTextTest, NamesTheCharacterTheFieldAndTheLine)
{
    // Splits off the command, since run() inserts the project path between it and the other
    // arguments. The list must not be empty.
    std::vector<std::string> arguments(GetParam().arguments.begin() + 1, GetParam().arguments.end());
    const CliRun result = run(GetParam().arguments.front(), arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    // Compares the project byte for byte with the sample, so even a rewrite with equal fields but
    // other bytes would fail.
    expectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RefusedTextTest,
    ::testing::Values(
        RefusedText{"set with a usual replacement",
                    {"set", "name=Tool\u00A9"},
                    2,
                    "name: \u00A9 (U+00A9) is a character Shift-JIS (code page 932) cannot hold (write \"(C)\" "
                    "instead)"},
        RefusedText{"set on a line",
                    {"set", "notes=a\nb\n\nc\u2122"},
                    2,
                    "notes: \u2122 (U+2122) on line 4 is a character Shift-JIS (code page 932) cannot hold (write "
                    "\"TM\" instead)"},
        RefusedText{"set emoji",
                    {"set", "usage=\xF0\x9F\x90\xA7"},
                    2,
                    "usage: \xF0\x9F\x90\xA7 (U+1F427) is a character Shift-JIS (code page 932) cannot hold\n"},
        RefusedText{"history text on a line",
                    {"history", "add", "--version", "2", "fixed\r\u00AE"},
                    2,
                    "TEXT: \u00AE (U+00AE) on line 2 is a character Shift-JIS (code page 932) cannot hold (write "
                    "\"(R)\" instead)"}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST_F(IncomingTextTest, ImportNamesTheCharacterTheFieldAndTheLine)
{
    const auto json = jsonWithSummary("one\\n\\ntwo \\u00A9");
    const CliRun result = test::runCli(folder(), {"import", json.string(), "-o", "out.pdl"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("\"summary\" of the project holds the character \u00A9 (U+00A9) on line 3, which "
                              "Shift-JIS cannot hold (write \"(C)\" instead)"),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder() / "out.pdl"));
}

// The first ten names that lost characters, as the folder holds them, a
// line end as \n, then how many more.
TEST_F(IncomingTextTest, ScanNamesTheFirstTenFileNamesThatChangedThenACount)
{
    std::filesystem::create_directory(folder() / "tool");
    // Twelve names, 10 to 21, lose their last character before the extension. Two digits
    // throughout keep the order by name equal to the order by number. With the line end name below
    // that makes 13 changed names, while plain.txt must not be counted.
    for (int i = 10; i < 22; ++i)
        file("tool/" + std::to_string(i) + "\u00A9.txt", "");
    file("tool/line\nend", "");
    file("tool/plain.txt", "");
    const CliRun result = run("scan", {(folder() / "tool").string(), "--no-profile"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::string expected = "13 file names changed: '?' stands for characters that Shift-JIS cannot hold, \\n for a "
                           "line end:\n";
    // Only 10 to 19 are listed. 20, 21 and the name with the line end remain, which gives "and 3
    // more".
    for (int i = 10; i < 20; ++i)
        expected += "  " + std::to_string(i) + "\u00A9.txt\n";
    expected += "  and 3 more\n";
    EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
    const Project scanned = saved();
    // One row for the folder, 13 changed names and plain.txt make 15. Row 0 is the folder and rows
    // 1 to 12 the numbered files, so row 13 is the name with the line end, stored with a backslash
    // and an n in its place. The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(scanned.files.size(), 15u);
    EXPECT_EQ(scanned.files.text(13), "line\\nend");
}

// A multi-line value holds CR LF between its lines whatever line ends it
// came with; every line, the empty ones too, reaches every ReadMe format.
TEST_F(IncomingTextTest, LinesArriveWithCrLfAndEveryOneReachesEveryReadMeFormat)
{
    const std::string lines = "a\r\nb\r\n\r\nc";
    EXPECT_EQ(imported(jsonWithSummary("a\\nb\\n\\nc")).summary, lines);
    EXPECT_EQ(imported(jsonWithSummary("a\\rb\\r\\rc")).summary, lines);
    // Mixes all three line ends: CR after a, CR LF after b, then LF for the empty line. Counting
    // CR LF as two ends would give one empty line too many.
    const CliRun set = run("set", {"summary=a\rb\r\n\nc"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(saved().summary, lines);
    const CliRun history = run("history", {"add", "--version", "1", "a\rb\n\nc"});
    ASSERT_EQ(history.exitCode, 0) << history.err;
    EXPECT_EQ(saved().history.front().text, lines);

    // The empty list stands for the default output; each of the others changes one option. All
    // four runs read the summary that the set command above has saved.
    for (const std::vector<std::string>& format :
         {std::vector<std::string>{}, {"--encoding", "utf-8"}, {"--line-end", "lf"}, {"--format", "markdown"}}) {
        std::vector<std::string> arguments{"--no-profile", "-o", "-"};
        arguments.insert(arguments.end(), format.begin(), format.end());
        const CliRun readMe = run("readme", arguments);
        ASSERT_EQ(readMe.exitCode, 0) << readMe.err;
        // The summary's lines as the ReadMe shows them, without indent or a
        // hard break's marks.
        std::vector<std::string> shown;
        std::size_t start = 0;
        // Cuts at each LF and leaves any CR on the line for the trimming below, so one loop serves
        // both kinds of line end. Text after the last LF is not collected.
        for (std::size_t end; (end = readMe.out.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = readMe.out.substr(start, end - start);
            const auto first = line.find_first_not_of(" \r");
            const auto last = line.find_last_not_of(" \r\\");
            // For example, "  b\" followed by CR has its first and last kept character at index 2,
            // so substr(2, 1) gives "b". A line of spaces and CR alone has no first character and
            // becomes the empty string.
            shown.push_back(first == std::string::npos ? "" : line.substr(first, last + 1 - first));
        }
        const auto b = std::find(shown.begin(), shown.end(), "b");
        ASSERT_NE(b, shown.end()) << readMe.out;
        // Makes sure that two more lines follow b before they are read.
        ASSERT_GE(shown.end() - b, 3);
        EXPECT_EQ(*(b - 1), "a") << readMe.out;
        EXPECT_EQ(*(b + 1), "") << readMe.out;
        EXPECT_EQ(*(b + 2), "c") << readMe.out;
    }
}

struct OneLineCase {
    const char* name;
    // For import the second element is the JSON text itself, not a file name; the test writes it
    // to one.json first.
    std::vector<std::string> arguments; // a command and its arguments after the project
    int exitCode;
    std::string message;
};

void PrintTo(const OneLineCase& oneLine, std::ostream* out)
{
    *out << oneLine.name;
}

class OneLineTest : public IncomingTextTest, public ::testing::WithParamInterface<OneLineCase> {};

// A value of one line never holds a line end: refused, naming the field,
// and nothing is written.
TEST_P(OneLineTest, ALineEndIsRefusedNamingTheField)
{
    std::vector<std::string> arguments(GetParam().arguments.begin() + 1, GetParam().arguments.end());
    if (GetParam().arguments.front() == "import") {
        file("one.json", GetParam().arguments[1]);
        arguments = {"one.json", "-o", "out.pdl"};
    }
    // import takes no project, so it cannot go through run(). For its cases the check that counts
    // is the one for out.pdl at the end; for the others it is expectUnchanged.
    const CliRun result = GetParam().arguments.front() == "import"
                              ? test::runCli(folder(), {"import", "one.json", "-o", "out.pdl"})
                              : run(GetParam().arguments.front(), arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    expectUnchanged();
    EXPECT_FALSE(std::filesystem::exists(folder() / "out.pdl"));
}

// A line end is refused at the end of a value as well as inside it, as "1\r" and "x\n" show. With
// -e the argument holds a backslash and an n, which the tool decodes before it checks. In the raw
// JSON strings the reader decodes the escapes, and a list of two lines counts as a line end too.
// Rows and files are numbered from 1.
INSTANTIATE_TEST_SUITE_P(
    Fields, OneLineTest,
    ::testing::Values(
        OneLineCase{"set name", {"set", "name=a\nb"}, 2, "name: holds a line end, but it is one line"},
        OneLineCase{
            "set mail by CR", {"set", "author.mail=a\rb"}, 2, "author.mail: holds a line end, but it is one line"},
        OneLineCase{"set a layout text", {"set", "-e", "line1_text=-\\n-"}, 2, "line1_text: holds a line end"},
        OneLineCase{"history version", {"history", "add", "--version", "1\n2", "x"}, 2, "--version: holds a line end"},
        OneLineCase{
            "history date", {"history", "add", "--date", "1\r", "--version", "1", "x"}, 2, "--date: holds a line end"},
        OneLineCase{"import name",
                    {"import", R"({"format": "pandolin-project", "version": 1, "name": "a\nb"})"},
                    1,
                    "\"name\" of the project holds a line end, but it is one line"},
        OneLineCase{"import name as lines",
                    {"import", R"({"format": "pandolin-project", "version": 1, "data_name": ["a", "b"]})"},
                    1,
                    "\"data_name\" of the project holds a line end, but it is one line"},
        OneLineCase{
            "import history version",
            {"import",
             R"({"format": "pandolin-project", "version": 1, "history": [{"date": "", "version": "1\r", "text": ""}]})"},
            1,
            "\"version\" of history row 1 holds a line end"},
        OneLineCase{
            "import file name",
            {"import",
             R"({"format": "pandolin-project", "version": 1, "files": [{"level": 1, "name": "a\nb", "comment": ""}]})"},
            1,
            "\"name\" of file 1 holds a line end"},
        OneLineCase{
            "import file comment",
            {"import",
             R"({"format": "pandolin-project", "version": 1, "files": [{"level": 1, "comment": "x\n", "name": "a"}]})"},
            1,
            "\"comment\" of file 1 holds a line end"}),
    [](const auto& info) { return test::caseName(info.param.name); });

} // namespace
} // namespace pandolin

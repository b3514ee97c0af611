/*
 * Runs the history command's add, list and remove on a project file and checks the exit code, the
 * output and the rows left in the file. The add tests expect the fixture's original rows with one
 * more on top, while the list, remove and error tests first put rows of their own in the file,
 * which has to happen before the command runs. Expected rows are written as Shift_JIS bytes with
 * CR LF line breaks, but arguments and listed output are UTF-8, so the same text looks different
 * on the two sides.
 */
#include "CaseName.h"
#include "ProjectCommandFixture.h"

#include <ctime>

namespace pandolin {
namespace {

using test::CliRun;

// Today as the desktop program's history dialog proposes it.
std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time, not UTC: near midnight the two can give different days.
    localtime_r(&now, &local);
    // The date takes 10 characters and a terminating NUL, so 16 bytes are enough.
    char date[16];
    std::strftime(date, sizeof date, "%Y/%m/%d", &local);
    return date;
}

class HistoryTest : public test::ProjectCommandFixture {
protected:
    // The original rows with the row on top.
    std::vector<HistoryRow> withTopRow(const HistoryRow& row) const
    {
        std::vector<HistoryRow> rows = original().history;
        rows.insert(rows.begin(), row);
        return rows;
    }

    void useRows(std::vector<HistoryRow> rows)
    {
        Project project = original();
        project.history = std::move(rows);
        // The fixture's copy and the file get the same bytes, so a later comparison with the
        // original is against these rows, not the ones the fixture began with.
        m_original = writeProjectFile(project);
        // The local variable hides the fixture's project(), hence the this->.
        writeFileAtomically(this->project(), m_original);
    }
};

TEST_F(HistoryTest, AddPutsTheRowOnTopWithTodaysDate)
{
    // Midnight may pass while the command runs, so the day is taken on both sides of it and either
    // one is accepted.
    const std::string before = today();
    const CliRun result = run("history", {"add", "--version", "1.3", "直した"});
    const std::string after = today();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const std::vector<HistoryRow> history = saved().history;
    ASSERT_FALSE(history.empty());
    EXPECT_TRUE(history[0].date == before || history[0].date == after) << history[0].date;
    // The bytes are 直した in Shift_JIS. The date comes from the saved row itself, as the line above
    // has already checked it.
    EXPECT_EQ(history, withTopRow({history[0].date, "1.3", "\x92\xBC\x82\xB5\x82\xBD"}));
    // With the old rows put back, the comparison covers everything in the project but the history.
    Project rest = saved();
    rest.history = original().history;
    EXPECT_EQ(rest, original());
}

struct AddCase {
    const char* name;
    std::vector<std::string> arguments;
    HistoryRow row;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in place of the struct's
// bytes.
void PrintTo(const AddCase& addCase, std::ostream* out)
{
    *out << addCase.name;
}

class HistoryAddTest : public HistoryTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(HistoryAddTest, AddsTheRowAsGiven)
{
    // The file ends in a newline but the expected row does not: the last line break is dropped,
    // and the inner one becomes CR LF.
    file("text.txt", "first\nsecond\n");
    std::vector<std::string> arguments{"add", "--date", "2026/01/02"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CliRun result = run("history", arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(saved().history, withTopRow(GetParam().row));
}

// In "escapes" the command receives v\\2 and a\nb with literal backslashes, and -e turns them into
// v\2 and a CR LF break. An @ names a file only in the text, so the version @text.txt is kept as
// it is. After --, -q is text and no option.
INSTANTIATE_TEST_SUITE_P(
    Rows, HistoryAddTest,
    ::testing::Values(AddCase{"plain", {"--version", "1.3", "fixed"}, {"2026/01/02", "1.3", "fixed"}},
                      AddCase{"line break", {"--version", "2", "a\nb"}, {"2026/01/02", "2", "a\r\nb"}},
                      AddCase{"escapes", {"-e", "--version=v\\\\2", "a\\nb"}, {"2026/01/02", "v\\2", "a\r\nb"}},
                      AddCase{"from a file", {"--version", "3", "@text.txt"}, {"2026/01/02", "3", "first\r\nsecond"}},
                      AddCase{"version is no file", {"--version", "@text.txt", "x"}, {"2026/01/02", "@text.txt", "x"}},
                      AddCase{"text after --", {"--version", "4", "--", "-q"}, {"2026/01/02", "4", "-q"}},
                      AddCase{"empty version", {"--version", "", "x"}, {"2026/01/02", "", "x"}}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST_F(HistoryTest, ListWritesOneLinePerRowFromTheTop)
{
    useRows({{"2024/01/02", "1.0", "\x88\xEA\r\n\x93\xF1"}, {"", "v\\x", "tab\there"}, {"2023/12/31", "", ""}});
    const CliRun result = run("history", {"list"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "1\t2024/01/02\t1.0\t一\\n二\n"
                          "2\t\tv\\\\x\ttab\\there\n"
                          "3\t2023/12/31\t\t\n");
    expectUnchanged();
}

// An escape sequence or a lone CR in a row would command the terminal or
// overwrite the line: each is shown as \xNN.
TEST_F(HistoryTest, ListShowsEveryOtherControlCharacterAsItsCode)
{
    // The CR here has no LF after it, so it is shown as \x0d and not as the \n of a CR LF pair.
    useRows({{"\x1b]0;title\x07", "1\r2", "bell\x07"}});
    const CliRun result = run("history", {"list"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "1\t\\x1b]0;title\\x07\t1\\x0d2\tbell\\x07\n");
    expectUnchanged();
}

TEST_F(HistoryTest, ListOfNoRowsIsEmpty)
{
    useRows({});
    const CliRun result = run("history", {"list"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
}

TEST_F(HistoryTest, RemoveTakesTheRowListNumbers)
{
    const std::vector<HistoryRow> rows{{"1", "a", ""}, {"2", "b", ""}, {"3", "c", ""}};
    for (const auto& [number, left] : std::vector<std::pair<std::string, std::vector<HistoryRow>>>{
             {"1", {rows[1], rows[2]}}, {"2", {rows[0], rows[2]}}, {"3", {rows[0], rows[1]}}}) {
        // Each removal changes the file, so all three rows are written again before the next
        // number. Numbers count from 1: "2" takes rows[1].
        useRows(rows);
        const CliRun result = run("history", {"remove", number});
        ASSERT_EQ(result.exitCode, 0) << number << ": " << result.err;
        EXPECT_EQ(saved().history, left) << number;
    }
}

// The message need only occur somewhere in the error output.
struct BadHistory {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;
};

void PrintTo(const BadHistory& bad, std::ostream* out)
{
    *out << bad.name;
}

class BadHistoryTest : public HistoryTest, public ::testing::WithParamInterface<BadHistory> {};

TEST_P(BadHistoryTest, IsAnErrorAndChangesNothing)
{
    // With two rows, 3 is the first number past the end, and the expected message gives that
    // count.
    useRows({{"1", "a", ""}, {"2", "b", ""}});
    const CliRun result = run("history", GetParam().arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    expectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadHistoryTest,
    ::testing::Values(
        BadHistory{"text from a missing file", {"add", "--version", "1", "@missing.txt"}, 1, "missing.txt"},
        BadHistory{"remove past the end", {"remove", "3"}, 2, "there is no row 3: the history has 2 rows"}),
    [](const auto& info) { return test::caseName(info.param.name); });

} // namespace
} // namespace pandolin

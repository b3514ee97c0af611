// Several programs changing one project at the same time, through the built
// tool as release scripts run it: every run that exits 0 has its change in
// the final file, and a run that cannot have its way says so.
#include "CliRunner.h"
#include "TemporaryFolder.h"
#include "storage/FileDescriptor.h"
#include "storage/ProjectFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace pandolin {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::shellQuoted;

// Each test starts in a temporary folder of its own that holds one new project, P.pdl, so no test
// sees another's changes.
class SharedProjectTest : public ::testing::Test {
protected:
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and gtest does
    // not allow that in a constructor.
    SharedProjectTest() { EXPECT_EQ(run({"new", "--no-profile", project().string()}).exitCode, 0); }

    fs::path project() const { return m_folder.path() / "P.pdl"; }
    CliRun run(const std::vector<std::string>& arguments) const { return test::runCli(m_folder.path(), arguments); }

    // Starts each command line at once in the background, with the tool as
    // $CLI, waits for all of them under a time limit and gives each one's
    // exit code in order.
    std::vector<int> runAtOnce(const std::vector<std::string>& commandLines) const
    {
        // A failed cd ends the script with 99, which the check of the system() result reports;
        // going on would scatter the result files in another folder.
        std::string script = "cd " + shellQuoted(m_folder.path().string()) + " || exit 99\n";
        // Each command runs in a background subshell of its own and leaves its error text in err0,
        // err1 and so on, and its exit code in rc0, rc1 and so on. The code has to go through a
        // file because the wait below does not pass it on.
        for (std::size_t i = 0; i < commandLines.size(); ++i)
            script += "( " + commandLines[i] + " >/dev/null 2>err" + std::to_string(i) + "; echo $? >rc" +
                      std::to_string(i) + " ) &\n";
        // Without operands, wait gives 0 whatever the jobs gave, so the script's own status says
        // that the runs ended, not that they succeeded.
        script += "wait\n";
        // CLI stands before timeout as an environment assignment, so bash and its subshells
        // inherit it and the command lines can say "$CLI". When the limit of 240 seconds passes,
        // timeout exits with 124, so the result of system() is not 0.
        const std::string command = test::cliEnvironment(m_folder.path()) + "CLI=" + shellQuoted(PANDOLIN_CLI) +
                                    " timeout 240 bash -c " + shellQuoted(script);
        EXPECT_EQ(std::system(command.c_str()), 0) << "the runs did not end in time";
        std::vector<int> codes;
        for (std::size_t i = 0; i < commandLines.size(); ++i) {
            const fs::path rc = m_folder.path() / ("rc" + std::to_string(i));
            // A run that left no code file counts as -1, which no test takes for a success. stoi
            // stops at the line break that echo writes after the number.
            codes.push_back(fs::exists(rc) ? std::stoi(readFileBytes(rc)) : -1);
        }
        return codes;
    }

    // The number is the command's place in the last runAtOnce call. The next call writes over the
    // same files, so a message has to be read before that.
    std::string errorOf(std::size_t run) const
    {
        return readFileBytes(m_folder.path() / ("err" + std::to_string(run)));
    }

    // Reads the file anew at each call, so a test sees what the runs left on disk.
    Project saved() const { return readProjectFile(readFileBytes(project())); }

    test::TemporaryFolder m_folder;
};

std::size_t succeeded(const std::vector<int>& codes)
{
    return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), 0));
}

TEST_F(SharedProjectTest, EveryRowAddedAtOnceIsKept)
{
    constexpr int kRuns = 100;
    std::vector<std::string> lines;
    // Run 7 becomes "$CLI" history P.pdl add --version v7 'row 7'. The relative project name works
    // because the script has changed into the test's folder.
    for (int i = 0; i < kRuns; ++i)
        lines.push_back("\"$CLI\" history P.pdl add --version v" + std::to_string(i) + " 'row " + std::to_string(i) +
                        "'");
    const std::vector<int> codes = runAtOnce(lines);
    const Project project = saved();
    // Compared with the successes before all runs are required to succeed: 99 rows after 100 exit
    // codes of 0 mean a lost row, while 99 rows after 99 successes mean a run that said it failed.
    EXPECT_EQ(project.history.size(), succeeded(codes));
    EXPECT_EQ(succeeded(codes), static_cast<std::size_t>(kRuns)) << errorOf(0);
    for (int i = 0; i < kRuns; ++i) {
        // The row is looked for in the whole history, because the order in which the runs get
        // their turn is not fixed.
        const bool kept = std::any_of(project.history.begin(), project.history.end(),
                                      [&](const HistoryRow& row) { return row.version == "v" + std::to_string(i); });
        EXPECT_EQ(kept, codes[static_cast<std::size_t>(i)] == 0) << "run " << i << ": " << errorOf(i);
    }
}

TEST_F(SharedProjectTest, EverySetOfAnotherKeyAtOnceIsKept)
{
    // The keys all differ, so no run may replace another's value: a value missing at the end was
    // lost between runs and not overwritten on purpose.
    const std::vector<std::string> keys = {"data_name",
                                           "name",
                                           "registered_name",
                                           "date",
                                           "summary",
                                           "notes",
                                           "usage",
                                           "folder_path",
                                           "author.run_conditions",
                                           "author.disclaimer",
                                           "author.mail",
                                           "author.development_environment",
                                           "author.tested_on",
                                           "author.author",
                                           "author.reprint",
                                           "author.software_type",
                                           "author.url",
                                           "author.run_environment",
                                           "author.user_item1",
                                           "author.user_item2",
                                           "author.user_item3",
                                           "author.user_text1",
                                           "author.user_text2",
                                           "author.user_text3",
                                           "author.copyright",
                                           "bracket_left",
                                           "bracket_right",
                                           "line1_text",
                                           "line2_text"};
    std::vector<std::string> lines;
    // The value is x and the key, as in name=xname, so a value that ended up under another key
    // would be noticed too. Keys of letters, digits, dots and underscores need no quoting in the
    // shell.
    for (const std::string& key : keys)
        lines.push_back("\"$CLI\" set P.pdl " + key + "=x" + key);
    const std::vector<int> codes = runAtOnce(lines);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const CliRun shown = run({"show", project().string(), keys[i]});
        ASSERT_EQ(shown.exitCode, 0) << keys[i] << ": " << shown.err;
        // Both sides are truth values: the value is there exactly when its run exited with 0. This
        // catches a lost change behind a success as well as a change made by a run that reported
        // failure.
        EXPECT_EQ(shown.out == "x" + keys[i] + "\n", codes[i] == 0) << keys[i] << ": " << errorOf(i);
        EXPECT_EQ(codes[i], 0) << keys[i] << ": " << errorOf(i);
    }
}

TEST_F(SharedProjectTest, ASetAndAHistoryRowAtOnceAreBothKept)
{
    // Two runs may miss each other by luck, so the pair is started fifty times. Date and version
    // carry the round's number; what an earlier round left cannot pass for this round's change.
    for (int round = 0; round < 50; ++round) {
        const std::string date = "2024/01/" + std::to_string(round);
        const std::vector<int> codes =
            runAtOnce({"\"$CLI\" set P.pdl date=" + date,
                       "\"$CLI\" history P.pdl add --version r" + std::to_string(round) + " text"});
        const Project project = saved();
        EXPECT_EQ(project.date == date, codes[0] == 0) << "round " << round << ": " << errorOf(0);
        // The rows pile up over the rounds and the newest stands at the front. The test for empty
        // comes first because front() on an empty history is undefined.
        EXPECT_EQ(!project.history.empty() && project.history.front().version == "r" + std::to_string(round),
                  codes[1] == 0)
            << "round " << round << ": " << errorOf(1);
        // ASSERT ends the test at the first bad round, before the next one overwrites the error
        // files and builds on a damaged history.
        ASSERT_EQ(succeeded(codes), 2u) << "round " << round << ": " << errorOf(0) << errorOf(1);
    }
}

// Of many runs making the same new project at once, one makes it and every
// other one says that it is there.
TEST_F(SharedProjectTest, OneNewProjectOfManyAtOnce)
{
    // The fixture has already made P.pdl; left in place, it would make all twenty runs fail.
    fs::remove(project());
    const std::vector<int> codes = runAtOnce(std::vector<std::string>(20, "\"$CLI\" new --no-profile P.pdl"));
    EXPECT_EQ(succeeded(codes), 1u);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != 0) {
            EXPECT_NE(errorOf(i).find("already exists"), std::string::npos) << errorOf(i);
        }
    }
    // The file left behind must also be whole, not a mixture of what several runs wrote.
    EXPECT_NO_THROW(saved());
}

// The lock another program holds on the project (as flock(1) takes it):
// the change waits for it up to --wait and otherwise fails, naming the
// holder's kind of lock, and changes nothing.
class HeldLock {
public:
    // flock needs no write access, so reading is enough even for an exclusive lock. The lock
    // belongs to the open file, and O_CLOEXEC keeps the tool, started while the lock is held, from
    // inheriting it.
    HeldLock(const fs::path& path, int kind) : m_file(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        // Without LOCK_NB this call blocks until the lock is granted, so once the constructor is
        // done the lock is in place.
        EXPECT_EQ(flock(m_file.get(), kind), 0);
    }
    void release() { EXPECT_EQ(flock(m_file.get(), LOCK_UN), 0); }

private:
    FileDescriptor m_file;
};

TEST_F(SharedProjectTest, AHeldLockIsWaitedForAndThenNamed)
{
    const std::string before = readFileBytes(project());
    // A shared lock holds up a change just as an exclusive one does. Each round has its own
    // HeldLock, gone before the next round asks for the other kind; two at once would block each
    // other within this process.
    for (const auto& [kind, word] : {std::pair{LOCK_EX, "an exclusive lock"}, std::pair{LOCK_SH, "a shared lock"}}) {
        HeldLock held(project(), kind);
        const auto start = std::chrono::steady_clock::now();
        const CliRun result = run({"set", project().string(), "--wait", "1", "name=x"});
        // With --wait 1 the tool should take about a second; 900 ms leaves room for rounding and
        // still tells waiting from giving up at once.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(word), std::string::npos) << result.err;
        // The test process itself took the lock, so the holder named must be its own process id.
        EXPECT_NE(result.err.find("process " + std::to_string(getpid())), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(project().string()), std::string::npos) << result.err;
        EXPECT_EQ(readFileBytes(project()), before);
    }
}

TEST_F(SharedProjectTest, AChangeWaitsForTheLockAndIsThenMade)
{
    HeldLock held(project(), LOCK_EX);
    // The release comes from a second thread because run() blocks this one until the tool ends.
    // Half a second lets the tool meet the lock first, and --wait 60 is ample even on a slow
    // machine.
    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        held.release();
    });
    const CliRun result = run({"history", project().string(), "add", "--wait", "60", "--version", "1.0", "waited"});
    // Joined before the assertions: a failing ASSERT returns at once, and destroying a thread that
    // is still joinable ends the whole program.
    releaser.join();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(saved().history.size(), 1u);
    EXPECT_EQ(saved().history.front().text, "waited");
}

TEST_F(SharedProjectTest, WaitTakesSecondsFromZeroUp)
{
    // A negative number, a word, nothing at all and a number beyond the range of a double. All are
    // errors in the command line with exit code 2, unlike the 1 of a lock that was not freed in
    // time.
    for (const std::string wait : {"-1", "x", "", "1e9999"}) {
        const CliRun result = run({"set", project().string(), "--wait", wait, "name=x"});
        EXPECT_EQ(result.exitCode, 2) << wait;
        EXPECT_NE(result.err.find("--wait"), std::string::npos) << result.err;
    }
    // Zero is allowed and works here because nobody holds the lock; fractions of a second are
    // allowed too.
    EXPECT_EQ(run({"set", project().string(), "--wait", "0", "name=x"}).exitCode, 0);
    EXPECT_EQ(run({"set", project().string(), "--wait", "0.5", "name=y"}).exitCode, 0);
}

} // namespace
} // namespace pandolin

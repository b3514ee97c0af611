/*
 * Starts the tool with a chosen GLIBC_TUNABLES and checks which value it really runs with. The
 * tool is held in a read of its standard input by a pipe that stays open, and meanwhile its files
 * under /proc tell its system call, environment and name. waitsForItsInput() has to succeed before
 * tunables() and name() are read, as the process may not have settled earlier. Destroying the
 * object closes the pipe and so lets the tool end.
 */
#include "storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace pandolin {
namespace {

// The tool, reading its project from a pipe the test holds open, so that it
// waits where the test can look at it.
class WaitingCli {
public:
    explicit WaitingCli(const std::optional<std::string>& tunables)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            throw std::runtime_error("no pipe");
        m_writeEnd = pipeEnds[1];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
        // The child must not keep a write end of its own, or it would never see the end of its
        // input and the destructor would wait forever.
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The environment is built from nothing, so a GLIBC_TUNABLES set for the test run cannot
        // leak into the tool.
        std::vector<std::string> environment{"XDG_CONFIG_HOME=/nonexistent"};
        if (tunables)
            environment.push_back("GLIBC_TUNABLES=" + *tunables);
        // The pointers are collected only once the list is complete, since a later push_back could
        // move the strings they point into.
        std::vector<char*> variables;
        for (auto& variable : environment)
            variables.push_back(variable.data());
        variables.push_back(nullptr);
        std::string program = PANDOLIN_CLI;
        std::string command = "readme";
        std::string fromInput = "-";
        char* arguments[] = {program.data(), command.data(), fromInput.data(), nullptr};
        const int spawned = ::posix_spawn(&m_child, program.c_str(), &actions, nullptr, arguments, variables.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[0]);
        if (spawned != 0)
            throw std::runtime_error("cannot start " + program);
    }

    ~WaitingCli()
    {
        ::close(m_writeEnd);
        // The pipe is closed before this wait: the tool then reads the end of its input and can
        // finish. The other order would deadlock.
        int status = 0;
        ::waitpid(m_child, &status, 0);
    }

    // True once the tool waits in a read of its standard input.
    bool waitsForItsInput() const
    {
        // A tool that never reads makes the test fail after 30 seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            // The file holds the call's number and then its arguments. On x86-64 call 0 is read,
            // and 0x0 as its first argument is standard input. A process that is on the processor
            // shows the word running instead, which does not match.
            std::istringstream call(procFile("syscall"));
            std::string number, descriptor;
            call >> number >> descriptor;
            if (number == "0" && descriptor == "0x0")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The value of GLIBC_TUNABLES the running program started with. The C
    // library cuts the variable at each ':' in place as it reads it, so the
    // tunables are the pieces that follow.
    std::optional<std::string> tunables() const
    {
        std::istringstream environment(procFile("environ"));
        std::optional<std::string> value;
        // Entries end with a null byte. The pieces "GLIBC_TUNABLES=glibc.malloc.check=0" and
        // "glibc.malloc.hugetlb=1" are joined again to
        // "glibc.malloc.check=0:glibc.malloc.hugetlb=1", and the first entry that is no tunable
        // ends the value.
        for (std::string variable; std::getline(environment, variable, '\0');) {
            if (!value && variable.starts_with("GLIBC_TUNABLES="))
                value = variable.substr(variable.find('=') + 1);
            else if (value && variable.starts_with("glibc."))
                *value += ":" + variable;
            else if (value)
                break;
        }
        return value;
    }

    // The name process lists show.
    std::string name() const { return procFile("comm"); }

private:
    std::string procFile(const std::string& name) const
    {
        return readFileBytes("/proc/" + std::to_string(m_child) + "/" + name);
    }

    pid_t m_child = 0;
    int m_writeEnd = -1;
};

struct TunablesCase {
    std::optional<std::string> given;
    std::string runsWith;
};

TEST(HugePagesTest, TheToolRunsWithHugePagesForLargeBlocksUnlessTheUserChoseOtherwise)
{
    // An unset or empty variable gets the setting, other tunables are kept in front of it, and a
    // hugetlb value that is already there stays as it is, be it 0 or 2.
    const TunablesCase cases[] = {
        {std::nullopt, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=0", "glibc.malloc.check=0:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
        {"glibc.malloc.mmap_threshold=65536:glibc.malloc.hugetlb=2",
         "glibc.malloc.mmap_threshold=65536:glibc.malloc.hugetlb=2"},
    };
    for (const auto& c : cases) {
        const WaitingCli cli(c.given);
        // Stops here on failure, because the environment of a tool that is not yet waiting could
        // still be the one it was given.
        ASSERT_TRUE(cli.waitsForItsInput()) << c.runsWith;
        EXPECT_EQ(cli.tunables(), c.runsWith);
        // The kernel ends the name with a line break and cuts it at 15 characters, which leaves
        // these 12 whole.
        EXPECT_EQ(cli.name(), "pandolin-cli\n");
    }
}

} // namespace
} // namespace pandolin

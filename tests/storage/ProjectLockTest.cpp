// The lock on a project file and the last look before a write takes the
// file's place: what another program does between the read and the write.
#include "TemporaryFolder.h"
#include "storage/AtomicFile.h"
#include "storage/FileReader.h"
#include "storage/ProjectLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include <unistd.h>

namespace pandolin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks what ProjectLock and writeFileAtomically do when something else gets at the same file in
// between. The refusal tests hand refusal() a Replacing rule and a change to make in the middle of
// a write; the fault kind it gives back and the folder's contents afterwards show that the other
// program's work was kept. The remaining tests let two acquisitions of one file compete within
// this process, or try to lock where no plain file lies. The target does not exist until a test
// makes it.
class ProjectLockTest : public ::testing::Test {
protected:
    fs::path target() const { return m_folder.path() / "P.pdl"; }
    std::size_t filesInFolder() const
    {
        // Counts directory entries without following them, so a symbolic link or a leftover
        // temporary file counts as one.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_folder.path()), fs::directory_iterator()));
    }

    // Writes "new" to the target with the rule, after meanwhile ran halfway
    // through the write; gives the fault it was refused with.
    FileFault::Kind refusal(const Replacing& replacing, const std::function<void()>& meanwhile) const
    {
        try {
            writeFileAtomically(
                target(),
                [&](const ByteWrite& write) {
                    write("ne");
                    meanwhile();
                    write("w");
                },
                {}, replacing);
        } catch (const FileError& error) {
            // The fault must name the file the caller asked for, not a temporary one used on the
            // way.
            EXPECT_EQ(error.path(), target());
            return error.fault().kind;
        }
        // System is a kind that no caller here expects, so the caller's comparison fails along
        // with this message.
        ADD_FAILURE() << "the write was not refused";
        return FileFault::Kind::System;
    }

    test::TemporaryFolder m_folder;
};

TEST_F(ProjectLockTest, ALinkPutInThePlaceOfTheFileReadIsNotWrittenThrough)
{
    m_folder.file("P.pdl", "read");
    const fs::path victim = m_folder.file("victim.txt", "keep me");
    // The stamp describes the plain file as it was before the swap, so the link put there later
    // cannot match it.
    const auto lock = ProjectLock::acquire(target(), 0ms);
    ASSERT_TRUE(lock);
    const auto swapLink = [&] {
        fs::remove(target());
        fs::create_symlink(victim, target());
    };
    EXPECT_EQ(refusal(Replacing::onlyFile(lock->stamp()), swapLink), FileFault::Kind::ChangedMeanwhile);
    EXPECT_EQ(readFileBytes(victim), "keep me");
    EXPECT_TRUE(fs::is_symlink(target()));
    // The two entries are the link and victim.txt.
    EXPECT_EQ(filesInFolder(), 2u); // no temporary file left
}

TEST_F(ProjectLockTest, AFileChangedOrReplacedSinceItsReadIsNotReplaced)
{
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> changes = {
        {"written in place", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "x"; }},
        {"replaced", [](const fs::path& file) { writeFileAtomically(file, "other program"); }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        writeFileAtomically(target(), "read");
        const auto lock = ProjectLock::acquire(target(), 0ms);
        ASSERT_TRUE(lock);
        // Holds what the other program left: "readx" after the append, or no value after the
        // removal. Comparing with it later also proves that a refused write does not bring a
        // removed file back.
        std::optional<std::string> after;
        EXPECT_EQ(refusal(Replacing::onlyFile(lock->stamp()),
                          [&] {
                              change(target());
                              after = readFileIfExists(target());
                          }),
                  FileFault::Kind::ChangedMeanwhile);
        EXPECT_EQ(readFileIfExists(target()), after);
    }
    // Unchanged, the file read is replaced.
    writeFileAtomically(target(), "read");
    const auto lock = ProjectLock::acquire(target(), 0ms);
    ASSERT_TRUE(lock);
    EXPECT_NO_THROW(writeFileAtomically(target(), "new", Replacing::onlyFile(lock->stamp())));
    EXPECT_EQ(readFileBytes(target()), "new");
}

TEST_F(ProjectLockTest, AFileThatAppearsWhileANewOneIsWrittenStays)
{
    EXPECT_EQ(refusal(Replacing::noFile(), [&] { m_folder.file("P.pdl", "appeared"); }),
              FileFault::Kind::AlreadyExists);
    EXPECT_EQ(readFileBytes(target()), "appeared");
    EXPECT_EQ(filesInFolder(), 1u);
    // Here the file is already there before the write begins, and the rule refuses it just the
    // same.
    EXPECT_EQ(refusal(Replacing::noFile(), [] {}), FileFault::Kind::AlreadyExists);
    fs::remove(target());
    EXPECT_NO_THROW(writeFileAtomically(target(), "new", Replacing::noFile()));
    EXPECT_EQ(readFileBytes(target()), "new");
}

// A waiter for the lock of a file that its holder replaced locks the new
// file, and reads what the holder wrote.
TEST_F(ProjectLockTest, AWaiterLocksTheFileThatTheHolderPutInPlace)
{
    m_folder.file("P.pdl", "first");
    auto holder = ProjectLock::acquire(target(), 0ms);
    ASSERT_TRUE(holder);
    auto waiter = std::async(std::launch::async, [this] { return ProjectLock::acquire(target(), 20s); });
    // A timeout means the waiter is still blocked, so the holder's lock really keeps it out.
    EXPECT_EQ(waiter.wait_for(200ms), std::future_status::timeout);
    // The replacement must come before the holder lets go; the other way round, the waiter could
    // get the old file and read "first".
    const auto written = writeFileAtomically(target(), "second", Replacing::onlyFile(holder->stamp()));
    holder.reset();
    const auto locked = waiter.get();
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->stamp(), written);
    EXPECT_EQ(locked->read().view(), "second");
}

TEST_F(ProjectLockTest, ALockThatIsNotLetGoEndsTheWaitNamingItsKind)
{
    m_folder.file("P.pdl", "first");
    const auto holder = ProjectLock::acquire(target(), 0ms);
    ASSERT_TRUE(holder);
    // Taken before the second attempt, so that the check at the end proves the wait lasted its
    // full 300 ms and was not given up early.
    const auto start = std::chrono::steady_clock::now();
    try {
        ProjectLock::acquire(target(), 300ms);
        ADD_FAILURE() << "locked twice";
    } catch (const FileError& error) {
        EXPECT_EQ(error.fault().kind, FileFault::Kind::LockedExclusive);
        // Both locks belong to this process, so the holder reported is the test's own process id.
        EXPECT_EQ(error.fault().number, static_cast<std::uint64_t>(getpid()));
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
}

TEST_F(ProjectLockTest, NothingIsLockedWhereNoPlainFileIs)
{
    // A missing file and a folder both give an empty result rather than a FileError, which would
    // fail the test.
    EXPECT_FALSE(ProjectLock::acquire(target(), 0ms));
    fs::create_directory(target());
    EXPECT_FALSE(ProjectLock::acquire(target(), 0ms));
}

} // namespace
} // namespace pandolin

/*
 * Checks on a real file system that writeFileAtomically either replaces a file completely or
 * leaves the old one, with a FileError that gives the reason. Each test gets a fresh folder, and
 * counting its entries afterwards shows whether a temporary file was left behind. Conditions that
 * would disturb the test process or depend on its user are set up apart: the size limit in a
 * forked child, the read-only folder through holdsWithoutRoot. The last test covers the reading
 * functions.
 */
#include "WithoutRoot.h"
#include "storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart, and the test's name
        // keeps the tests of one program apart.
        m_folder = fs::temp_directory_path() / ("pandolin-atomic-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are used again, so an earlier run that was cut short may have left a folder
        // of this name.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        // Gives the owner every right back first, since a folder without write permission could
        // not be emptied.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }

    std::size_t filesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }

    fs::path m_folder;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles)
{
    const fs::path file = m_folder / "ReadMe.txt";
    // The length is given because a plain literal would end at the zero byte: 5 letters, the zero
    // and 8 more characters make 14.
    writeFileAtomically(file, std::string("first\0with nul", 14));
    EXPECT_EQ(readFileBytes(file), std::string("first\0with nul", 14));
    writeFileAtomically(file, "second");
    EXPECT_EQ(readFileBytes(file), "second");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndNamesTheReason)
{
    const fs::path file = m_folder / "project.pdl";
    writeFileAtomically(file, "old");
    // Renaming over a file needs write permission on its folder, not on the file, so the system
    // alone would let the replacement through. The refusal has to come from looking at the file
    // itself.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    try {
        writeFileAtomically(file, "new");
        FAIL() << "a read-only file was replaced";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), file);
        EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
    }
    EXPECT_EQ(readFileBytes(file), "old");
    EXPECT_EQ(filesInFolder(), 1u);
}

// A write that fails part-way, as on a full disk: in a child process whose
// file size limit lets only the first bytes through.
TEST_F(AtomicFileTest, AWriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const fs::path file = m_folder / "project.pdl";
    writeFileAtomically(file, "old");
    const pid_t child = fork();
    if (child == 0) {
        // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error that can be reported.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            writeFileAtomically(file, std::string(100'000, 'x'));
        } catch (const FileError& error) {
            // _exit leaves without running TearDown or flushing copied buffers. The folder belongs
            // to the parent as well, which still has to look into it.
            _exit(error.path() == file && std::string(error.what()).find("too large") != std::string::npos ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    // Waits for the child to end before the folder is checked, so that the parent does not count a
    // file still being written.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write was reported as done; 2: the error did not say why";
    EXPECT_EQ(readFileBytes(file), "old");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AFullDeviceIsWrittenIntoAndItsErrorReported)
{
    try {
        writeFileAtomically("/dev/full", "bytes");
        FAIL() << "writing to a full device was reported as done";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    // Renaming a finished file over the device would have put a regular file in its place.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(AtomicFileTest, ALinkStaysALinkToTheNewFile)
{
    const fs::path file = m_folder / "real.txt";
    const fs::path link = m_folder / "link.txt";
    writeFileAtomically(file, "old");
    fs::create_symlink(file, link);
    writeFileAtomically(link, "new");
    // Renaming onto the path as given would replace the link and leave real.txt with the old text,
    // so both are checked.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFileBytes(file), "new");
}

// Makes its own folder, as it may run as another user than the fixture's.
bool readOnlyFolderKeepsItsFile()
{
    // An array and not a pointer to a literal, because mkdtemp writes the name it chose over the
    // X's.
    char name[] = "/tmp/pandolin-read-only-XXXXXX";
    if (!mkdtemp(name))
        return false;
    const fs::path folder = name;
    writeFileAtomically(folder / "ReadMe.txt", "old");
    // Reading and listing stay possible, so the checks below can look inside, but no file can be
    // created or renamed there. Root is not held back by these bits.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    bool held = false;
    try {
        writeFileAtomically(folder / "ReadMe.txt", "new");
        std::cerr << "writing into a read-only folder was reported as done\n";
    } catch (const FileError& error) {
        held = std::string(error.what()).find("Permission denied") != std::string::npos;
        if (!held)
            std::cerr << error.what() << '\n';
    }
    // The order matters: held stays false if the write went through or failed for another reason,
    // and && then skips the rest. The single entry shows that no temporary file remains.
    held = held && readFileBytes(folder / "ReadMe.txt") == "old" &&
           std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == 1;
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
    return held;
}

TEST_F(AtomicFileTest, AReadOnlyFolderKeepsItsFile)
{
    EXPECT_TRUE(test::holdsWithoutRoot(readOnlyFolderKeepsItsFile));
}

TEST_F(AtomicFileTest, MissingFolderIsReportedWithTheSystemReason)
{
    const fs::path file = m_folder / "missing" / "ReadMe.txt";
    try {
        writeFileAtomically(file, "x");
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The error names the file that was asked for, not the folder that is missing.
        EXPECT_EQ(error.path(), file);
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos) << error.what();
    }
}

TEST_F(AtomicFileTest, ReadingTellsAMissingFileFromAnUnreadableOne)
{
    // Only a missing file gives an empty result. A path that exists but cannot be read as a file
    // throws, so that it is not mistaken for one that was never written.
    EXPECT_EQ(readFileIfExists(m_folder / "none.dat"), std::nullopt);
    EXPECT_THROW(readFileBytes(m_folder / "none.dat"), FileError);
    EXPECT_THROW(readFileIfExists(m_folder), FileError);  // a folder is no file
    EXPECT_THROW(readFileBytes("/dev/zero"), FileError);   // nor is a device that never ends
}

}  // namespace
}  // namespace pandolin

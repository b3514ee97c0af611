#include "FileCreationWatch.h"
#include "TestBytes.h"
#include "WithoutRoot.h"
#include "storage/AtomicFile.h"
#include "storage/FileReader.h"
#include "wording/EnglishFaultText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pandolin {
namespace {

namespace fs = std::filesystem;
using Pieces = std::vector<std::string>;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("pandolin-atomic-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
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
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    try {
        writeFileAtomically(file, "new");
        FAIL() << "a read-only file was replaced";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), file);
        EXPECT_NE(englishText(error).find("read-only"), std::string::npos) << englishText(error);
        EXPECT_EQ(error.fault(), FileFault(FileFault::Kind::ReadOnly));
    }
    EXPECT_EQ(readFileBytes(file), "old");
    EXPECT_EQ(filesInFolder(), 1u);
}

// A write that fails part-way, as on a full disk: in a child process whose
// file size limit lets only the first bytes through. The bytes come whole,
// or in many pieces, which are written on a thread of their own.
TEST_F(AtomicFileTest, AWriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const fs::path file = m_folder / "project.pdl";
    const std::string piece(1000, 'x');
    const ByteSource sources[] = {
        [&piece](const ByteWrite& write) { write(test::repeated(piece, 100)); },
        [&piece](const ByteWrite& write) {
            write(piece.substr(0, 50)); // within the limit
            for (int i = 0; i < 10'000; ++i)
                write(piece);
        },
    };
    writeFileAtomically(file, "old");
    for (const ByteSource& source : sources) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                writeFileAtomically(file, source);
            } catch (const FileError& error) {
                _exit(error.path() == file && englishText(error).find("too large") != std::string::npos ? 0 : 2);
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write was reported as done; 2: the error did not say why";
        EXPECT_EQ(readFileBytes(file), "old");
        EXPECT_EQ(filesInFolder(), 1u);
    }
}

// The bytes of a file made piece by piece: the pieces end up in order, and a
// source that fails after some of them have been written leaves the old
// file, and a descriptor, as they were.
TEST_F(AtomicFileTest, PiecesOfASourceMakeTheFileAndASourceThatFailsLeavesEverythingAsItWas)
{
    const fs::path file = m_folder / "ReadMe.txt";
    const std::string big(3 << 20, 'b');
    writeFileAtomically(file, [&big](const ByteWrite& write) {
        write("a");
        write(big);
        write("c");
    });
    EXPECT_EQ(readFileBytes(file), "a" + big + "c");

    const fs::path log = m_folder / "log.txt";
    writeFileAtomically(log, "old");
    const int descriptor = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    const ByteSource failing = [&big](const ByteWrite& write) {
        write(big);
        throw std::runtime_error("made no further");
    };
    for (const fs::path& target : {file, fs::path("/dev/fd/" + std::to_string(descriptor))})
        EXPECT_THROW(writeFileAtomically(target, failing), std::runtime_error) << target;
    ::close(descriptor);
    EXPECT_EQ(readFileBytes(file), "a" + big + "c");
    EXPECT_EQ(readFileBytes(log), "old");
    EXPECT_EQ(filesInFolder(), 2u);
}

ByteSource bytesOf(std::string bytes)
{
    return [bytes = std::move(bytes)](const ByteWrite& write) { write(bytes); };
}

TEST_F(AtomicFileTest, SeveralFilesAreWrittenAsOneAndADescriptorAmongThemGetsItsBytes)
{
    const fs::path project = m_folder / "tool.pdl";
    const fs::path text = m_folder / "ReadMe.txt";
    writeFileAtomically(project, "old project");
    const fs::path log = m_folder / "log.txt";
    writeFileAtomically(log, "");
    const int descriptor = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    const FileToWrite files[] = {{text, bytesOf("text")},
                                 {"/dev/fd/" + std::to_string(descriptor), bytesOf("through")},
                                 {project, bytesOf("new project")}};
    writeFilesAtomically(files);
    ::close(descriptor);
    EXPECT_EQ(readFileBytes(text), "text");
    EXPECT_EQ(readFileBytes(log), "through");
    EXPECT_EQ(readFileBytes(project), "new project");
    EXPECT_EQ(filesInFolder(), 3u);
}

// However the last of several files fails, before or while it is written,
// none is changed, a descriptor among them gets nothing, and no temporary
// file is left.
TEST_F(AtomicFileTest, OneFileThatFailsLeavesEveryFileWrittenWithItAsItWas)
{
    const fs::path project = m_folder / "tool.pdl";
    const fs::path text = m_folder / "ReadMe.txt";
    const fs::path log = m_folder / "log.txt";
    const fs::path folder = m_folder / "README.md";
    fs::create_directory(folder);
    const std::string big(5 << 20, 'b');
    const ByteSource failing = [&big](const ByteWrite& write) {
        write(big);
        throw std::runtime_error("made no further");
    };
    const struct {
        fs::path path;
        ByteSource source;
    } lastFiles[] = {{folder, bytesOf("markdown")}, {m_folder / "new.md", failing}};
    for (const auto& last : lastFiles) {
        writeFileAtomically(project, "old project");
        writeFileAtomically(text, "old text");
        writeFileAtomically(log, "");
        const int descriptor = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        const FileToWrite files[] = {{text, bytesOf("new text")},
                                     {"/dev/fd/" + std::to_string(descriptor), bytesOf("through")},
                                     {project, bytesOf("new project")},
                                     {last.path, last.source}};
        EXPECT_ANY_THROW(writeFilesAtomically(files)) << last.path;
        ::close(descriptor);
        EXPECT_EQ(readFileBytes(text), "old text");
        EXPECT_EQ(readFileBytes(project), "old project");
        EXPECT_EQ(readFileBytes(log), "");
        EXPECT_EQ(filesInFolder(), 4u) << last.path;
    }
}

// A file of several MiB goes to the disk range by range as it is written,
// plain or rewritten on its way: a file of a few such ranges, from pieces that
// straddle their ends, from one piece larger than a range and from a whole
// buffer, is the bytes given.
TEST_F(AtomicFileTest, AFileOfManyMiBIsWrittenWholeWhateverItsPieces)
{
    std::string bytes(std::size_t{19} << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 4093) % 26);
    const std::string_view all(bytes);
    const ByteSource source = [all](const ByteWrite& write) {
        std::size_t start = 0;
        for (std::size_t size = 1; start + size <= all.size() / 2; size = size * 3 + 12345) {
            write(all.substr(start, size));
            start += size;
        }
        write(all.substr(start, std::size_t{5} << 20));
        write(all.substr(start + (std::size_t{5} << 20)));
    };
    const ByteRewrite inHalves = [](std::string_view piece, const ByteWrite& write) {
        write(piece.substr(0, piece.size() / 2));
        write(piece.substr(piece.size() / 2));
    };
    const fs::path file = m_folder / "big.txt";
    for (const ByteRewrite& rewrite : {ByteRewrite(), inHalves}) {
        writeFileAtomically(file, source, rewrite);
        EXPECT_TRUE(readFileBytes(file) == bytes) << (rewrite ? "rewritten" : "plain");
    }
    writeFileAtomically(file, all.substr(1));
    EXPECT_TRUE(readFileBytes(file) == all.substr(1));
}

// A rewrite gets every piece once and in order, whatever the target: a file
// made or replaced rewrites them on the write's own thread (a piece too large
// to copy on the caller's), a descriptor gets them gathered first. A rewrite
// failing on the write's thread stops the write and reaches the caller.
TEST_F(AtomicFileTest, EveryPieceIsRewrittenInOrderOnItsWayAndAFailingRewriteStopsTheWrite)
{
    Pieces pieces;
    for (int i = 0; i < 200; ++i)
        pieces.push_back(std::string(static_cast<std::size_t>(1000 + i), static_cast<char>('a' + i % 26)));
    pieces.insert(pieces.begin() + 150, std::string(5 << 20, 'B'));
    const ByteSource source = [&pieces](const ByteWrite& write) {
        for (const std::string& piece : pieces)
            write(piece);
    };
    std::string numbered;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        numbered += std::to_string(i) + "|" + pieces[i];
    const auto numbering = [](std::size_t failAt) {
        return ByteRewrite([failAt, count = std::size_t{0}](std::string_view piece, const ByteWrite& write) mutable {
            if (count++ == failAt)
                throw std::runtime_error("cannot rewrite");
            write(std::to_string(count - 1) + "|");
            write(piece);
        });
    };
    constexpr std::size_t kNever = std::size_t(-1);

    const fs::path file = m_folder / "ReadMe.txt";
    for (int made = 0; made < 2; ++made) {
        writeFileAtomically(file, source, numbering(kNever));
        EXPECT_TRUE(readFileBytes(file) == numbered) << (made == 0 ? "made" : "replaced");
    }
    const fs::path log = m_folder / "log.txt";
    writeFileAtomically(log, "old");
    const int descriptor = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    writeFileAtomically("/dev/fd/" + std::to_string(descriptor), source, numbering(kNever));
    ::close(descriptor);
    EXPECT_TRUE(readFileBytes(log) == "old" + numbered);

    writeFileAtomically(file, "kept");
    EXPECT_THROW(writeFileAtomically(file, source, numbering(100)), std::runtime_error);
    EXPECT_EQ(readFileBytes(file), "kept");
    EXPECT_EQ(filesInFolder(), 2u);
}

TEST_F(AtomicFileTest, AFullDeviceIsWrittenIntoAndItsErrorReported)
{
    try {
        writeFileAtomically("/dev/full", "bytes");
        FAIL() << "writing to a full device was reported as done";
    } catch (const FileError& error) {
        EXPECT_NE(englishText(error).find("No space left on device"), std::string::npos) << englishText(error);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(AtomicFileTest, ALinkStaysALinkToTheNewFile)
{
    const fs::path file = m_folder / "real.txt";
    const fs::path link = m_folder / "link.txt";
    writeFileAtomically(file, "old");
    fs::create_symlink(file, link);
    writeFileAtomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFileBytes(file), "new");
}

// Makes its own folder, as it may run as another user than the fixture's.
bool readOnlyFolderKeepsItsFile()
{
    char name[] = "/tmp/pandolin-read-only-XXXXXX";
    if (!mkdtemp(name))
        return false;
    const fs::path folder = name;
    writeFileAtomically(folder / "ReadMe.txt", "old");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    bool held = false;
    try {
        writeFileAtomically(folder / "ReadMe.txt", "new");
        std::cerr << "writing into a read-only folder was reported as done\n";
    } catch (const FileError& error) {
        held = englishText(error).find("Permission denied") != std::string::npos;
        if (!held)
            std::cerr << englishText(error) << '\n';
    }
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
        EXPECT_EQ(error.path(), file);
        EXPECT_NE(englishText(error).find("No such file or directory"), std::string::npos) << englishText(error);
    }
}

TEST_F(AtomicFileTest, ReadingTellsAMissingFileFromAnUnreadableOne)
{
    EXPECT_EQ(readFileIfExists(m_folder / "none.dat"), std::nullopt);
    EXPECT_THROW(readFileBytes(m_folder / "none.dat"), FileError);
    EXPECT_THROW(readFileIfExists(m_folder), FileError); // a folder is no file
    EXPECT_THROW(readFileBytes("/dev/zero"), FileError); // nor is a device that never ends
}

TEST_F(AtomicFileTest, ALinkThatLeadsNowhereOrLoopsIsAnErrorNamingTheLink)
{
    fs::create_symlink(m_folder / "missing.txt", m_folder / "dangling.txt");
    fs::create_symlink(m_folder / "loop-b", m_folder / "loop-a");
    fs::create_symlink(m_folder / "loop-a", m_folder / "loop-b");
    const struct {
        const char* link;
        const char* reason;
        FileFault fault;
    } cases[] = {{"dangling.txt",
                  "missing.txt, which does not exist",
                  {FileFault::Kind::DanglingLink, 0, (m_folder / "missing.txt").string()}},
                 {"loop-a", "loop of links", {FileFault::Kind::LinkLoop}}};
    for (const auto& c : cases) {
        const fs::path link = m_folder / c.link;
        try {
            writeFileAtomically(link, "new");
            ADD_FAILURE() << c.link << " was written";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), link);
            EXPECT_NE(englishText(error).find(c.reason), std::string::npos) << englishText(error);
            EXPECT_EQ(error.fault(), c.fault);
        }
        EXPECT_TRUE(fs::is_symlink(link)) << c.link;
    }
    EXPECT_EQ(filesInFolder(), 3u);
}

TEST_F(AtomicFileTest, ATargetWithTheLongestNameAFolderHoldsIsWritten)
{
    const fs::path file = m_folder / std::string(255, 'n');
    writeFileAtomically(file, "old");
    writeFileAtomically(file, "new");
    EXPECT_EQ(readFileBytes(file), "new");
    EXPECT_EQ(filesInFolder(), 1u);
}

// As a shell redirection would: the descriptor is written through, so a file
// opened for appending keeps its earlier lines and stays the same file.
TEST_F(AtomicFileTest, ANameOfAnOpenDescriptorIsWrittenThroughIt)
{
    const fs::path log = m_folder / "log.txt";
    const int descriptor = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(descriptor, 0);
    const std::string number = std::to_string(descriptor);
    fs::create_symlink("/dev/fd/" + number, m_folder / "link-to-descriptor");
    struct stat before {};
    ::stat(log.c_str(), &before);
    std::string expected;
    for (const fs::path& name :
         {fs::path("/dev/fd/" + number), fs::path("/proc/self/fd/" + number),
          fs::path("/proc/" + std::to_string(::getpid()) + "/fd/" + number), m_folder / "link-to-descriptor"}) {
        writeFileAtomically(name, name.string() + "\n");
        expected += name.string() + "\n";
    }
    ::close(descriptor);
    struct stat after {};
    ::stat(log.c_str(), &after);
    EXPECT_EQ(readFileBytes(log), expected);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(filesInFolder(), 2u);
}

TEST_F(AtomicFileTest, AClosedDescriptorOrANewNameInDevIsAnErrorAndNothingIsMade)
{
    const fs::path inDev = "/dev/pandolin-test-" + std::to_string(::getpid());
    for (const fs::path& name : {fs::path("/dev/fd/999"), fs::path("/proc/self/fd/999"), inDev})
        EXPECT_THROW(writeFileAtomically(name, "bytes"), FileError) << name;
    EXPECT_FALSE(fs::exists(inDev));
    fs::remove(inDev);
}

// Root may give a file away: the new file keeps the old one's owner, group
// and rights.
TEST_F(AtomicFileTest, TheNewFileKeepsTheOwnerGroupAndRightsOfTheOld)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    const fs::path file = m_folder / "project.pdl";
    writeFileAtomically(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    writeFileAtomically(file, "new");
    struct stat status {};
    ::stat(file.c_str(), &status);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What Debian's getfacl and getfattr show of a file: its ACL with every
// entry and its extended attributes with their values.
std::string aclAndAttributes(const fs::path& file)
{
    const fs::path shown = file.parent_path() / "shown.txt";
    const std::string command = "getfacl --omit-header --absolute-names " + shellQuoted(file.string()) + " >" +
                                shellQuoted(shown.string()) + " 2>&1 && getfattr --dump --match=- " +
                                shellQuoted(file.string()) + " 2>&1 | sed 1d >>" + shellQuoted(shown.string());
    if (std::system(command.c_str()) != 0)
        return "getfacl or getfattr failed";
    std::string text = readFileBytes(shown);
    fs::remove(shown);
    return text;
}

bool run(const std::string& command)
{
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

// An ACL entry for another user (which makes the group bits its mask) and
// an extended attribute of the user's: the new file has the same, so that
// the owning group gains no write right and the note stays.
TEST_F(AtomicFileTest, TheNewFileKeepsTheAclAndExtendedAttributesOfTheOld)
{
    const fs::path file = m_folder / "ReadMe.txt";
    writeFileAtomically(file, "old");
    ::chmod(file.c_str(), 0640);
    const std::string quoted = shellQuoted(file.string());
    if (!run("setfacl -m u:nobody:rw " + quoted) || !run("setfattr -n user.note -v kept " + quoted))
        GTEST_SKIP() << "the file system here holds no ACL or no extended attributes of the user's";
    const std::string before = aclAndAttributes(file);
    ASSERT_NE(before.find("user:nobody:rw-"), std::string::npos) << before;
    ASSERT_NE(before.find("user.note=\"kept\""), std::string::npos) << before;

    writeFileAtomically(file, "new");
    EXPECT_EQ(readFileBytes(file), "new");
    EXPECT_EQ(aclAndAttributes(file), before);
    EXPECT_EQ(filesInFolder(), 1u);
}

// A folder's default ACL gives every new file in it an ACL: a file that had
// none must not get one by being written.
TEST_F(AtomicFileTest, AFileWithoutAnAclGetsNoneFromItsFolder)
{
    const fs::path file = m_folder / "ReadMe.txt";
    writeFileAtomically(file, "old");
    ::chmod(file.c_str(), 0600);
    if (!run("setfacl -d -m u:nobody:rw " + shellQuoted(m_folder.string())))
        GTEST_SKIP() << "the file system here holds no ACL";
    const std::string before = aclAndAttributes(file);
    ASSERT_EQ(before.find("nobody"), std::string::npos) << before;
    writeFileAtomically(file, "new");
    EXPECT_EQ(aclAndAttributes(file), before);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A new file in place of one with several names would leave the other names
// with the old bytes: refused, naming how many names it has, and nothing
// changes.
TEST_F(AtomicFileTest, AFileWithSeveralHardLinksIsRefusedAndKeepsItsLinks)
{
    const fs::path file = m_folder / "ReadMe.txt";
    writeFileAtomically(file, "old");
    fs::create_hard_link(file, m_folder / "copy.txt");
    try {
        writeFileAtomically(file, "new");
        FAIL() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), file);
        EXPECT_EQ(error.fault(), FileFault::withNumber(FileFault::Kind::SeveralLinks, 2));
        EXPECT_NE(englishText(error).find("2 names (hard links)"), std::string::npos) << englishText(error);
    }
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_EQ(readFileBytes(m_folder / "copy.txt"), "old");
    EXPECT_EQ(readFileBytes(file), "old");
    EXPECT_EQ(filesInFolder(), 2u);
}

// Looks at the temporary file the moment it is made, while a large write
// into it is still to come.
TEST_F(AtomicFileTest, APrivateFileIsNeverReadableByOthersWhileItIsWritten)
{
    const fs::path file = m_folder / "private.pdl";
    writeFileAtomically(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    test::FileCreationWatch watch(m_folder);
    std::thread writer([&] { writeFileAtomically(file, std::string(64 << 20, 'x')); });
    const auto temporary = watch.next(20000);
    struct stat status {};
    const bool seen = temporary && ::stat(temporary->c_str(), &status) == 0;
    writer.join();
    ASSERT_TRUE(seen) << "the temporary file was gone before it could be looked at";
    EXPECT_EQ(status.st_mode & 0077, 0u) << std::oct << (status.st_mode & 0777);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Each is checked before it is opened: a FIFO without a writer would
// otherwise wait for ever (the test has a time limit).
TEST_F(AtomicFileTest, APipeSocketOrDeviceIsRefusedAtOnceNamingIt)
{
    const fs::path fifo = m_folder / "project.pdl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socketPath = m_folder / "socket.pdl";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const fs::path& path : {fifo, socketPath, fs::path("/dev/zero")}) {
        try {
            readFileBytes(path);
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_NE(englishText(error).find("not a plain file"), std::string::npos) << englishText(error);
            EXPECT_EQ(error.fault().kind, FileFault::Kind::NotPlainFile);
        }
    }
    ::close(listening);
}

// A sparse file: as large as the limit says, without taking the room.
TEST_F(AtomicFileTest, AFileLargerThanTheLimitIsRefusedBeforeItIsRead)
{
    const fs::path file = m_folder / "huge.pdl";
    writeFileAtomically(file, "");
    fs::resize_file(file, kMaxInputFileBytes + 1);
    try {
        readFileBytes(file);
        FAIL() << "a file past the limit was read";
    } catch (const FileError& error) {
        EXPECT_NE(englishText(error).find("larger than 256 MiB"), std::string::npos) << englishText(error);
        EXPECT_EQ(error.fault().kind, FileFault::Kind::TooLarge);
    }
}

// Standard input has no size to go by, so the buffer grows while it is read:
// every byte arrives once and in order, across several growths.
TEST_F(AtomicFileTest, StandardInputIsReadWholeWhateverItsLength)
{
    std::string content(300001, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7 % 251);
    const fs::path file = m_folder / "input.bin";
    writeFileAtomically(file, content);
    const int saved = ::dup(STDIN_FILENO);
    const int input = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(saved, 0);
    ASSERT_GE(input, 0);
    ::dup2(input, STDIN_FILENO);
    const HugePageBuffer read = readStandardInput();
    ::dup2(saved, STDIN_FILENO);
    ::close(input);
    ::close(saved);
    EXPECT_EQ(read.size(), content.size());
    EXPECT_TRUE(read.view() == content);
}

} // namespace
} // namespace pandolin

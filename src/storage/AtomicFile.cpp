#include "storage/AtomicFile.h"

#include "storage/BackgroundWrite.h"
#include "storage/ExtendedAttributes.h"
#include "storage/FileDescriptor.h"
#include "storage/InterruptedWrite.h"

#include <array>
#include <cstdio>
#include <cerrno>
#include <memory>
#include <vector>
#include <charconv>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace fs = std::filesystem;

namespace {

FileFault systemFault()
{
    return FileFault::system(errno);
}

// Errors name the file the user asked for, not the temporary file.
void writeAll(int descriptor, std::string_view bytes, const fs::path& named)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw FileError(named, systemFault());
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<int> parseDescriptor(std::string_view digits)
{
    int descriptor = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), descriptor);
    if (error != std::errc() || end != digits.data() + digits.size() || descriptor < 0)
        return std::nullopt;
    return descriptor;
}

// The descriptor an absolute, normal path names: /dev/stdout, /dev/fd/N,
// /proc/self/fd/N or the same with this process's id.
std::optional<int> descriptorInName(const std::string& path)
{
    static const std::array<std::string, 3> standard = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
    for (int i = 0; i < 3; ++i) {
        if (path == standard[static_cast<std::size_t>(i)])
            return i;
    }
    const std::string ownProcess = "/proc/" + std::to_string(getpid()) + "/fd/";
    for (const std::string& prefix :
         {std::string("/dev/fd/"), std::string("/proc/self/fd/"), std::string("/proc/thread-self/fd/"), ownProcess}) {
        if (startsWith(path, prefix))
            return parseDescriptor(std::string_view(path).substr(prefix.size()));
    }
    return std::nullopt;
}

// The descriptor that path names, following the links it is made of (a
// link to /dev/stdout names standard output too).
std::optional<int> descriptorNamed(const fs::path& path)
{
    std::error_code error;
    fs::path current = fs::absolute(path, error).lexically_normal();
    for (int hop = 0; hop < 40 && !error; ++hop) {
        if (const auto descriptor = descriptorInName(current.native()))
            return descriptor;
        if (!fs::is_symlink(fs::symlink_status(current, error)))
            return std::nullopt;
        current = (current.parent_path() / fs::read_symlink(current, error)).lexically_normal();
    }
    return std::nullopt;
}

// /dev, /proc and /sys hold devices and the kernel's files: they are written
// into as they are, never replaced.
bool inSystemFolder(const fs::path& path)
{
    std::error_code error;
    const fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
    const auto top = full.has_relative_path() ? *full.relative_path().begin() : fs::path();
    return top == "dev" || top == "proc" || top == "sys";
}

// Opened without waiting, so that a FIFO that no program reads is refused
// at once; one with a reader is then written as a redirection would write it.
void writeInto(const fs::path& path, std::string_view bytes)
{
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        struct stat status {};
        if (errno == ENXIO && stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
            throw FileError(path, {FileFault::Kind::NoReader});
        throw FileError(path, systemFault());
    }
    const int flags = fcntl(file.get(), F_GETFL);
    if (flags < 0 || fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw FileError(path, systemFault());
    writeAll(file.get(), bytes, path);
}

// A link that leads nowhere or into a loop, as a FileError naming the link.
void refuseBrokenLink(const fs::path& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return;
    if (stat(path.c_str(), &status) == 0)
        return;
    if (errno == ELOOP)
        throw FileError(path, {FileFault::Kind::LinkLoop});
    std::error_code error;
    throw FileError(path, {FileFault::Kind::DanglingLink, 0, fs::read_symlink(path, error).string()});
}

// Short and of fixed length, so that a target whose name is as long as a
// name may be still has a temporary file beside it.
std::string temporaryName()
{
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".pandolin-";
    for (int i = 0; i < 10; ++i)
        name += kDigits[random() % 36];
    return name + ".tmp";
}

// The folder the target is replaced in, held open so that the temporary file
// is made, renamed and removed in that folder even if it is renamed
// meanwhile.
FileDescriptor openFolderOf(const fs::path& target, const fs::path& named)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    FileDescriptor handle(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!handle)
        throw FileError(named, systemFault());
    return handle;
}

// Makes the temporary file with no more rights than the target has, then
// gives it the target's owner, group, exact rights, extended attributes and
// ACL where it may.
FileDescriptor createTemporary(int folder, const std::string& name, const fs::path& target, const struct stat* existing,
                               const fs::path& named)
{
    const mode_t mode = existing ? existing->st_mode & 07777 : 0666;
    FileDescriptor file(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777));
    if (!file)
        throw FileError(named, systemFault());
    if (existing) {
        [[maybe_unused]] const int owned = fchown(file.get(), existing->st_uid, existing->st_gid);
        fchmod(file.get(), mode);
        copyExtendedAttributes(target, file.get(), named);
    }
    return file;
}

void syncFolder(int folder)
{
    const FileDescriptor handle(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle)
        fsync(handle.get());
}

// Puts the file on the disk every few MiB as it is written, so that the
// final sync, which waits for the disk, has little left to do. Plain bytes:
// each 4 MiB is synced before the next is written, on the writing thread,
// while the caller's thread makes the next bytes. Rewritten bytes: the
// writing thread rewrites as well, and would stand still behind each sync;
// there each range's writeback is started without waiting for it and the
// wait is for the range two before, which the disk has had the while of
// rewriting and writing the two since to take, so that no more than three
// ranges are ever on their way. An error of the disk shows here or by the
// final sync.
class WriteBack {
public:
    static constexpr std::size_t kPiece = std::size_t{4} << 20;
    static constexpr std::size_t kOnTheirWay = 2; // ranges started, not waited for

    WriteBack(int descriptor, bool rewritten, const fs::path& named)
        : m_descriptor(descriptor), m_rewritten(rewritten), m_named(named)
    {
    }

    void written(std::size_t size)
    {
        m_unsynced += size;
        if (m_unsynced < kPiece)
            return;
        const off_t end = m_started + static_cast<off_t>(m_unsynced);
        if (m_rewritten)
            startAndWaitBehind(end);
        else if (fdatasync(m_descriptor) != 0)
            throw FileError(m_named, systemFault());
        m_started = end;
        m_unsynced = 0;
    }

private:
    void startAndWaitBehind(off_t end)
    {
        syncRange(m_started, end - m_started, SYNC_FILE_RANGE_WRITE);
        off_t& oldestEnd = m_ends[m_ranges % kOnTheirWay];
        if (m_ranges >= kOnTheirWay) {
            syncRange(m_waited, oldestEnd - m_waited,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
            m_waited = oldestEnd;
        }
        oldestEnd = end;
        ++m_ranges;
    }

    void syncRange(off_t offset, off_t size, unsigned int flags)
    {
        if (sync_file_range(m_descriptor, offset, size, flags) != 0)
            throw FileError(m_named, systemFault());
    }

    int m_descriptor;
    bool m_rewritten;
    const fs::path& m_named;
    std::size_t m_unsynced = 0;
    off_t m_started = 0;                     // the file's bytes before are on their way
    off_t m_waited = 0;                      // and those before are on the disk
    std::array<off_t, kOnTheirWay> m_ends{}; // of the last ranges started, by turns
    std::size_t m_ranges = 0;                // started so far
};

// The last look before the new file takes the target's place.
void checkReplaced(int folder, const std::string& name, const Replacing& replacing, const fs::path& named)
{
    if (replacing.rule != Replacing::Rule::OnlyThisFile)
        return;
    struct stat now {};
    if (fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || stampOf(now) != replacing.file)
        throw FileError(named, {FileFault::Kind::ChangedMeanwhile});
}

// Puts the temporary file in the target's place; with NoFile only where no
// file is, even one that appeared a moment ago (a hard link where the file
// system cannot rename so).
void putInPlace(int folder, const std::string& temporary, const std::string& target, const Replacing& replacing,
                const fs::path& named)
{
    if (replacing.rule != Replacing::Rule::NoFile) {
        if (renameat(folder, temporary.c_str(), folder, target.c_str()) != 0)
            throw FileError(named, systemFault());
        return;
    }
    if (renameat2(folder, temporary.c_str(), folder, target.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno == EINVAL || errno == ENOSYS) {
        if (linkat(folder, temporary.c_str(), folder, target.c_str(), 0) == 0) {
            unlinkat(folder, temporary.c_str(), 0);
            return;
        }
    }
    if (errno == EEXIST)
        throw FileError(named, {FileFault::Kind::AlreadyExists});
    throw FileError(named, systemFault());
}

// A file written whole to a temporary file beside its target and put on the
// disk, waiting to take the target's place; removed unless it did.
class PreparedReplacement {
public:
    PreparedReplacement(const fs::path& target, const ByteSource& source, const ByteRewrite& rewrite,
                        const struct stat* existing, const Replacing& replacing, const fs::path& named)
        : m_folder(openFolderOf(target, named)), m_temporary(temporaryName()), m_targetName(target.filename().native()),
          m_replacing(replacing), m_named(named), m_inProgress(m_folder.get(), m_temporary)
    {
        try {
            write(target, source, rewrite, existing);
        } catch (...) {
            unlinkat(m_folder.get(), m_temporary.c_str(), 0);
            throw;
        }
    }
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;
    ~PreparedReplacement()
    {
        if (!m_inPlace)
            unlinkat(m_folder.get(), m_temporary.c_str(), 0);
    }

    FileStamp putOverTarget()
    {
        checkReplaced(m_folder.get(), m_targetName, m_replacing, m_named);
        putInPlace(m_folder.get(), m_temporary, m_targetName, m_replacing, m_named);
        m_inPlace = true;
        const FileStamp written = stampOfOpenFile(m_kept.get()).value_or(FileStamp{});
        syncFolder(m_folder.get());
        return written;
    }

private:
    void write(const fs::path& target, const ByteSource& source, const ByteRewrite& rewrite,
               const struct stat* existing)
    {
        FileDescriptor file = createTemporary(m_folder.get(), m_temporary, target, existing, m_named);
        WriteBack writeBack(file.get(), static_cast<bool>(rewrite), m_named);
        const ByteWrite toFile = [&](std::string_view bytes) {
            for (std::size_t start = 0; start < bytes.size(); start += WriteBack::kPiece) {
                const std::string_view piece = bytes.substr(start, WriteBack::kPiece);
                writeAll(file.get(), piece, m_named);
                writeBack.written(piece.size());
            }
        };
        BackgroundWrite background(rewrite ? ByteWrite([&](std::string_view piece) { rewrite(piece, toFile); })
                                           : toFile);
        source([&background](std::string_view piece) { background.write(piece); });
        background.finish();
        // Still open after the rename, which changes the file's change time.
        m_kept = FileDescriptor(dup(file.get()));
        if (!m_kept || fsync(file.get()) != 0 || close(file.release()) != 0)
            throw FileError(m_named, systemFault());
    }

    FileDescriptor m_folder;
    std::string m_temporary;
    std::string m_targetName;
    Replacing m_replacing;
    fs::path m_named;
    TemporaryFileInProgress m_inProgress;
    FileDescriptor m_kept;
    bool m_inPlace = false;
};

// The bytes whole, for a target written into as it is: given whole, they are
// taken as they are; a source's are gathered first, once, so that a source
// that fails writes nothing there.
class WholeBytes {
public:
    WholeBytes(const ByteSource& source, const ByteRewrite& rewrite, std::optional<std::string_view> given)
        : m_source(source), m_rewrite(rewrite), m_given(given)
    {
    }

    std::string_view get()
    {
        if (!m_given) {
            makeRewritten(m_source, m_rewrite, [this](std::string_view piece) { m_gathered.append(piece); });
            m_given = m_gathered;
        }
        return *m_given;
    }

private:
    const ByteSource& m_source;
    const ByteRewrite& m_rewrite;
    std::optional<std::string_view> m_given;
    std::string m_gathered;
};

// Where the bytes go: a link is followed, so that it stays a link to the new
// file; a directory or a read-only file is refused, as opening it for writing
// would be, and so is a file with more than one name (hard link), as the
// other names would keep the old bytes.
fs::path writableTarget(const fs::path& path, const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        throw FileError(path, FileFault::system(EISDIR));
    if ((status.st_mode & S_IWUSR) == 0)
        throw FileError(path, {FileFault::Kind::ReadOnly});
    if (status.st_nlink > 1)
        throw FileError(path, FileFault::withNumber(FileFault::Kind::SeveralLinks, status.st_nlink));
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

// Written into as it is, a target must be no other than the one expected.
void checkWrittenInto(const fs::path& path, std::optional<int> descriptor, const Replacing& replacing)
{
    if (replacing.rule == Replacing::Rule::NoFile)
        throw FileError(path, {FileFault::Kind::AlreadyExists});
    if (replacing.rule == Replacing::Rule::OnlyThisFile &&
        (!descriptor || stampOfOpenFile(*descriptor) != replacing.file))
        throw FileError(path, {FileFault::Kind::ChangedMeanwhile});
}

// One file on its way: replaced through a temporary file, or written into
// as it is (a descriptor this process holds, a device, a pipe) once every
// file's bytes are made. What the file may replace is checked as it is
// made, and again the moment before its temporary file takes its place.
class PendingWrite {
public:
    PendingWrite(const fs::path& path, const ByteSource& source, const ByteRewrite& rewrite,
                 std::optional<std::string_view> given, const Replacing& replacing)
        : m_path(path), m_whole(source, rewrite, given)
    {
        if ((m_descriptor = descriptorNamed(path))) {
            checkWrittenInto(path, m_descriptor, replacing);
            m_whole.get();
            return;
        }
        struct stat status {};
        if (replacing.rule == Replacing::Rule::NoFile && lstat(path.c_str(), &status) == 0)
            throw FileError(path, {FileFault::Kind::AlreadyExists});
        refuseBrokenLink(path);
        if (stat(path.c_str(), &status) != 0) {
            if (inSystemFolder(path))
                throw FileError(path, {FileFault::Kind::NoneMadeInSystemFolder});
            if (replacing.rule == Replacing::Rule::OnlyThisFile)
                throw FileError(path, {FileFault::Kind::ChangedMeanwhile});
            m_replacement = std::make_unique<PreparedReplacement>(path, source, rewrite, nullptr, replacing, path);
        } else if (!S_ISDIR(status.st_mode) && (!S_ISREG(status.st_mode) || inSystemFolder(path))) {
            checkWrittenInto(path, std::nullopt, replacing);
            m_whole.get();
        } else {
            m_replacement = std::make_unique<PreparedReplacement>(writableTarget(path, status), source, rewrite,
                                                                  &status, replacing, path);
        }
    }

    void writeInPlace()
    {
        if (m_descriptor)
            writeAll(*m_descriptor, m_whole.get(), m_path);
        else if (!m_replacement)
            writeInto(m_path, m_whole.get());
    }

    std::optional<FileStamp> putOverTarget()
    {
        if (!m_replacement)
            return std::nullopt;
        return m_replacement->putOverTarget();
    }

private:
    fs::path m_path;
    WholeBytes m_whole;
    std::optional<int> m_descriptor;
    std::unique_ptr<PreparedReplacement> m_replacement;
};

std::optional<FileStamp> writeFile(const fs::path& path, const ByteSource& source, const ByteRewrite& rewrite,
                                   std::optional<std::string_view> given, const Replacing& replacing)
{
    PendingWrite pending(path, source, rewrite, given, replacing);
    pending.writeInPlace();
    return pending.putOverTarget();
}

} // namespace

std::optional<FileStamp> writeFileAtomically(const fs::path& path, std::string_view bytes, const Replacing& replacing)
{
    return writeFile(
        path, [bytes](const ByteWrite& write) { write(bytes); }, {}, bytes, replacing);
}

std::optional<FileStamp> writeFileAtomically(const fs::path& path, const ByteSource& source, const ByteRewrite& rewrite,
                                             const Replacing& replacing)
{
    return writeFile(path, source, rewrite, std::nullopt, replacing);
}

std::vector<std::optional<FileStamp>> writeFilesAtomically(std::span<const FileToWrite> files)
{
    std::vector<std::unique_ptr<PendingWrite>> pending;
    pending.reserve(files.size());
    for (const FileToWrite& file : files)
        pending.push_back(
            std::make_unique<PendingWrite>(file.path, file.source, file.rewrite, std::nullopt, file.replacing));
    for (const auto& write : pending)
        write->writeInPlace();
    std::vector<std::optional<FileStamp>> stamps;
    for (const auto& write : pending)
        stamps.push_back(write->putOverTarget());
    return stamps;
}

void writeStandardOutput(std::string_view bytes)
{
    writeAll(STDOUT_FILENO, bytes, "standard output");
}

} // namespace pandolin

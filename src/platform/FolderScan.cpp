#include "platform/FolderScan.h"

#include "platform/ScanExclusions.h"
#include "platform/ShiftJis.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <compare>
#include <cstring>
#include <set>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace {

// Folders still to be continued keep their handle open only up to this many;
// beyond that the shallowest are closed and reopened from an open ancestor
// when one of their sub-folders is reached, so a deep tree never runs out of
// file descriptors.
constexpr int kMaxOpenFolders = 64;

// Room for the records of a folder of a few thousand entries in one read.
constexpr std::size_t kReadBufferSize = 256 * 1024;

struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;

    auto operator<=>(const FolderId&) const = default;
};

// An open folder's descriptor, closed when the handle goes.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int descriptor) : m_descriptor(descriptor) {}
    FolderHandle(FolderHandle&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FolderHandle& operator=(FolderHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_descriptor = std::exchange(other.m_descriptor, -1);
        }
        return *this;
    }
    ~FolderHandle() { reset(); }

    explicit operator bool() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

    void reset()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = -1;
    }

private:
    int m_descriptor = -1;
};

// A name as the tree shows it and as the scan sorts it.
struct ScannedName {
    std::string text;     // Shift-JIS
    std::u16string key;   // UTF-16 code units in simple uppercase
    bool changed = false; // some character became '?'
};

struct Entry {
    std::string name; // the bytes the file system holds
    ScannedName scanned;
    bool folder = false;
};

// Printable ASCII is the same byte in code page 932, so most names need no
// converter at all.
bool isPrintableAscii(std::string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

char16_t upperAscii(char c)
{
    return static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

std::u16string sortKey(const QString& name)
{
    std::u16string key(static_cast<std::size_t>(name.size()), u'\0');
    for (qsizetype i = 0; i < name.size(); ++i)
        key[static_cast<std::size_t>(i)] = static_cast<char16_t>(QChar::toUpper(char32_t(name.at(i).unicode())));
    return key;
}

// A line feed or another control character in a name would break the lines
// of the ReadMe.
bool replaceControlCharacters(QString& name)
{
    bool replaced = false;
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control) {
            character = QLatin1Char('?');
            replaced = true;
        }
    }
    return replaced;
}

ScannedName scanName(std::string_view name)
{
    if (isPrintableAscii(name)) {
        std::u16string key(name.size(), u'\0');
        std::transform(name.begin(), name.end(), key.begin(), upperAscii);
        return {std::string(name), std::move(key), false};
    }
    QString unicode = QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    std::u16string key = sortKey(unicode);
    const bool controlReplaced = replaceControlCharacters(unicode);
    ShiftJisText converted = toShiftJis(unicode);
    return {std::move(converted.bytes), std::move(key), controlReplaced || converted.replaced > 0};
}

bool listsBefore(const Entry& left, const Entry& right)
{
    return std::tie(left.scanned.key, left.name) < std::tie(right.scanned.key, right.name);
}

FolderHandle openFolderAt(int parent, const char* name)
{
    return FolderHandle(openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::optional<FolderId> identify(const FolderHandle& folder)
{
    struct stat status {};
    if (fstat(folder.descriptor(), &status) != 0)
        return std::nullopt;
    return FolderId{status.st_dev, status.st_ino};
}

// A link is a folder when it leads to one.
bool isFolder(int parent, const dirent64& entry)
{
    switch (entry.d_type) {
    case DT_DIR:
        return true;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat status {};
        return fstatat(parent, entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
    }
    default:
        return false;
    }
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The folder's entries in listing order, or nothing when it cannot be read.
// Reads the raw directory records into buffer: with a large buffer that is
// two system calls for most folders.
std::optional<std::vector<Entry>> readEntries(const FolderHandle& folder, std::vector<char>& buffer)
{
    std::vector<Entry> entries;
    for (;;) {
        const ssize_t filled = getdents64(folder.descriptor(), buffer.data(), buffer.size());
        if (filled < 0)
            return std::nullopt;
        if (filled == 0)
            break;
        for (ssize_t offset = 0; offset < filled;) {
            const auto* found = reinterpret_cast<const dirent64*>(buffer.data() + offset);
            offset += found->d_reclen;
            if (isDotOrDotDot(found->d_name))
                continue;
            Entry entry;
            entry.name = found->d_name;
            entry.scanned = scanName(entry.name);
            entry.folder = isFolder(folder.descriptor(), *found);
            entries.push_back(std::move(entry));
        }
    }
    std::sort(entries.begin(), entries.end(), listsBefore);
    return entries;
}

// One folder whose entries are being added to the tree.
struct Frame {
    std::vector<Entry> entries;
    std::size_t next = 0;
    FileTree::Index item = FileTree::kNone;
    std::string name; // relative to the parent frame's folder; the full path for the top folder
    FolderId id;
    FolderHandle handle; // null when closed; only a folder with sub-folders needs it
};

// Depth first over an explicit stack of frames, adding items in pre-order.
class FolderWalk {
public:
    FolderWalk(FolderScanResult& result, const std::atomic<bool>& cancelled, const FolderScan::Progress& progress,
               ScanExclusions* exclusions, std::size_t maxEntries)
        : m_result(result), m_cancelled(cancelled), m_progress(progress), m_exclusions(exclusions),
          m_maxEntries(maxEntries)
    {
    }

    // False when the scan was cancelled.
    bool run(const std::string& fullPath, FileTree::Index top)
    {
        m_fullPath = fullPath;
        enter(top, fullPath);
        if (m_frames.empty())
            throw FolderScanError(fullPath, m_topError ? std::strerror(m_topError) : "the folder cannot be read");
        while (!m_frames.empty()) {
            if (m_cancelled.load(std::memory_order_relaxed))
                return false;
            Frame& frame = m_frames.back();
            if (frame.next == frame.entries.size()) {
                leave();
                continue;
            }
            addEntry(frame.item, frame.entries[frame.next++]);
        }
        return true;
    }

private:
    void addEntry(FileTree::Index parent, Entry& entry)
    {
        if (m_entriesFound == m_maxEntries)
            throw FolderScanError(m_fullPath, "more than " + std::to_string(m_maxEntries) +
                                                  " files and folders, more than a scan takes");
        const auto item = m_result.tree.appendChild(parent, entry.scanned.text);
        if (entry.scanned.changed)
            ++m_result.changedNames;
        if (++m_entriesFound % FolderScan::kProgressInterval == 0 && m_progress)
            m_progress(m_entriesFound);
        if (entry.folder) {
            const std::string name = std::move(entry.name); // entering may move the frames
            enter(item, name);
        }
    }

    void enter(FileTree::Index item, const std::string& name)
    {
        const int parent = m_frames.empty() ? AT_FDCWD : parentDescriptor();
        FolderHandle handle = parent == -1 ? FolderHandle() : openFolderAt(parent, name.c_str());
        const auto id = handle ? identify(handle) : std::nullopt;
        if (!id) {
            noteUnreadable();
            return;
        }
        if (!m_read.insert(*id).second)
            return; // read already, here or through a link: listed, never entered again
        auto entries = readEntries(handle, m_buffer);
        if (!entries) {
            noteUnreadable();
            return;
        }
        if (m_exclusions)
            leaveOutExcluded(name, handle, *entries);
        const bool hasFolders = std::any_of(entries->begin(), entries->end(), [](const Entry& e) { return e.folder; });
        if (!hasFolders)
            handle.reset();
        push({std::move(*entries), 0, item, name, *id, std::move(handle)});
    }

    void noteUnreadable()
    {
        if (m_frames.empty())
            m_topError = errno;
        else
            ++m_result.unreadableFolders;
    }

    // Tells the exclusions that the folder is entered, before its frame is
    // pushed: every frame pushed from here on is left again through leave().
    void leaveOutExcluded(const std::string& name, const FolderHandle& handle, std::vector<Entry>& entries)
    {
        m_exclusions->enter(name, handle.descriptor());
        std::erase_if(entries, [this](const Entry& entry) { return m_exclusions->excludes(entry.name, entry.folder); });
    }

    void push(Frame frame)
    {
        if (frame.handle)
            keepOpen();
        m_frames.push_back(std::move(frame));
    }

    void leave()
    {
        if (m_frames.back().handle)
            --m_openFolders;
        m_frames.pop_back();
        if (m_exclusions)
            m_exclusions->leave();
    }

    // The descriptor of the innermost folder, reopened if it was closed; -1
    // when it cannot be reopened.
    int parentDescriptor()
    {
        if (!m_frames.back().handle)
            reopen(m_frames.size() - 1);
        const auto& handle = m_frames.back().handle;
        return handle ? handle.descriptor() : -1;
    }

    // Opens the frame's folder again, name by name from its nearest open
    // ancestor, keeping each folder on the way open for the siblings still to
    // come, and only while it is still the folder first scanned there.
    void reopen(std::size_t depth)
    {
        std::size_t start = depth;
        while (start > 0 && !m_frames[start - 1].handle)
            --start;
        for (std::size_t i = start; i <= depth; ++i) {
            const int from = i == 0 ? AT_FDCWD : m_frames[i - 1].handle.descriptor();
            FolderHandle handle = openFolderAt(from, m_frames[i].name.c_str());
            if (!handle || identify(handle) != m_frames[i].id)
                return;
            keepOpen();
            m_frames[i].handle = std::move(handle);
        }
    }

    // Counts one more open folder, closing the shallowest if that is too many.
    void keepOpen()
    {
        if (m_openFolders >= kMaxOpenFolders) {
            const auto shallowest = std::find_if(m_frames.begin(), m_frames.end(),
                                                 [](const Frame& frame) { return static_cast<bool>(frame.handle); });
            shallowest->handle.reset();
            --m_openFolders;
        }
        ++m_openFolders;
    }

    FolderScanResult& m_result;
    const std::atomic<bool>& m_cancelled;
    const FolderScan::Progress& m_progress;
    ScanExclusions* m_exclusions; // none when nothing is left out
    std::vector<Frame> m_frames;
    std::vector<char> m_buffer = std::vector<char>(kReadBufferSize);
    std::set<FolderId> m_read;
    int m_openFolders = 0;
    std::size_t m_entriesFound = 0;
    std::size_t m_maxEntries;
    std::string m_fullPath;
    int m_topError = 0; // errno of a top folder that could not be read
};

// Absolute, without "." and ".." steps and without a trailing separator;
// links are kept as they were given.
std::filesystem::path fullPathOf(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(folder, error);
    if (error)
        throw FolderScanError(folder, error.message());
    full = full.lexically_normal();
    if (!full.has_filename() && full.has_relative_path())
        full = full.parent_path();
    return full;
}

void requireFolder(const std::filesystem::path& full)
{
    struct stat status {};
    if (stat(full.c_str(), &status) != 0)
        throw FolderScanError(full, std::strerror(errno));
    if (!S_ISDIR(status.st_mode))
        throw FolderScanError(full, "not a folder");
}

} // namespace

FolderScanError::FolderScanError(const std::filesystem::path& folder, const std::string& reason)
    : std::runtime_error(folder.string() + ": " + reason)
{
}

FolderScan::FolderScan(Progress progress, ScanFilter filter, std::size_t maxEntries)
    : m_progress(std::move(progress)), m_filter(std::move(filter)), m_maxEntries(maxEntries)
{
}

std::optional<FolderScanResult> FolderScan::run(const std::filesystem::path& folder)
{
    const std::filesystem::path full = fullPathOf(folder);
    requireFolder(full);

    FolderScanResult result;
    ScannedName fullName = scanName(full.native());
    result.folderPath = std::move(fullName.text);
    result.folderPathChanged = fullName.changed;
    ScannedName top = scanName(full.filename().native());
    result.changedNames = top.changed ? 1 : 0;
    const auto topItem = result.tree.appendChild(FileTree::kNone, "/" + top.text);

    std::optional<ScanExclusions> exclusions;
    if (m_filter.active())
        exclusions.emplace(m_filter);
    FolderWalk walk(result, m_cancelled, m_progress, exclusions ? &*exclusions : nullptr, m_maxEntries);
    if (!walk.run(full.native(), topItem))
        return std::nullopt;
    if (exclusions)
        result.skippedIgnoreFiles = exclusions->skippedIgnoreFiles();
    return result;
}

} // namespace pandolin

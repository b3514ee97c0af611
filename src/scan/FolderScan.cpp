#include "scan/FolderScan.h"

#include "scan/FolderListing.h"
#include "scan/ScanExclusions.h"
#include "scan/ScannedName.h"

#include <algorithm>
#include <cerrno>
#include <compare>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

// One folder whose entries are being added to the tree.
struct Frame {
    FolderListing listing;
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
               ScanExclusions* exclusions, std::size_t maxEntries, std::optional<int> maxDepth)
        : m_result(result), m_cancelled(cancelled), m_progress(progress), m_exclusions(exclusions),
          m_maxEntries(maxEntries), m_maxDepth(maxDepth)
    {
    }

    // False when the scan was cancelled.
    bool run(const std::string& fullPath, FileTree::Index top)
    {
        m_fullPath = fullPath;
        enter(top, fullPath);
        if (m_frames.empty())
            throw FolderScanError(fullPath, FolderScanFault::CannotRead{m_topError});
        while (!m_frames.empty()) {
            if (m_cancelled.load(std::memory_order_relaxed))
                return false;
            Frame& frame = m_frames.back();
            if (frame.next == frame.listing.size()) {
                leave();
                continue;
            }
            addEntry(frame.item, frame.listing[frame.next++]);
        }
        return true;
    }

private:
    void addEntry(FileTree::Index parent, const ListedEntry& entry)
    {
        if (m_entriesFound == m_maxEntries)
            throw FolderScanError(m_fullPath, FolderScanFault::TooManyEntries{m_maxEntries});
        const auto item = m_result.tree.appendChild(parent, entry.text);
        if (entry.changed) {
            noteChangedName(entry.name);
            m_result.changedNameItems.push_back(item);
        }
        if (++m_entriesFound % FolderScan::kProgressInterval == 0 && m_progress)
            m_progress(m_entriesFound);
        if (entry.folder && mayEnterBelow())
            enter(item, std::string(entry.name)); // entering may move the frames
    }

    void noteChangedName(std::string_view name)
    {
        ++m_result.changedNames;
        if (m_result.firstChangedNames.size() < FolderScanResult::kShownChangedNames)
            m_result.firstChangedNames.emplace_back(name);
    }

    // Whether a folder listed in the innermost frame may be entered: the top
    // folder's entries are at depth 0.
    bool mayEnterBelow() const { return !m_maxDepth || m_frames.size() <= static_cast<std::size_t>(*m_maxDepth); }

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
        FolderListing listing;
        if (!listing.read(handle.descriptor(), m_buffer)) {
            noteUnreadable();
            return;
        }
        if (m_exclusions)
            leaveOutExcluded(name, handle, listing);
        if (!listing.hasFolders())
            handle.reset();
        push({std::move(listing), 0, item, name, *id, std::move(handle)});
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
    void leaveOutExcluded(const std::string& name, const FolderHandle& handle, FolderListing& listing)
    {
        m_exclusions->enter(name, handle.descriptor());
        listing.eraseIf([this](std::string_view entry, bool folder) { return m_exclusions->excludes(entry, folder); });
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
    std::optional<int> m_maxDepth;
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
        throw FolderScanError(folder, FolderScanFault::CannotReach{error.value()});
    full = full.lexically_normal();
    if (!full.has_filename() && full.has_relative_path())
        full = full.parent_path();
    return full;
}

void requireFolder(const std::filesystem::path& full)
{
    struct stat status {};
    if (stat(full.c_str(), &status) != 0)
        throw FolderScanError(full, FolderScanFault::CannotReach{errno});
    if (!S_ISDIR(status.st_mode))
        throw FolderScanError(full, FolderScanFault::NotAFolder{});
}

} // namespace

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
    if (top.changed) {
        result.changedNames = 1;
        result.firstChangedNames.push_back(full.filename().native());
    }
    // Room for a scan up to its limit from the start: the system lends only
    // the pages written to, and a growing tree would copy its items again
    // and again.
    result.tree.reserve(std::min(m_maxEntries, kMaxEntries) + 1);
    const auto topItem = result.tree.appendChild(FileTree::kNone, "/" + top.text);

    std::optional<ScanExclusions> exclusions;
    if (m_filter.active())
        exclusions.emplace(m_filter);
    FolderWalk walk(result, m_cancelled, m_progress, exclusions ? &*exclusions : nullptr, m_maxEntries,
                    m_filter.maxDepth);
    if (!walk.run(full.native(), topItem))
        return std::nullopt;
    if (exclusions)
        result.skippedIgnoreFiles = exclusions->skippedIgnoreFiles();
    return result;
}

} // namespace pandolin

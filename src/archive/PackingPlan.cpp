/*
 * Turns a scanned file tree and the project's outputs into the ordered list of entries to pack,
 * checking each item against the disk. Planner adds the top folder, then the tree's items by
 * index, then the outputs. Each folder with children is listed once and kept in a map; its
 * children look themselves up there and mark the entry they take, and what stays unmarked is
 * counted as not in the tree. Parents must therefore have lower indexes than their children. The
 * first problem throws, so a partial plan is never returned.
 */
#include "archive/PackingPlan.h"

#include "archive/ArchiveName.h"
#include "archive/PackingFault.h"
#include "encoding/ShiftJis.h"
#include "scan/ScannedName.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <unordered_set>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kNotInTreeShown = 3;

// A folder's entries, found by the name the scan gives each.
struct FolderListing {
    struct Entry {
        std::string name; // the file system's
        bool packed = false;
    };
    std::vector<Entry> entries;
    // Holds positions in entries. Different names on disk can get the same scanned text, so a text
    // may lead to several positions, which findEntry refuses as ambiguous.
    std::unordered_map<std::string, std::vector<std::size_t>> byScannedName;
};

struct ListedFolder {
    fs::path path;
    std::string name;  // in the archive, ending in '/'
    std::string shown; // ending in '/'
    FolderListing listing;
};

[[noreturn]] void fail(PackingFault::Kind kind, std::string item, std::uint64_t number = 0, int error = 0)
{
    PackingFault fault{kind, std::move(item)};
    fault.number = number;
    fault.error = error;
    throw PackingError(fault);
}

FolderListing listFolder(const fs::path& path, const std::string& shown)
{
    FolderListing listing;
    std::error_code error;
    // A failing increment sets error and ends the loop, so the test after it catches errors from
    // opening and from reading alike.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().native();
        // The current size is the position the entry is about to take, so this has to come before
        // the push, which also moves name away.
        listing.byScannedName[scanName(name).text].push_back(listing.entries.size());
        listing.entries.push_back({std::move(name)});
    }
    if (error)
        fail(PackingFault::Kind::Unreadable, shown, 0, error.value());
    return listing;
}

// With a latest time of 1000, a time of 1500 becomes 1000 and 800 stays; without a latest time
// nothing changes.
std::int64_t clamped(std::int64_t time, const std::optional<std::int64_t>& latest)
{
    return latest ? std::min(time, *latest) : time;
}

// Compares whole path components, so /a/bc is not inside /a/b, as a plain string prefix test would
// have it. The root counts as inside itself. Links are not resolved here, so both paths must be
// canonical already.
bool isInside(const fs::path& path, const fs::path& root)
{
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

class Planner {
public:
    explicit Planner(const PackingSource& source) : m_source(source) {}

    // Outputs come after the tree's items because addOutput skips files already packed, and the
    // count comes last because outputs also mark entries. The plan is moved out at the end, so a
    // Planner serves for one run.
    PackingPlan run()
    {
        const FileTree& tree = m_source.tree;
        if (tree.empty())
            fail(PackingFault::Kind::EmptyTree, {});
        if (const auto tops = countTopItems(); tops > 1)
            fail(PackingFault::Kind::SeveralTopItems, {}, tops);
        // Taken before any file is added, since refuseArchive compares each file with it. When
        // there is no such file yet, m_archive stays empty and nothing is refused.
        if (struct stat archive{}; ::stat(m_source.archive.c_str(), &archive) == 0)
            m_archive = archive;
        addTopFolder();
        for (FileTree::Index index = 1; index < static_cast<FileTree::Index>(tree.size()); ++index)
            addItem(index);
        for (const PackedOutput& output : m_source.outputs)
            addOutput(output);
        countNotInTree();
        return std::move(m_plan);
    }

private:
    std::uint64_t countTopItems() const
    {
        std::uint64_t count = 0;
        for (FileTree::Index top = 0; top != FileTree::kNone; top = m_source.tree.nextSibling(top))
            ++count;
        return count;
    }

    void addTopFolder()
    {
        const fs::path& folder = m_source.folder;
        const std::string folderName = folder.filename().native();
        const std::string shown = shownName(folderName) + '/';
        struct stat status {};
        // stat follows links, so the scanned folder may itself be reached through one.
        if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            fail(PackingFault::Kind::FolderGone, folder.native());
        std::error_code error;
        // Resolved once so that statInside can compare the resolved targets of links with it.
        m_root = fs::canonical(folder, error);
        if (error)
            fail(PackingFault::Kind::Unreadable, shown, 0, error.value());
        const std::string name = heldName(folderName, shown) + '/';
        m_plan.entries.push_back({name, shown, {}, 0, clamped(status.st_mtime, m_source.latestTime)});
        m_folders.emplace(0, ListedFolder{folder, name, shown, listFolder(folder, shown)});
    }

    std::string heldName(const std::string& fileSystemName, const std::string& shown) const
    {
        auto name = archiveName(fileSystemName, m_source.form);
        if (!name) {
            PackingFault fault{PackingFault::Kind::NameNotHeld, shown};
            fault.form = m_source.form;
            throw PackingError(fault);
        }
        return std::move(*name);
    }

    void addItem(FileTree::Index index)
    {
        const FileTree& tree = m_source.tree;
        // References to elements of an unordered_map survive a rehash, so parent and diskName stay
        // valid when a folder is added below.
        ListedFolder& parent = m_folders.at(tree.parent(index));
        const std::string text(tree.text(index));
        const std::string& diskName = findEntry(parent, text);
        const std::string shown = parent.shown + shownName(diskName);
        const fs::path path = parent.path / diskName;
        struct stat status = statInside(path, shown);
        // Relies on a folder's first child having the next index: item 4 has children exactly when
        // item 5 exists and its parent is 4.
        const bool hasChildren =
            index + 1 < static_cast<FileTree::Index>(tree.size()) && tree.parent(index + 1) == index;
        const std::string name = parent.name + heldName(diskName, shown);
        const std::int64_t time = clamped(status.st_mtime, m_source.latestTime);
        if (S_ISDIR(status.st_mode)) {
            FolderListing listing = listFolder(path, shown);
            // An item without children may be a file or an empty folder in the tree. An empty
            // folder on disk fits; one with entries does not match what the tree lists.
            if (!hasChildren && !listing.entries.empty())
                fail(PackingFault::Kind::TurnedIntoFolder, shown, listing.entries.size());
            m_plan.entries.push_back({name + '/', shown + '/', {}, 0, time});
            // Only folders with children are looked up as parents later. A childless one is empty
            // at this point, so it has nothing to add to the leftover count either.
            if (hasChildren)
                m_folders.emplace(index, ListedFolder{path, name + '/', shown + '/', std::move(listing)});
            return;
        }
        if (!S_ISREG(status.st_mode))
            fail(PackingFault::Kind::NotFileOrFolder, shown);
        if (hasChildren)
            fail(PackingFault::Kind::TurnedIntoFile, shown);
        // Asked while planning, so a file without read permission is reported before any of the
        // archive is written.
        if (::access(path.c_str(), R_OK) != 0)
            fail(PackingFault::Kind::Unreadable, shown, 0, errno);
        addFile(name, shown, path, status, time);
    }

    void addFile(const std::string& name, const std::string& shown, const fs::path& path, const struct stat& status,
                 std::int64_t time)
    {
        const auto size = static_cast<std::uint64_t>(status.st_size);
        m_plan.entries.push_back({name, shown, path, size, time, (status.st_mode & S_IXUSR) != 0});
        m_plan.fileBytes += size;
        // Stored in normalised form, the same form in which addOutput looks its path up.
        m_packedFiles.insert(path.lexically_normal().native());
        refuseArchive(status, shown);
    }

    // Finds the one disk entry that the scanned text stands for and marks it as packed. The name
    // returned is the disk's own, as the scanned text may differ from it, and it refers into the
    // folder's listing.
    const std::string& findEntry(ListedFolder& folder, const std::string& text)
    {
        const auto found = folder.listing.byScannedName.find(text);
        if (found == folder.listing.byScannedName.end())
            fail(PackingFault::Kind::Gone, folder.shown + scannedText(text));
        if (found->second.size() > 1)
            fail(PackingFault::Kind::AmbiguousName, folder.shown + scannedText(text), found->second.size());
        FolderListing::Entry& entry = folder.listing.entries[found->second.front()];
        entry.packed = true;
        return entry.name;
    }

    // The tree's text of an item that is not found, as people read it.
    static std::string scannedText(const std::string& text) { return fromShiftJis(text).text.toStdString(); }

    // The item's own status, or that of what its link leads to inside the folder.
    struct stat statInside(const fs::path& path, const std::string& shown) const
    {
        struct stat status {};
        // lstat looks at the item itself, which is how a link is noticed; for a link, the status
        // returned at the end is its target's, so size, kind and time are those of the target.
        if (::lstat(path.c_str(), &status) != 0)
            fail(errno == ENOENT ? PackingFault::Kind::Gone : PackingFault::Kind::Unreadable, shown, 0, errno);
        if (!S_ISLNK(status.st_mode))
            return status;
        std::error_code error;
        const fs::path target = fs::canonical(path, error);
        // Resolving fails for a link whose target does not exist or that runs in a circle.
        if (error)
            fail(PackingFault::Kind::Gone, shown, 0, error.value());
        if (!isInside(target, m_root))
            fail(PackingFault::Kind::LinkOutside, shown);
        if (::stat(target.c_str(), &status) != 0)
            fail(PackingFault::Kind::Unreadable, shown, 0, errno);
        return status;
    }

    void refuseArchive(const struct stat& file, const std::string& shown) const
    {
        // Device and inode identify the file itself, so the archive is recognised under another
        // path, a link or a hard link too.
        if (m_archive && file.st_dev == m_archive->st_dev && file.st_ino == m_archive->st_ino)
            fail(PackingFault::Kind::ArchiveListed, shown);
    }

    void addOutput(const PackedOutput& output)
    {
        const fs::path relative = output.path.lexically_normal().lexically_relative(m_source.folder.lexically_normal());
        if (relative.empty() || *relative.begin() == "..")
            fail(PackingFault::Kind::OutputOutside, output.path.native());
        // The tree listed this output and it was packed with the other files; adding it again
        // would put two entries of one name in the archive.
        if (m_packedFiles.count((m_source.folder / relative).lexically_normal().native()) != 0)
            return;
        ListedFolder& top = m_folders.at(0);
        std::string name = top.name;
        std::string shown = top.shown;
        for (auto part = relative.begin(); part != relative.end(); ++part) {
            const std::string partShown = shownName(part->native());
            // Appended piece by piece: GCC's optimiser reads a concatenation here as an overlapping copy.
            const std::string held = heldName(part->native(), shown + partShown);
            // The top folder's name already ends in '/', so the first part needs no separator:
            // "app/" with doc/a.txt grows to "app/doc" and then "app/doc/a.txt".
            if (part != relative.begin()) {
                name += '/';
                shown += '/';
            }
            name += held;
            shown += partShown;
        }
        // A path of one part lies directly in the top folder, so its entry there, if the disk has
        // one, must not count as left out.
        if (std::next(relative.begin()) == relative.end())
            markPacked(top.listing, relative.native());
        struct stat status {};
        // The output need not exist on disk; it then gets the latest time, or 0 without one.
        if (::stat(output.path.c_str(), &status) != 0)
            status.st_mtime = m_source.latestTime.value_or(0);
        // The size given with the output replaces the one on disk, so the plan counts the bytes
        // the caller announced.
        status.st_size = static_cast<off_t>(output.size);
        addFile(name, shown, output.path, status, clamped(status.st_mtime, m_source.latestTime));
    }

    static void markPacked(FolderListing& listing, const std::string& name)
    {
        for (auto& entry : listing.entries)
            entry.packed = entry.packed || entry.name == name;
    }

    void countNotInTree()
    {
        std::vector<std::string> shown;
        for (const auto& [index, folder] : m_folders) {
            for (const auto& entry : folder.listing.entries) {
                if (!entry.packed)
                    shown.push_back(folder.shown + shownName(entry.name));
            }
        }
        m_plan.notInTree = shown.size();
        // The map has no fixed order, so sorting before the cut makes the names shown the same on
        // each run. The count is taken earlier: with five left over, notInTree is 5 and three
        // names are shown.
        std::sort(shown.begin(), shown.end());
        shown.resize(std::min(shown.size(), kNotInTreeShown));
        m_plan.notInTreeShown = std::move(shown);
    }

    const PackingSource& m_source;
    PackingPlan m_plan;
    fs::path m_root;
    std::optional<struct stat> m_archive; // the archive's file as it is before packing, if there is one
    std::unordered_map<FileTree::Index, ListedFolder> m_folders;
    std::unordered_set<std::string> m_packedFiles;
};

} // namespace

PackingPlan planPacking(const PackingSource& source)
{
    return Planner(source).run();
}

} // namespace pandolin

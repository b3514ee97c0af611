#pragma once

#include "model/FileTree.h"
#include "scan/FolderScanError.h"
#include "scan/ScanFilter.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pandolin {

struct FolderScanResult {
    // One top item, "/" and the folder's name ("/" alone for the root folder),
    // and below it everything in the folder, in pre-order, every comment empty.
    FileTree tree;
    std::string folderPath;         // the folder's full path, Shift-JIS
    bool folderPathChanged = false; // '?' took the place of characters in folderPath
    int changedNames = 0;           // names in which '?' (or \n for a line end) took the place of characters
    // The first kShownChangedNames of them, as the file system holds them.
    static constexpr std::size_t kShownChangedNames = 10;
    std::vector<std::string> firstChangedNames;
    // The items below the top whose names changed: names that differ on the
    // file system may have become the same text, so none of them is known to
    // be the item of that text in an earlier scan.
    std::vector<FileTree::Index> changedNameItems;
    int unreadableFolders = 0;  // folders whose entries could not be read; they have no children
    int skippedIgnoreFiles = 0; // .gitignore files that are no plain file or too large, not read
};

// Reads a folder and everything below it into a file composition tree.
//
// Each folder's entries are listed as the original platform lists them: by
// name, ignoring case, files and folders mixed. Two names are compared by
// their UTF-16 code units, each first mapped to its simple uppercase form;
// where one name is a prefix of the other the shorter comes first, and names
// that are equal that way are ordered by their bytes. "." and ".." are never
// items; hidden entries are taken like any other. A link to a folder is
// followed, but each real folder (same device and inode) is read at most once
// per scan: a folder reached again, directly or through a link, is an item
// without children, so links can neither loop nor multiply the paths. A
// folder that cannot be read gets no children and the scan goes on; a top
// folder that cannot be read is an error, as is a scan that meets more than
// its limit of entries.
//
// Names become Shift-JIS: a character that code page 932 cannot hold, a byte
// that is no UTF-8 and a control character each become '?'.
//
// A filter leaves out the entries it names; a folder left out is not
// entered. Its depth lists the folders below that depth without their
// contents. Without one, every entry is taken.
//
// The walk keeps its own stack, so any depth is scanned, and opens folders
// relative to their parent, so any path length is scanned.
class FolderScan {
public:
    // Called on the scanning thread every kProgressInterval entries.
    using Progress = std::function<void(std::size_t entriesFound)>;
    static constexpr std::size_t kProgressInterval = 1000;
    // Far more than any software folder holds; a scan of /, or of a link to
    // it, stops here rather than fill the memory.
    static constexpr std::size_t kMaxEntries = 1'000'000;

    explicit FolderScan(Progress progress = {}, ScanFilter filter = {}, std::size_t maxEntries = kMaxEntries);

    // The scan of folder, or nothing when it was cancelled. Throws
    // FolderScanError when folder is missing, no folder or unreadable, or
    // when it holds more than maxEntries entries.
    std::optional<FolderScanResult> run(const std::filesystem::path& folder);

    // Makes a running scan stop soon; safe to call from any thread.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }

private:
    Progress m_progress;
    ScanFilter m_filter;
    std::size_t m_maxEntries;
    std::atomic<bool> m_cancelled = false;
};

} // namespace pandolin

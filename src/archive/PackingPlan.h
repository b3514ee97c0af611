#pragma once

#include "archive/ArchiveNameForm.h"
#include "model/FileTree.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pandolin {

// One entry of the archive to be made.
struct PackedEntry {
    std::string name;             // in the archive's name form; a folder's ends in '/'
    std::string shown;            // the same as people read it, UTF-8
    std::filesystem::path source; // the file packed; empty for a folder
    std::uint64_t size = 0;       // of the file, as it was when planned
    std::int64_t time = 0;        // seconds since 1970, no later than the plan's latest time
    bool executable = false;

    bool folder() const { return source.empty(); }
};

// A file that the project writes (its ReadMe), which the archive holds
// whether or not the tree lists it.
struct PackedOutput {
    std::filesystem::path path;
    std::uint64_t size = 0;
};

struct PackingPlan {
    std::vector<PackedEntry> entries;        // in the tree's order, the outputs the tree does not list last
    std::uint64_t fileBytes = 0;             // of every file packed
    std::size_t notInTree = 0;               // entries of the listed folders that the tree does not list
    std::vector<std::string> notInTreeShown; // the first few of them, as people read them
};

struct PackingSource {
    const FileTree& tree;
    std::filesystem::path folder; // the folder the tree was scanned from
    std::vector<PackedOutput> outputs;
    ArchiveNameForm form = ArchiveNameForm::Utf8;
    std::optional<std::int64_t> latestTime; // SOURCE_DATE_EPOCH: later file times become this
    std::filesystem::path archive;          // which may be none of the files packed
};

// What the archive of the tree will hold: each item found in the folder by
// the name the scan gave it, which is how the tree names it. A link is
// packed as what it leads to, which must lie inside the folder. Throws
// PackingError naming the first item that cannot be packed as the tree
// lists it: gone, unreadable, a file turned into a folder or back, a link
// leading out, a name the form cannot hold or that stands for two files.
PackingPlan planPacking(const PackingSource& source);

} // namespace pandolin

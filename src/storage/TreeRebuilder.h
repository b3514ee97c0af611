#pragma once

#include "model/FileTree.h"

#include <cstdint>
#include <string_view>

namespace pandolin {

// Rebuilds a file tree from records in pre-order that carry levels. A deeper
// level makes the record the first child of the one before it (however much
// deeper it is); a shallower one climbs from the current parent by the
// difference, stopping at the top level.
class TreeRebuilder {
public:
    explicit TreeRebuilder(FileTree& tree) : m_tree(tree) {}

    void add(std::string_view text, std::int32_t level, std::string_view comment);
    // The record at offset in the bytes the tree adopted, with the level it
    // holds.
    void addAdopted(std::size_t offset, std::int32_t level);

private:
    void placeAt(std::int32_t level);
    void climb(std::int64_t steps);

    FileTree& m_tree;
    FileTree::Index m_parent = FileTree::kNone;
    std::int32_t m_previousLevel = 0;
};

} // namespace pandolin

#include "model/FileTreeRemoval.h"

#include <cstddef>

namespace pandolin {

// One pass in pre-order: an item is dropped when it is given or its parent
// was dropped, and a kept item's new parent is its old parent's new index.
FileTree withoutItems(const FileTree& tree, const std::vector<FileTree::Index>& removed)
{
    const std::size_t size = tree.size();
    std::vector<bool> dropped(size, false);
    for (const FileTree::Index index : removed) {
        if (index >= 0 && static_cast<std::size_t>(index) < size)
            dropped[static_cast<std::size_t>(index)] = true;
    }
    std::vector<FileTree::Index> newIndex(size, FileTree::kNone);
    FileTree kept;
    kept.reserve(size, tree.textBytes());
    FileTree::Index index = 0;
    for (const FileTreeItem& item : tree.items()) {
        const auto at = static_cast<std::size_t>(index++);
        const bool parentDropped = item.parent != FileTree::kNone && dropped[static_cast<std::size_t>(item.parent)];
        if (dropped[at] || parentDropped) {
            dropped[at] = true;
            continue;
        }
        const FileTree::Index parent =
            item.parent == FileTree::kNone ? FileTree::kNone : newIndex[static_cast<std::size_t>(item.parent)];
        newIndex[at] = kept.appendChild(parent, item.text, item.comment);
    }
    return kept;
}

} // namespace pandolin

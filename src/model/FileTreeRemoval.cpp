#include "model/FileTreeRemoval.h"

#include <algorithm>

namespace pandolin {

// In ascending order, an item below a root kept before it lies before that
// root's subtree ends.
std::vector<FileTree::Index> removalRoots(const FileTree& tree, std::vector<FileTree::Index> removed)
{
    const auto size = static_cast<FileTree::Index>(tree.size());
    std::erase_if(removed, [size](FileTree::Index index) { return index < 0 || index >= size; });
    std::sort(removed.begin(), removed.end());
    std::vector<FileTree::Index> roots;
    FileTree::Index coveredUpTo = 0;
    for (const FileTree::Index index : removed) {
        if (index < coveredUpTo)
            continue;
        roots.push_back(index);
        coveredUpTo = tree.subtreeEnd(index);
    }
    return roots;
}

FileTree withoutItems(const FileTree& tree, const std::vector<FileTree::Index>& removed)
{
    return tree.withoutSubtrees(removalRoots(tree, removed));
}

} // namespace pandolin

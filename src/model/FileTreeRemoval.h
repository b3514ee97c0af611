#pragma once

#include "model/FileTree.h"

#include <vector>

namespace pandolin {

// The items whose removal takes the given ones with everything below them:
// those in range that lie below no other one given, in ascending order,
// each once.
std::vector<FileTree::Index> removalRoots(const FileTree& tree, std::vector<FileTree::Index> removed);

// The tree without the given items and everything below them, every other
// item with its text, comment and place among the rest. Indices out of range
// are ignored; an item below another one given goes with it.
FileTree withoutItems(const FileTree& tree, const std::vector<FileTree::Index>& removed);

} // namespace pandolin

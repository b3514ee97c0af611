#pragma once

#include "model/FileTree.h"

#include <vector>

namespace pandolin {

// The tree without the given items and everything below them, every other
// item with its text, comment and place among the rest. Indices out of range
// are ignored; an item below another one given goes with it.
FileTree withoutItems(const FileTree& tree, const std::vector<FileTree::Index>& removed);

} // namespace pandolin

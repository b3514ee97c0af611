#pragma once

#include "model/FileTree.h"

#include <string>

namespace pandolin {

class ReadMeBuffer;

// Draws the sibling group that starts at first, each item followed by its
// descendants, one line per item: the prefix, a branch, the name and, where
// the item has a comment, dots up to a column shared by the group and the
// comment.
void writeFileTree(ReadMeBuffer& out, const FileTree& tree, FileTree::Index first, std::string prefix);

}  // namespace pandolin

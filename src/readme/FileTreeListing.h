#pragma once

#include "model/FileTree.h"
#include "readme/NameWidth.h"
#include "readme/ReadMePlaces.h"

#include <string>
#include <vector>

namespace pandolin {

class ReadMeBuffer;

// Draws the tree, each item followed by its descendants, one line per item:
// the prefix, a branch, the name and, where the item has a comment, dots up
// to a column shared by its sibling group and the comment. A group's column
// is its widest name by the given measure. With lines, the bytes of each
// item's line are added to it, in the items' order (which is the order of the
// lines). A listing whose shortest possible lines already pass the buffer's
// limit is refused before its first line, so that none of it is written.
void writeFileTree(ReadMeBuffer& out, const FileTree& tree, std::string prefix, const NameWidth& nameWidth = byteWidth,
                   std::vector<ReadMeSpan>* lines = nullptr);

// The widest name of the item's sibling group, which its dots reach past.
std::size_t groupWidthOf(const FileTree& tree, FileTree::Index index, const NameWidth& nameWidth = byteWidth);

// The one line writeFileTree writes for the item, alone: its prefix made from
// the items above it, its dots from its sibling group's width (groupWidthOf,
// known to the caller that writes several lines of one group).
void writeFileTreeLine(ReadMeBuffer& out, const FileTree& tree, FileTree::Index index, std::string prefix,
                       const NameWidth& nameWidth, std::size_t groupWidth);

} // namespace pandolin

#pragma once

#include "model/FileTree.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pandolin {

struct CarriedComments {
    std::size_t kept = 0;                      // comments given to the item of the same path in the new tree
    std::size_t dropped = 0;                   // comments whose path the new tree no longer has
    std::vector<FileTree::Index> droppedItems; // the items of the old tree whose comment was dropped
    std::size_t newWithoutComment = 0;         // items of the new tree with no item of old at their path, nor a comment
};

// Gives every item of scanned the comment of the item of old at the same
// path. A path is the list of names from below a top-level item down to the
// item; top-level items stand for the scanned folder itself and match each
// other in order, first with first, whatever their names, so a renamed folder
// keeps its comment. Siblings share a name when characters the project cannot
// hold became '?': such a name is matched, in order of occurrence, only when
// the folder's names are the same in both trees, as otherwise the comment
// could land on a different file. Items without a match keep their own
// comment. Only non-empty comments are counted. The items of scanned named in
// lossyNames lost characters of their names on the way in: a different name
// may have become the same text, so they take no comment.
CarriedComments carryComments(const FileTree& old, FileTree& scanned,
                              const std::vector<FileTree::Index>& lossyNames = {});

// The item's path from its top-level item, names joined by '/': "/Tool/sub/a.txt".
std::string itemPath(const FileTree& tree, FileTree::Index item);

} // namespace pandolin

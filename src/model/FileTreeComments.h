#pragma once

#include "model/FileTree.h"

#include <cstddef>

namespace pandolin {

struct CarriedComments {
    std::size_t kept = 0;    // comments given to the item of the same path in the new tree
    std::size_t dropped = 0; // comments whose path the new tree no longer has
};

// Gives every item of scanned the comment of the item of old at the same
// path. A path is the list of names from below a top-level item down to the
// item; top-level items stand for the scanned folder itself and match each
// other in order, first with first, whatever their names, so a renamed folder
// keeps its comment. Where siblings share a name, they match in order of
// occurrence. Items without a match keep their own comment. Only non-empty
// comments are counted.
CarriedComments carryComments(const FileTree& old, FileTree& scanned);

} // namespace pandolin

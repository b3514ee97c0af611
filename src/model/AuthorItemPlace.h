#pragma once

#include "model/LayoutSequence.h"

#include <string>

namespace pandolin {

// Adds an author item (9 to 22) to the layout where its author block is:
// after the last author item the sequence holds, past the line-end entry
// that follows it and with one of its own after it, where the block's items
// are so separated; without an author item, before the last horizontal
// line; without one, at the end.
void insertAuthorItem(LayoutSequence& sequence, int item, std::string name);

} // namespace pandolin

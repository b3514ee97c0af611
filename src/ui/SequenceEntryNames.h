#pragma once

#include "model/LayoutItems.h"
#include "model/LayoutSequence.h"

#include <array>
#include <string>
#include <string_view>

namespace pandolin {

using ItemHeadings = std::array<std::string, kLayoutItemCount>;

// The display names of the layout dialog's sequence entries. A display name
// is never empty and holds no line break, so that the joined display list
// splits back into exactly as many entries as the code list.

// The name of an entry for a layout item whose heading is shown as given: the
// heading, or, for an item without one, a name that says which item it is.
std::string itemEntryName(int item, std::string_view shownHeading);

// The name of an entry rebuilt from its code alone, as the ReadMe reads the code.
std::string entryNameForCode(std::string_view code, const ItemHeadings& shownHeadings);

// The sequence as the dialog shows it: both lists as they were joined, or,
// when the two lists differ in length, every code with a name rebuilt from it.
LayoutSequence sequenceForDialog(std::string_view joinedCodes, std::string_view joinedNames,
                                 const ItemHeadings& shownHeadings);

} // namespace pandolin

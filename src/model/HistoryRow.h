#pragma once

#include <string>

namespace pandolin {

// One row of the update history: the list shows date, version and text in
// this order; the project file stores date, text, version.
struct HistoryRow {
    std::string date;
    std::string version;
    std::string text;

    bool operator==(const HistoryRow&) const = default;
};

} // namespace pandolin

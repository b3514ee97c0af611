/*
 * Turns a list of strings into one string and back, with a line feed ending each entry.
 */
#include "model/JoinedList.h"

namespace pandolin {

std::string joinList(const std::vector<std::string>& entries)
{
    std::string joined;
    for (const auto& entry : entries) {
        joined += entry;
        joined += '\n';
    }
    return joined;
}

std::vector<std::string> splitList(std::string_view joined)
{
    std::vector<std::string> entries;
    while (!joined.empty()) {
        const auto end = joined.find('\n');
        const auto piece = joined.substr(0, end);
        if (!piece.empty())
            entries.emplace_back(piece);
        // The last piece may lack its line feed; npos + 1 would wrap to 0 and the loop would never
        // end.
        if (end == std::string_view::npos)
            break;
        joined.remove_prefix(end + 1);
    }
    return entries;
}

} // namespace pandolin

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// A list of strings travelling as one string: every entry followed by one
// line feed, the last one too. Splitting drops empty pieces, so a run of line
// feeds counts as one and an empty entry cannot travel.
std::string joinList(const std::vector<std::string>& entries);
std::vector<std::string> splitList(std::string_view joined);

} // namespace pandolin

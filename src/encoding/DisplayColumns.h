#pragma once

#include <cstddef>
#include <string_view>

namespace pandolin {

// How many columns the Shift-JIS text takes in a Japanese fixed-pitch font
// once it is shown as Unicode. For every Shift-JIS character this equals its
// byte count, so a UTF-8 ReadMe lines up as its Shift-JIS form does.
std::size_t displayColumns(std::string_view shiftJisText);

} // namespace pandolin

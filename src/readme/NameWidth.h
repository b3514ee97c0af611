#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace pandolin {

// How many columns a file name of the tree takes, which places the dots
// before its comment. The Shift-JIS ReadMe counts bytes: in a fixed-pitch
// font a double-byte character is drawn two columns wide.
using NameWidth = std::function<std::size_t(std::string_view name)>;

inline std::size_t byteWidth(std::string_view name)
{
    return name.size();
}

} // namespace pandolin

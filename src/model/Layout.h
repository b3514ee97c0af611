#pragma once

#include "model/LayoutItems.h"

#include <array>
#include <cstdint>
#include <string>

namespace pandolin {

// How the ReadMe is laid out, apart from the layout sequence: per item its
// heading, line count, indent and a reserved number that both files carry,
// then the brackets around every heading and the two horizontal lines.
// Members are declared in the order in which both files store them.
struct Layout {
    std::array<std::uint32_t, kLayoutItemCount> itemLines{};
    std::array<std::uint32_t, kLayoutItemCount> itemIndent{};
    std::array<std::uint32_t, kLayoutItemCount> itemReserved{};
    std::array<std::string, kLayoutItemCount> itemNames;
    std::string bracketLeft;
    std::string bracketRight;
    std::string line1;
    std::string line2;
    std::uint32_t line1Count = 0;
    std::uint32_t line2Count = 0;

    bool operator==(const Layout&) const = default;
};

} // namespace pandolin

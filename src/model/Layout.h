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
    std::array<std::uint32_t, kLayoutItemCount> m_nItemLines{};
    std::array<std::uint32_t, kLayoutItemCount> m_nItemIndent{};
    std::array<std::uint32_t, kLayoutItemCount> m_nItemReserved{};
    std::array<std::string, kLayoutItemCount> m_strItemName;
    std::string m_strBracketLeft;
    std::string m_strBracketRight;
    std::string m_strLine1;
    std::string m_strLine2;
    std::uint32_t m_nLine1Count = 0;
    std::uint32_t m_nLine2Count = 0;

    bool operator==(const Layout&) const = default;
};

}  // namespace pandolin

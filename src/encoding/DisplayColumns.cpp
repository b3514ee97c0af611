#include "encoding/DisplayColumns.h"

#include "encoding/ShiftJis.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace pandolin {
namespace {

// East Asian Width (Unicode UAX #11): Wide and Fullwidth characters take two
// columns. Ambiguous ones (Greek, Cyrillic, ○, ※, box drawing, U+FFFD) do too,
// because UAX #11 resolves them as wide in an East Asian context and a
// Japanese fixed-pitch font draws them two columns wide, as their two
// Shift-JIS bytes promise. Everything else (ASCII, half-width katakana) takes
// one.
std::size_t columnsOf(char32_t character)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH)) {
    case U_EA_WIDE:
    case U_EA_FULLWIDTH:
    case U_EA_AMBIGUOUS:
        return 2;
    default:
        return 1;
    }
}

// Every code unit's columns, looked up once: decoding never gives a
// surrogate, so the units are the characters.
const std::array<std::uint8_t, 0x10000>& columnsTable()
{
    static const auto table = [] {
        std::array<std::uint8_t, 0x10000> columns{};
        for (std::size_t unit = 0; unit < columns.size(); ++unit)
            columns[unit] = static_cast<std::uint8_t>(columnsOf(static_cast<char32_t>(unit)));
        return columns;
    }();
    return table;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

std::size_t displayColumns(std::string_view shiftJisText)
{
    // Most file names are ASCII: one column a byte, without decoding.
    if (isAscii(shiftJisText))
        return shiftJisText.size();
    const auto& table = columnsTable();
    std::size_t columns = 0;
    decodeShiftJis(shiftJisText, [&](char16_t character) { columns += table[character]; });
    return columns;
}

} // namespace pandolin

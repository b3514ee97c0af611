#include "platform/DisplayColumns.h"

#include "platform/ShiftJis.h"

#include <unicode/uchar.h>

#include <algorithm>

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
    std::size_t columns = 0;
    decodeShiftJis(shiftJisText, [&columns](char16_t character) { columns += columnsOf(character); });
    return columns;
}

} // namespace pandolin

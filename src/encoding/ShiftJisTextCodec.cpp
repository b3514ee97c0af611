/*
 * Converts whole strings between Shift-JIS bytes and UTF-16 through lookup tables, returning
 * nullopt at the first unit marked as having no counterpart, never a partial result.
 */
#include "encoding/ShiftJisTextCodec.h"

#include "encoding/ShiftJisTables.h"

namespace pandolin {

using namespace shiftjis;

std::optional<std::u16string> ShiftJisTextCodec::decode(std::string_view bytes) const
{
    std::u16string text;
    // Each unit uses one or two bytes, so this never reallocates.
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Unit unit = unitAt(bytes, i);
        if (unit.character == kNoCharacter)
            return std::nullopt;
        text += unit.character;
        i += unit.length;
    }
    return text;
}

std::optional<std::string> ShiftJisTextCodec::encode(std::u16string_view text) const
{
    std::string bytes;
    // Only a lower bound, as a unit may become two bytes.
    bytes.reserve(text.size());
    for (const char16_t unit : text) {
        const std::uint16_t encoded = kEncoded[unit];
        if (encoded == kUnencodable)
            return std::nullopt;
        appendEncoded(bytes, encoded);
    }
    return bytes;
}

} // namespace pandolin

#pragma once

#include "storage/Utf16.h"

#include <cstddef>

namespace pandolin {

inline bool isUtf8ContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// A character of the first plane and the length of its UTF-8 sequence.
struct Utf8Unit {
    std::size_t length;
    char16_t unit;
};

// The well-formed UTF-8 sequence of one to three bytes at i of the size bytes
// at utf8, the way nearly all of a text comes; length 0 for anything else (a
// malformed sequence, one cut short, a character beyond the first plane),
// which the caller judges the slow way.
inline Utf8Unit firstPlaneUtf8At(const unsigned char* utf8, std::size_t size, std::size_t i)
{
    const unsigned char lead = utf8[i];
    if (lead < 0x80)
        return {1, lead};
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && isUtf8ContinuationByte(utf8[i + 1]))
        return {2, static_cast<char16_t>((lead & 0x1F) << 6 | (utf8[i + 1] & 0x3F))};
    if (lead < 0xE0 || lead > 0xEF || i + 2 >= size || !isUtf8ContinuationByte(utf8[i + 1]) ||
        !isUtf8ContinuationByte(utf8[i + 2]))
        return {0, 0};
    const auto unit = static_cast<char16_t>((lead & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F));
    if (unit < 0x800 || isSurrogate(unit))
        return {0, 0};
    return {3, unit};
}

} // namespace pandolin

/*
 * Picks the shortest of three length forms and writes it byte by byte, so the result does not
 * depend on the machine's byte order.
 */
#include "model/LengthPrefix.h"

namespace pandolin {

std::size_t lengthPrefixSize(std::size_t length)
{
    if (length <= kMaxShortLength)
        return 1;
    return length <= kMaxMediumLength ? 3 : kLongestLengthPrefix;
}

char* writeLengthPrefix(char* out, std::size_t length)
{
    if (length <= kMaxShortLength) {
        *out++ = static_cast<char>(length);
        return out;
    }
    *out++ = static_cast<char>(kLongerLengthByte);
    // For example, 300 becomes FF 2C 01.
    if (length <= kMaxMediumLength)
        return writeLittleEndian(out, static_cast<std::uint32_t>(length), 2);
    // These two bytes cannot be a medium length, which ends at 65533.
    out = writeLittleEndian(out, kLongestLengthMark, 2);
    return writeLittleEndian(out, static_cast<std::uint32_t>(length), 4);
}

char* writeLittleEndian(char* out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        *out++ = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

} // namespace pandolin

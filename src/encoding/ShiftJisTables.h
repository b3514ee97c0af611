#pragma once

#include "model/ShiftJisLeadByte.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pandolin::shiftjis {

// Code page 932 as Qt's converter reads and writes it, one character at a
// time, in tables generated at build time from that converter (see
// ShiftJisTableMaker.cpp), so converting a text costs no library call.
// kEncoded also writes each JIS X 0208 variant (JisVariants.h) as the
// code page's character it stands for.

constexpr char16_t kNoCharacter = 0xFFFF;      // the converter reports an error
constexpr std::uint16_t kUnencodable = 0xFFFF; // the converter cannot write it

inline bool isLeadByte(unsigned char byte)
{
    return isShiftJisLeadByte(byte);
}

inline bool isTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// Lead bytes 0x81 to 0x9F, then 0xE0 to 0xFC, numbered from 0.
constexpr std::size_t kLeadByteCount = 60;

inline std::size_t leadIndex(unsigned char lead)
{
    return lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u;
}

// The character of a byte on its own (a lead byte alone is no character).
extern const char16_t kSingleByte[256];
// The character of a lead byte and the byte after it, by leadIndex * 256 + byte.
extern const char16_t kDoubleByte[kLeadByteCount * 256];
// The bytes of a UTF-16 code unit: below 0x100 one byte, else lead * 256 + trail.
extern const std::uint16_t kEncoded[65536];

// One character of bytes at i: how many bytes it takes and what the
// converter makes of them on their own.
struct Unit {
    std::size_t length;
    char16_t character;
};

inline Unit unitAt(std::string_view bytes, std::size_t i)
{
    const auto first = static_cast<unsigned char>(bytes[i]);
    if (isLeadByte(first) && i + 1 < bytes.size())
        return {2, kDoubleByte[leadIndex(first) * 256 + static_cast<unsigned char>(bytes[i + 1])]};
    return {1, kSingleByte[first]};
}

// Appends what kEncoded holds for a code unit that has bytes.
inline void appendEncoded(std::string& bytes, std::uint16_t encoded)
{
    if (encoded >= 0x100)
        bytes += static_cast<char>(encoded >> 8);
    bytes += static_cast<char>(encoded & 0xFF);
}

} // namespace pandolin::shiftjis

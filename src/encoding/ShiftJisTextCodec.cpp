#include "encoding/ShiftJisTextCodec.h"

#include "encoding/ShiftJisTables.h"
#include "storage/PrintableAscii.h"
#include "storage/Utf16.h"
#include "storage/Utf8.h"

#include <cstdint>
#include <cstring>

namespace pandolin {

using namespace shiftjis;

namespace {

constexpr std::size_t kMostBytesPerUnit = 2;

// Whether the character the bytes of one unit decode to encodes back to
// these very bytes.
bool encodesBack(const Unit& unit, std::string_view bytes)
{
    if (unit.character == kNoCharacter || isSurrogate(unit.character))
        return false;
    const std::uint16_t encoded = kEncoded[unit.character];
    if (encoded == kUnencodable)
        return false;
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (unit.length == 1)
        return encoded == first;
    return encoded == (first << 8 | static_cast<unsigned char>(bytes[1]));
}

// Where the run of printable ASCII from i ends. A word holds only printable
// ASCII when no byte has its high bit, none is below 0x20 and none is 0x7F.
std::size_t printableAsciiRunEnd(const unsigned char* bytes, std::size_t i, std::size_t size)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        const std::uint64_t deletes = word ^ (kOnes * 0x7F);
        if ((word & kHighBits) != 0 || (((word - kOnes * 0x20) & ~word) & kHighBits) != 0 ||
            (((deletes - kOnes) & ~deletes) & kHighBits) != 0)
            break;
    }
    while (i < size && isPrintableAscii(bytes[i]))
        ++i;
    return i;
}

} // namespace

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
    std::string bytes(kMostBytesPerUnit * text.size(), '\0');
    std::size_t size = 0;
    for (const char16_t unit : text) {
        const std::uint16_t encoded = kEncoded[unit];
        if (encoded == kUnencodable)
            return std::nullopt;
        if (encoded >= 0x100)
            bytes[size++] = static_cast<char>(encoded >> 8);
        bytes[size++] = static_cast<char>(encoded & 0xFF);
    }
    bytes.resize(size);
    return bytes;
}

// Decoding and encoding go character by character, so a text whose every
// character encodes back to its own bytes encodes back whole. Any other text
// is left to the general judgement, which also weighs what the characters
// give together.
bool ShiftJisTextCodec::decodeFaithfully(std::string_view bytes, std::u16string& text) const
{
    text.resize(bytes.size());
    std::size_t size = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const Unit unit = unitAt(bytes, i);
        if (!encodesBack(unit, bytes.substr(i, unit.length)))
            return ProjectTextCodec::decodeFaithfully(bytes, text);
        text[size++] = unit.character;
        i += unit.length;
    }
    text.resize(size);
    return true;
}

// No UTF-8 sequence is shorter than the Shift-JIS bytes of its character,
// so the bytes fit in the room of the text. Printable ASCII is itself in
// Shift-JIS and goes across eight bytes at a time.
bool ShiftJisTextCodec::encodeUtf8(std::string_view utf8, std::string& bytes) const
{
    const auto* const in = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    bytes.resize(size);
    char* const begin = bytes.data();
    char* out = begin;
    for (std::size_t i = 0; i < size;) {
        if (isPrintableAscii(in[i])) {
            const std::size_t end = printableAsciiRunEnd(in, i, size);
            std::memcpy(out, in + i, end - i);
            out += end - i;
            i = end;
            continue;
        }
        const Utf8Unit unit = firstPlaneUtf8At(in, size, i);
        if (unit.length == 0)
            return false;
        const std::uint16_t encoded = kEncoded[unit.unit];
        if (encoded == kUnencodable)
            return false;
        if (encoded >= 0x100)
            *out++ = static_cast<char>(encoded >> 8);
        *out++ = static_cast<char>(encoded & 0xFF);
        i += unit.length;
    }
    bytes.resize(static_cast<std::size_t>(out - begin));
    return true;
}

} // namespace pandolin

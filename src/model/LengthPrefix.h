#pragma once

#include <cstddef>
#include <cstdint>

namespace pandolin {

// The length written before each text in both of the program's files. A
// length up to 254 takes one byte; up to 65533, 0xFF then two bytes; beyond,
// 0xFF 0xFF 0xFF then four bytes. 0xFFFE after 0xFF is never written.
constexpr std::size_t kMaxShortLength = 254;
constexpr std::size_t kMaxMediumLength = 65533;
constexpr unsigned char kLongerLengthByte = 0xFF;
constexpr std::uint16_t kLongestLengthMark = 0xFFFF;
constexpr std::size_t kLongestLengthPrefix = 7;

std::size_t lengthPrefixSize(std::size_t length);
// Writes the length prefix; returns the end of what was written.
char* writeLengthPrefix(char* out, std::size_t length);
// Writes bytes (up to four) of value, lowest first; returns their end.
char* writeLittleEndian(char* out, std::uint32_t value, int bytes);

} // namespace pandolin

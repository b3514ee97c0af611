#pragma once

#include "model/LengthPrefix.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pandolin {

// One item of the file tree in the bytes the project file stores it in: its
// text, its level (4 bytes, little-endian) and its comment, each text after
// its length prefix. The tree keeps its items in this form, so that a
// project file's records serve as they are.
namespace tree_record {

constexpr std::size_t kLevelBytes = 4;

std::size_t recordSize(std::string_view text, std::string_view comment);
void writeRecord(char* out, std::string_view text, std::int32_t level, std::string_view comment);

struct Fields {
    std::string_view text;
    std::int32_t level;
    std::string_view comment;
    std::size_t size; // of the whole record
};

namespace detail {

inline std::uint32_t readLittleEndian(const char* in, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[i]);
    return value;
}

// The text that starts at in; in moves past it.
inline std::string_view readText(const char*& in)
{
    std::size_t length = static_cast<unsigned char>(*in++);
    if (length == kLongerLengthByte) {
        length = readLittleEndian(in, 2);
        in += 2;
        if (length == kLongestLengthMark) {
            length = readLittleEndian(in, 4);
            in += 4;
        }
    }
    const std::string_view text(in, length);
    in += length;
    return text;
}

} // namespace detail

// The fields of a record written by writeRecord (or read and checked). Read
// for every item every time the tree is walked, so it is inline.
inline Fields readRecord(const char* record)
{
    const char* in = record;
    const std::string_view text = detail::readText(in);
    const auto level = static_cast<std::int32_t>(detail::readLittleEndian(in, kLevelBytes));
    in += kLevelBytes;
    const std::string_view comment = detail::readText(in);
    return {text, level, comment, static_cast<std::size_t>(in - record)};
}
// The text of a record alone, for walks that need no more of it.
inline std::string_view readRecordText(const char* record)
{
    return detail::readText(record);
}

// Gives the record another level; returns the record's size.
std::size_t rewriteLevel(char* record, std::int32_t level);

} // namespace tree_record
} // namespace pandolin

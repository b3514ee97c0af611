#pragma once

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

// The fields of a record written by writeRecord (or read and checked).
Fields readRecord(const char* record);
void rewriteLevel(char* record, std::int32_t level);

} // namespace tree_record
} // namespace pandolin

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace pandolin {

// Where a piece of a ReadMe lies in its bytes: bytes [begin, end) on lines
// [firstLine, endLine), counted from 0, a line ending at each line feed. A
// piece without bytes takes no line.
struct ReadMeSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t firstLine = 0;
    std::size_t endLine = 0;

    bool operator==(const ReadMeSpan&) const = default;
};

// The bytes [begin, end), their lines yet to be set.
inline ReadMeSpan byteSpan(std::size_t begin, std::size_t end)
{
    ReadMeSpan span;
    span.begin = begin;
    span.end = end;
    return span;
}

// Where one entry of the layout sequence wrote a layout item: its heading
// block and text, and for the update history each row, for the file tree
// each tree item's line, in the order of the project's rows and items.
struct ReadMeItemPlace {
    int item = 0;
    ReadMeSpan span;
    std::vector<ReadMeSpan> parts;

    bool operator==(const ReadMeItemPlace&) const = default;
};

// The places in the order they were written: an item the sequence names
// twice is there twice, an item left out is not there.
using ReadMePlaces = std::vector<ReadMeItemPlace>;

// What a place is looked up by: a layout item, or one row of the history or
// one item of the file tree.
struct ReadMePart {
    static constexpr int kWhole = -1;

    int item = 0;
    int part = kWhole;

    bool operator==(const ReadMePart&) const = default;
};

// The spans that show the part, one for each time its item was written.
std::vector<ReadMeSpan> spansOf(const ReadMePlaces& places, const ReadMePart& part);

// Sets every span's lines from its bytes in the ReadMe. The spans must come
// in the order of their bytes: each item's own span before its parts.
void placeLines(std::string_view readMe, ReadMePlaces& places);

} // namespace pandolin

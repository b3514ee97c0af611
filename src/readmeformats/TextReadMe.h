#pragma once

#include "readmeformats/ReadMeOutput.h"

namespace pandolin {

// The text format's writer: the generator's Shift-JIS text in the options'
// style, with LF line ends if chosen, or as UTF-8 with the chosen line end
// and byte-order mark, the file tree's dots placed by display columns.
PlacedReadMe placedTextReadMe(const Project& project, ClosingBlockUrl closingBlockUrl,
                              const ReadMeOutputOptions& options);
// Pieces of that text as placedTextReadMe writes them within the whole,
// without the byte-order mark that only starts the file: a layout item
// where the sequence names it, with its place counted from the piece's
// start, and the line of one file tree item.
PlacedReadMe placedTextItem(const Project& project, int item, const ReadMeOutputOptions& options);
PlacedReadMe placedTextTreeLine(const Project& project, FileTree::Index index, const ReadMeOutputOptions& options,
                                std::optional<std::size_t> groupWidth = std::nullopt);
// The width the dots of a tree item's line reach past: the same for every
// item of its sibling group.
std::size_t treeLineGroupWidth(const Project& project, FileTree::Index index, const ReadMeOutputOptions& options);
ReadMeFileStream textReadMeStream(const Project& project, ClosingBlockUrl closingBlockUrl,
                                  const ReadMeOutputOptions& options);

} // namespace pandolin

#pragma once

#include "model/Project.h"
#include "readme/ReadMeGenerator.h"

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The project's ReadMe as Markdown (UTF-8, LF, no byte-order mark) that reads
// like a README: a level-1 heading naming the software (its name, else its
// data name), then what the layout sequence holds in its order. Runs of
// single-line items make one list of "label: value"; every other item is a
// level-2 heading without its alignment padding and its text as paragraphs
// with hard line breaks (lines numbered 1, 2, ... in order an ordered list).
// The program's own headings and labels are in a README's widths (see
// withStandardWidths), the author's as written. The update history is a table while each of its
// cells is one line, else a level-3 heading per release; the file tree is a
// text code block aligned by display columns; the horizontal lines are
// thematic breaks, where one stands between two blocks. An item with nothing
// to show is left out with its heading. Line counts, indents, brackets and
// line-end entries have no part in it, nor does raw HTML.
// The closing block comes last, without a download address (Shift-JIS) its
// credit line alone; std::nullopt leaves it out.
// Written in one pass as UTF-8. Throws ReadMeTooLarge past the ReadMe's size
// limit.
std::string markdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl);

// The same Markdown and where each item's text lies in it (in its UTF-8
// bytes and lines): the title for the item that names the software, a list
// line, or a heading with the blocks below it; a history row is its table
// row or its release's heading and text, a tree item its line of the code
// block.
PlacedReadMe placedMarkdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl);

// Pieces of that Markdown as placedMarkdownReadMe writes them within the
// whole: the place of a layout item (the title's line for the item that
// names the software), with its place counted from the piece's start; no
// place and no bytes where the item has nothing to show.
PlacedReadMe placedMarkdownItem(const Project& project, int item);
// The item whose value names the software in the title, or -1.
int markdownTitleItem(const Project& project);
// Whether a name or comment's backticks (Shift-JIS) could make the tree's
// code fence longer than the shortest one.
bool bearsOnMarkdownFence(std::string_view shiftJis);

// The line of the code block that a tree item has in the Markdown, alone
// (its line feed included), the dots reaching past groupWidth
// (markdownTreeLineGroupWidth, the same for a sibling group).
std::string markdownTreeLine(const Project& project, FileTree::Index index, std::size_t groupWidth);
std::size_t markdownTreeLineGroupWidth(const Project& project, FileTree::Index index);

// The same Markdown, given to sink piece by piece as it is made, each piece
// but the last ending in a line feed; only a piece is held at a time. A
// ReadMeTooLarge is thrown after the pieces before it were given.
void streamMarkdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl, const ReadMeSink& sink);

} // namespace pandolin

#pragma once

#include "model/Project.h"
#include "readme/NameWidth.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMePlaces.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

inline constexpr std::size_t kMaxReadMeBytes = std::size_t{256} << 20;

// The two lines of the closing block, Shift-JIS.
// このReadMeはPandolinで作成しました。
inline constexpr std::string_view kCreditLine = "\x82\xB1\x82\xCC"
                                                "ReadMe"
                                                "\x82\xCD"
                                                "Pandolin"
                                                "\x82\xC5\x8D\xEC\x90\xAC\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42";
// DownLoadはこちらから、 (the download address follows)
inline constexpr std::string_view kDownloadLead = "DownLoad"
                                                  "\x82\xCD\x82\xB1\x82\xBF\x82\xE7\x82\xA9\x82\xE7\x81\x41";

// How the text is laid out. By default it is clean: one line end per line,
// the copyright indented like every item, and an item with nothing to show
// (see layoutItemIsEmpty) writes only its heading block, ending the heading's
// line. Compatible gives the bytes of the original program instead: the
// lines of a multi-line value end in CR CR LF (the value's CR before the line
// end), the copyright's first line carries its indent twice, an empty
// single-line value writes its indent and a line end, and an empty copyright
// its indent alone. Leaving out empty items drops such an item whole
// (heading, line ends, indent) and of the line-end entries around it no more
// than the longest run that the layout itself puts between two entries;
// compatible ignores it.
struct ReadMeStyle {
    bool compatible = false;
    bool leaveOutEmptyItems = false;
};

// Whether layout item `item` has no text to show: a value holding nothing but
// line breaks, a history without rows, an empty file tree.
bool layoutItemIsEmpty(const Project& project, int item);

// Whether the item is empty or, the web address, a scheme alone: what leaving
// out empty items leaves out.
bool layoutItemHasNothingToShow(const Project& project, int item);

// The bytes of the project's ReadMe (Shift-JIS, CR LF): every entry of the
// layout sequence in order, then the closing block. Without a download
// address there is no closing block; an empty one writes the block without
// its download line.
// The project is not changed. Throws ReadMeTooLarge rather than build a file
// beyond the limit. The file tree places its dots by the given width of each
// name (by default its byte count).
std::string generateReadMe(const Project& project, std::optional<std::string_view> downloadUrl,
                           const ReadMeStyle& style = {}, std::size_t sizeLimit = kMaxReadMeBytes,
                           const NameWidth& nameWidth = byteWidth);

// The bytes generateReadMe makes, and where each layout item's text lies in
// them.
struct PlacedReadMe {
    std::string bytes;
    ReadMePlaces places;
    // The generator's own bytes (Shift-JIS, CR LF) that these were made
    // from, which its limit counts; zero where they are not known.
    std::size_t generatedBytes = 0;
};
PlacedReadMe generatePlacedReadMe(const Project& project, std::optional<std::string_view> downloadUrl,
                                  const ReadMeStyle& style = {}, std::size_t sizeLimit = kMaxReadMeBytes,
                                  const NameWidth& nameWidth = byteWidth);

// Where the sequence names it, what generatePlacedReadMe writes for one
// layout item that it does not leave out, and its place, counted from the
// piece's start.
PlacedReadMe generatePlacedItem(const Project& project, int item, const ReadMeStyle& style = {},
                                const NameWidth& nameWidth = byteWidth);
// The line of one file tree item in the file composition item, as
// generatePlacedReadMe writes it; its group's width (groupWidthOf) is
// measured unless given.
std::string generateFileTreeLine(const Project& project, FileTree::Index index, const NameWidth& nameWidth = byteWidth,
                                 std::optional<std::size_t> groupWidth = std::nullopt);

// The same bytes, given to sink piece by piece as they are made, each piece
// but the last ending in a line feed; only a piece is held at a time. A
// ReadMeTooLarge is thrown after the pieces before it were given.
void streamReadMe(const Project& project, std::optional<std::string_view> downloadUrl, const ReadMeSink& sink,
                  const ReadMeStyle& style = {}, std::size_t sizeLimit = kMaxReadMeBytes,
                  const NameWidth& nameWidth = byteWidth);

} // namespace pandolin

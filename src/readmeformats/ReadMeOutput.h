#pragma once

#include "model/Project.h"
#include "readmeformats/ReadMeOutputOptions.h"
#include "readme/NameWidth.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"
#include "storage/ByteSource.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// How the file tree measures a name in a ReadMe of this encoding: by display
// columns in UTF-8, so that comments line up in a Japanese fixed-pitch font,
// by bytes in Shift-JIS.
NameWidth treeNameWidth(ReadMeEncoding encoding);

// The bytes of the project's ReadMe file as the options ask for them: the
// generator's Shift-JIS bytes in the options' style, with LF line ends if
// chosen; those bytes as UTF-8 with the chosen line end and byte-order mark,
// the file tree's dots placed by display columns; or Markdown. Bytes that
// are no Shift-JIS character become U+FFFD in UTF-8. The download address is
// Shift-JIS bytes, empty for none. Throws ReadMeTooLarge as the generator
// does.
std::string readMeFileBytes(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options);
// The same bytes and where each layout item's text lies in them, in the
// file's own bytes and lines.
PlacedReadMe placedReadMeFileBytes(const Project& project, std::string_view downloadUrl,
                                   const ReadMeOutputOptions& options);
// The same bytes, given to sink piece by piece as they are made, so that
// only a piece is held at a time. A
// ReadMeTooLarge is thrown after the pieces before it were given.
void streamReadMeFile(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options,
                      const ReadMeSink& sink);

// The same bytes for a file's writing stage: made piece by piece, and each
// piece rewritten on its way to the file (none where the bytes are made as
// they go), so that the rewriting can overlap with the making. Both refer
// to project and downloadUrl, and are used once.
struct ReadMeFileStream {
    ByteSource make;
    ByteRewrite rewrite;
};

// The closing block's address (Shift-JIS) as a format's writer takes it: an
// empty one writes the block without its download line, none leaves the
// block out.
using ClosingBlockUrl = std::optional<std::string_view>;
ReadMeFileStream readMeFileStream(const Project& project, std::string_view downloadUrl,
                                  const ReadMeOutputOptions& options);

// Every run of CRs directly followed by LF (a multi-line value's lines end in
// CR CR LF) becomes one line end; a CR followed by anything else stays.
QString withLineEnds(const QString& text, ReadMeLineEnd lineEnd);
// The same for Shift-JIS bytes, appended to out; no Shift-JIS character holds
// a CR or LF byte.
void appendWithLineEnds(std::string_view shiftJis, ReadMeLineEnd lineEnd, std::string& out);

} // namespace pandolin

#pragma once

#include "model/Project.h"
#include "storage/ByteSource.h"
#include "storage/JsonReader.h"
#include "storage/ProjectTextCodec.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pandolin {

// The largest JSON text import reads, and so the largest export writes: four
// times the largest project file. A project file of six million one-letter
// files (45 MB) gives 279 MB of JSON. Import reads it a piece at a time, so
// the project it makes is most of its memory (read whole, that JSON took a
// peak of 400 MB). Text escaped byte by byte (\udcXX, \u0001) grows up to
// six times, so the JSON of a large enough project file would be larger:
// export refuses it, leaving the old file.
constexpr std::size_t kMaxProjectJsonBytes = std::size_t{1} << 30;

// A project as UTF-8 JSON text, for version control and diffs. It holds
// exactly what the project file holds, so that writing the JSON back gives
// the same project file byte for byte.
//
// Layout: one object with "format": "pandolin-project" and "version": 1,
// then the fields in the project file's order under lower-case keys, indented
// by two spaces. A text with CR LF is an array of its lines (split at CR LF);
// any other text is a string. The three per-item number lists are arrays of
// 23 numbers, the layout sequence's codes and names are arrays of strings,
// history rows are objects, and the file tree is a flat array of one-line
// objects {"level", "name", "comment"} in pre-order, so that reading it needs
// no recursion however deep the tree is. Last, only where the project
// keeps them, "outputs", one-line objects whose choices are the names the
// profile uses ("format": "markdown", "line_end": "lf") and true or false
// ("closing_block" null where the download address decides), and
// "download_url"; a JSON text without them reads as a project file without.
//
// Bytes that are no Shift-JIS character, or that would not encode back to
// the same bytes, are written one by one as the escape "\udcXX" (the lone
// surrogate U+DC00 + byte, XX from 80 to ff); see escapeText.
std::string writeProjectJson(const Project& project, const ProjectTextCodec& codec);
// The same text given to write piece by piece as it is made, each piece but
// the last ending before a line break; only a piece is held at a time.
void writeProjectJson(const Project& project, const ProjectTextCodec& codec, const ByteWrite& write);

// Reads the text writeProjectJson writes; keys may come in any order, a text
// may be a string or an array of lines. Throws JsonError (line, column, what)
// for anything else: an unknown, missing or repeated key, a value of the
// wrong type or out of range, bad JSON, a character Shift-JIS cannot hold.
// The project's headings are the standard ones, as when reading a project
// file.
//
// Read AsGiven, every text is taken as the text holds it, so that what
// writeProjectJson wrote comes back byte for byte. Settled, as an import
// takes JSON text that people and other programs wrote: a text of several
// lines (see FieldLines.h) holds CR LF between them, whatever line ends it
// was given with, and a line end in a text of one line is an error naming
// the field.
enum class JsonLineEnds { AsGiven, Settled };
Project readProjectJson(std::string_view json, const ProjectTextCodec& codec,
                        JsonLineEnds lineEnds = JsonLineEnds::AsGiven);
// The same, the text read piece by piece from source and let go of as the
// files are read, so that only a piece of a large text is held at a time;
// expectedBytes, the text's size as far as known, only sizes the tree's room.
Project readProjectJson(const JsonReader::Source& source, std::size_t expectedBytes, const ProjectTextCodec& codec,
                        JsonLineEnds lineEnds);

} // namespace pandolin

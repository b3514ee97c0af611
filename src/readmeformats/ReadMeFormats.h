#pragma once

#include "readmeformats/ReadMeOutput.h"
#include "readmeformats/ReadMeOutputOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pandolin {

// How the preview pane shows a format's bytes: as the text they are, or as
// the page a site would render from them.
enum class ReadMePreview { Text, RenderedMarkdown };

// What a format always writes, whatever the text format's choices say.
struct FixedChoices {
    ReadMeEncoding encoding;
    bool byteOrderMark;
    ReadMeLineEnd lineEnd;
};

// A format's writer: the file's bytes with where each layout item lies in
// them, and the same bytes made piece by piece for a file's writing stage.
// Both throw ReadMeTooLarge.
struct ReadMeWriter {
    PlacedReadMe (*placed)(const Project& project, ClosingBlockUrl closingBlockUrl, const ReadMeOutputOptions& options);
    ReadMeFileStream (*stream)(const Project& project, ClosingBlockUrl closingBlockUrl,
                               const ReadMeOutputOptions& options);
};

// Everything the programs know of one ReadMe format. Texts the user sees are
// UTF-8.
struct ReadMeFormatDescription {
    ReadMeFormat format;
    std::string_view name;             // in the profile and after --format
    const char* label;                 // its choice in the format dialog
    const char* controlName;           // that choice's object name
    const char* fileName;              // the ReadMe's proposed name
    const char* suffix;                // added to a name chosen without one
    std::string_view otherSuffix = {}; // a name that ends in it is of the format too
    const char* filter;                // the save dialog's filter
    std::optional<FixedChoices> fixed; // none: the text format's choices apply
    ReadMePreview preview;
    ReadMeWriter writer;
};

// Every format, in the order the dialog and the help list them.
std::span<const ReadMeFormatDescription> readMeFormats();
const ReadMeFormatDescription& describe(ReadMeFormat format);
// The format a file name's suffix says, matched without regard to case
// ("README.md", "notes.markdown"; ".md" alone has no name before it); the
// first format (text) for any other.
ReadMeFormat formatForFileName(std::string_view fileName);
// The formats' names in that order, each pair apart by separator and the
// last two by lastSeparator: "text|markdown", "text or markdown".
std::string readMeFormatNames(std::string_view separator, std::string_view lastSeparator);

} // namespace pandolin

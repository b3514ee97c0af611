#pragma once

#include "model/ReadMeOutputChoices.h"
#include "readme/ReadMeGenerator.h"

#include <optional>
#include <string_view>

namespace pandolin {

// Whether the closing block is written, given the download address.
inline bool writesClosingBlock(const ReadMeOutputOptions& options, bool hasDownloadAddress)
{
    return options.closingBlock.value_or(hasDownloadAddress);
}

// The layout of the text format.
inline ReadMeStyle readMeStyle(const ReadMeOutputOptions& options)
{
    return {options.compatible, options.leaveOutEmptyItems};
}

// The encoding the file is written in: the chosen one, or the one its format
// always writes (Markdown's UTF-8).
ReadMeEncoding fileEncoding(const ReadMeOutputOptions& options);

// The names the profile and the command line use: each format's own (see
// ReadMeFormats), "shift_jis" and "utf-8", "crlf" and "lf". Any other name
// has no value.
std::optional<ReadMeFormat> readMeFormatNamed(std::string_view name);
std::optional<ReadMeEncoding> readMeEncodingNamed(std::string_view name);
std::optional<ReadMeLineEnd> readMeLineEndNamed(std::string_view name);
std::string_view nameOf(ReadMeFormat format);
std::string_view nameOf(ReadMeEncoding encoding);
std::string_view nameOf(ReadMeLineEnd lineEnd);

} // namespace pandolin

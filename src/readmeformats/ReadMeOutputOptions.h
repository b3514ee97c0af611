#pragma once

#include "readme/ReadMeGenerator.h"

#include <optional>
#include <string_view>

namespace pandolin {

enum class ReadMeFormat { Text, Markdown };
enum class ReadMeEncoding { ShiftJis, Utf8 };
enum class ReadMeLineEnd { CrLf, Lf };

// How the ReadMe file is written. The text format is Shift-JIS or UTF-8, each
// with a line end of its own; the byte-order mark applies to UTF-8 only.
// Compatible text is the original program's (see ReadMeStyle): in Shift-JIS
// with CR LF its exact bytes, a multi-line value's lines ending in CR CR LF;
// with LF, and in UTF-8, one line end per line. Empty items are left out of
// the clean text only. Markdown is always UTF-8 without a mark, with LF, and
// leaves empty items out whatever the choices. The closing block is written
// when it is switched on, or when it is not switched off and there is a
// download address.
struct ReadMeOutputOptions {
    ReadMeEncoding encoding = ReadMeEncoding::ShiftJis;
    bool byteOrderMark = false;
    ReadMeLineEnd lineEnd = ReadMeLineEnd::CrLf; // UTF-8's
    ReadMeFormat format = ReadMeFormat::Text;
    std::optional<bool> closingBlock = std::nullopt; // none: as the download address has it
    ReadMeLineEnd shiftJisLineEnd = ReadMeLineEnd::CrLf;
    bool compatible = false;
    bool leaveOutEmptyItems = true;

    bool operator==(const ReadMeOutputOptions&) const = default;
};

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

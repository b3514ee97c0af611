#pragma once

#include <optional>
#include <string_view>

namespace pandolin {

enum class ReadMeFormat { Text, Markdown };
enum class ReadMeEncoding { ShiftJis, Utf8 };
enum class ReadMeLineEnd { CrLf, Lf };

// How the ReadMe file is written. The text format is Shift-JIS or UTF-8, each
// with a line end of its own; the byte-order mark applies to UTF-8 only.
// Without a chosen line end the Shift-JIS form is the generator's bytes as
// they are (a multi-line value's lines end in CR CR LF). Markdown is always
// UTF-8 without a mark, with LF. The closing block ends every format unless
// it is left out.
struct ReadMeOutputOptions {
    ReadMeEncoding encoding = ReadMeEncoding::ShiftJis;
    bool byteOrderMark = false;
    ReadMeLineEnd lineEnd = ReadMeLineEnd::CrLf; // UTF-8's
    ReadMeFormat format = ReadMeFormat::Text;
    bool closingBlock = true;
    std::optional<ReadMeLineEnd> shiftJisLineEnd = std::nullopt;

    bool operator==(const ReadMeOutputOptions&) const = default;
};

// The encoding the file is written in: Markdown's is always UTF-8.
inline ReadMeEncoding fileEncoding(const ReadMeOutputOptions& options)
{
    return options.format == ReadMeFormat::Markdown ? ReadMeEncoding::Utf8 : options.encoding;
}

// The names the profile and the command line use: "text" and "markdown",
// "shift_jis" and "utf-8", "crlf" and "lf". Any other name has no value.
std::optional<ReadMeFormat> readMeFormatNamed(std::string_view name);
std::optional<ReadMeEncoding> readMeEncodingNamed(std::string_view name);
std::optional<ReadMeLineEnd> readMeLineEndNamed(std::string_view name);
std::string_view nameOf(ReadMeFormat format);
std::string_view nameOf(ReadMeEncoding encoding);
std::string_view nameOf(ReadMeLineEnd lineEnd);

} // namespace pandolin

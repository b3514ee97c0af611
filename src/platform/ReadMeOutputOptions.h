#pragma once

#include <optional>
#include <string_view>

namespace pandolin {

enum class ReadMeEncoding { ShiftJis, Utf8 };
enum class ReadMeLineEnd { CrLf, Lf };

// How the ReadMe file is written. The Shift-JIS form is always the
// generator's bytes as they are; the byte-order mark and the line end apply
// to the UTF-8 form only.
struct ReadMeOutputOptions {
    ReadMeEncoding encoding = ReadMeEncoding::ShiftJis;
    bool byteOrderMark = false;
    ReadMeLineEnd lineEnd = ReadMeLineEnd::CrLf;

    bool operator==(const ReadMeOutputOptions&) const = default;
};

// The names the profile and the command line use: "shift_jis" and "utf-8",
// "crlf" and "lf". Any other name has no value.
std::optional<ReadMeEncoding> readMeEncodingNamed(std::string_view name);
std::optional<ReadMeLineEnd> readMeLineEndNamed(std::string_view name);
std::string_view nameOf(ReadMeEncoding encoding);
std::string_view nameOf(ReadMeLineEnd lineEnd);

} // namespace pandolin

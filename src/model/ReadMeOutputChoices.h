#pragma once

#include <optional>

namespace pandolin {

// The values are kept in project files: a new one goes last.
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

} // namespace pandolin

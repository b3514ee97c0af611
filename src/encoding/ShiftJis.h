#pragma once

#include "encoding/ShiftJisTables.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// Shift-JIS (code page 932) bytes <-> Unicode, exactly as Qt's ICU-backed
// "windows-31j" converter has them, through tables made from it at build
// time; the JIS X 0208 variants that other tools give (JisVariants.h) are
// written as the code page's characters they stand for. Conversion happens only here, at the edge between the project's
// bytes and what widgets and the file system show.

struct ShiftJisText {
    std::string bytes;
    int replaced = 0; // characters that code page 932 cannot hold, stored as '?'
};

ShiftJisText toShiftJis(const QString& text);

struct UnicodeText {
    QString text;
    int invalid = 0; // bytes that are no Shift-JIS character, shown as U+FFFD
};

UnicodeText fromShiftJis(std::string_view bytes);

// The characters of fromShiftJis given one by one to take (a char16_t each,
// never a surrogate); returns how many bytes were no character.
template <typename Emit> int decodeShiftJis(std::string_view bytes, Emit&& take);

// What fromShiftJis reads, as UTF-8, with every run of CRs directly followed
// by LF written as lineEnd (see withLineEnds), written at out, which has
// utf8RoomFor(bytes.size(), lineEnd) bytes of room; returns where it ends.
char* writeShiftJisAsUtf8(std::string_view bytes, std::string_view lineEnd, char* out);
std::size_t utf8RoomFor(std::size_t count, std::string_view lineEnd);

// The characters exactly as the converter reads the bytes, or nothing when it
// reports any byte as no character. Nothing is replaced; note that the
// converter reads the control bytes 0x1A, 0x1C and 0x7F as U+001C, U+007F
// and U+001A, and writes them back the same way.
std::optional<QString> fromShiftJisStrictly(std::string_view bytes);

// Widgets break lines with LF, the project with CR LF; a CR alone or before
// LF is a line end too.
ShiftJisText toProjectText(const QString& widgetText);
QString toWidgetText(std::string_view projectText);

// The character at byte i. A byte that is no character becomes U+FFFD, as
// does the converter's substitute U+001A for a byte it does not know; a byte
// that cannot follow a lead byte starts a character of its own.
struct DecodedUnit {
    char16_t character;
    std::size_t length;
    bool invalid;
};

inline DecodedUnit decodeShiftJisUnit(std::string_view bytes, std::size_t i)
{
    constexpr char16_t kSubstitute = 0x1A;
    constexpr char16_t kReplacementCharacter = 0xFFFD;
    const shiftjis::Unit unit = shiftjis::unitAt(bytes, i);
    const bool substituted =
        unit.character == kSubstitute && bytes[i] != 0x1A && (unit.length == 1 || bytes[i + 1] != 0x1A);
    if (unit.character != shiftjis::kNoCharacter && !substituted)
        return {unit.character, unit.length, false};
    const bool pair = unit.length == 2 && shiftjis::isTrailByte(static_cast<unsigned char>(bytes[i + 1]));
    return {kReplacementCharacter, pair ? std::size_t{2} : std::size_t{1}, true};
}

template <typename Emit> int decodeShiftJis(std::string_view bytes, Emit&& take)
{
    int invalid = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const DecodedUnit unit = decodeShiftJisUnit(bytes, i);
        take(unit.character);
        invalid += unit.invalid ? 1 : 0;
        i += unit.length;
    }
    return invalid;
}

} // namespace pandolin

#include "encoding/ShiftJis.h"

#include "encoding/ShiftJisTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace pandolin {
namespace {

using namespace shiftjis;

constexpr char kReplacement = '?';

// Writes the character's UTF-8 bytes at out; returns where they end.
char* writeUtf8(char* out, char16_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}
// Which bytes the converter reads as the same ASCII character (it swaps a
// few control bytes); line ends are left out, as they are rewritten.
const std::array<bool, 256> kReadAsItself = [] {
    std::array<bool, 256> same{};
    for (std::size_t code = 0; code < 128; ++code) {
        const char byte = static_cast<char>(code);
        same[code] = byte != '\r' && byte != '\n' &&
                     decodeShiftJisUnit(std::string_view(&byte, 1), 0).character == static_cast<char16_t>(code);
    }
    return same;
}();

// The UTF-8 bytes of each double-byte character, so that the common case of
// a Japanese character costs one look-up; a length of zero marks a pair that
// is no plain character (a replacement or a substitute), left to the decoder.
struct PairAsUtf8 {
    char bytes[3];
    std::uint8_t length;
};

// Built on first use: only a UTF-8 ReadMe needs it.
const std::vector<PairAsUtf8>& pairsAsUtf8()
{
    static const std::vector<PairAsUtf8> table = [] {
        std::vector<PairAsUtf8> pairs(kLeadByteCount * 256);
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead)))
                continue;
            for (unsigned trail = 0; trail < 256; ++trail) {
                const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
                const DecodedUnit unit = decodeShiftJisUnit(std::string_view(pair, 2), 0);
                if (unit.length != 2 || unit.invalid || unit.character < 0x80)
                    continue;
                PairAsUtf8& entry = pairs[leadIndex(static_cast<unsigned char>(lead)) * 256 + trail];
                entry.length = static_cast<std::uint8_t>(writeUtf8(entry.bytes, unit.character) - entry.bytes);
            }
        }
        return pairs;
    }();
    return table;
}

// Most pieces between two line ends hold no CR: nothing to write, and no
// call to write it.
char* writeCrs(char* out, std::size_t count)
{
    for (; count > 0; --count)
        *out++ = '\r';
    return out;
}

} // namespace

// A surrogate pair is one character that code page 932 cannot hold.
ShiftJisText toShiftJis(const QString& text)
{
    ShiftJisText result;
    result.bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        const std::uint16_t encoded = kEncoded[unit];
        if (encoded != kUnencodable) {
            appendEncoded(result.bytes, encoded);
            continue;
        }
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            ++i;
        result.bytes += kReplacement;
        ++result.replaced;
    }
    return result;
}

UnicodeText fromShiftJis(std::string_view bytes)
{
    UnicodeText result;
    result.text.reserve(static_cast<qsizetype>(bytes.size()));
    result.invalid = decodeShiftJis(bytes, [&](char16_t character) { result.text += QChar(character); });
    return result;
}

std::size_t utf8RoomFor(std::size_t count, std::string_view lineEnd)
{
    return count * std::max<std::size_t>(3, lineEnd.size());
}

// Written straight into the room: no byte becomes more than three, and ASCII
// the converter reads as itself is copied as it is.
char* writeShiftJisAsUtf8(std::string_view bytes, std::string_view lineEnd, char* out)
{
    const std::vector<PairAsUtf8>& pairs = pairsAsUtf8();
    std::size_t pendingCrs = 0;
    // Byte by byte rather than by copies: the runs between two other
    // characters are short.
    for (std::size_t i = 0; i < bytes.size();) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        if (kReadAsItself[first]) {
            out = writeCrs(out, std::exchange(pendingCrs, 0));
            do {
                *out++ = bytes[i++];
            } while (i < bytes.size() && kReadAsItself[static_cast<unsigned char>(bytes[i])]);
            continue;
        }
        if (isLeadByte(first) && i + 1 < bytes.size()) {
            const PairAsUtf8& pair = pairs[leadIndex(first) * 256 + static_cast<unsigned char>(bytes[i + 1])];
            if (pair.length != 0) {
                out = writeCrs(out, std::exchange(pendingCrs, 0));
                // A pair has room for three bytes whatever its length.
                out[0] = pair.bytes[0];
                out[1] = pair.bytes[1];
                out[2] = pair.bytes[2];
                out += pair.length;
                i += 2;
                continue;
            }
        }
        const DecodedUnit unit = decodeShiftJisUnit(bytes, i);
        i += unit.length;
        if (unit.character == '\r') {
            ++pendingCrs;
        } else if (unit.character == '\n') {
            pendingCrs = 0;
            for (const char byte : lineEnd)
                *out++ = byte;
        } else {
            out = writeCrs(out, std::exchange(pendingCrs, 0));
            out = writeUtf8(out, unit.character);
        }
    }
    return writeCrs(out, pendingCrs);
}

std::optional<QString> fromShiftJisStrictly(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const Unit unit = unitAt(bytes, i);
        if (unit.character == kNoCharacter)
            return std::nullopt;
        text += QChar(unit.character);
        i += unit.length;
    }
    return text;
}
ShiftJisText toProjectText(const QString& widgetText)
{
    QString text = widgetText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return toShiftJis(text);
}

QString toWidgetText(std::string_view projectText)
{
    QString text = fromShiftJis(projectText).text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace pandolin

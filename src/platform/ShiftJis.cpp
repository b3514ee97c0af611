#include "platform/ShiftJis.h"

#include "platform/ShiftJisTables.h"

#include <algorithm>
#include <array>
#include <utility>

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

// Where the run of bytes read as themselves that starts at i ends.
std::size_t endOfPlainRun(std::string_view bytes, std::size_t i)
{
    while (i < bytes.size() && kReadAsItself[static_cast<unsigned char>(bytes[i])])
        ++i;
    return i;
}

char* writeCrs(char* out, std::size_t count)
{
    return std::fill_n(out, count, '\r');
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
    std::size_t pendingCrs = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t runEnd = endOfPlainRun(bytes, i);
        if (runEnd > i) {
            out = writeCrs(out, std::exchange(pendingCrs, 0));
            out = std::copy(bytes.data() + i, bytes.data() + runEnd, out);
            i = runEnd;
            continue;
        }
        const DecodedUnit unit = decodeShiftJisUnit(bytes, i);
        i += unit.length;
        if (unit.character == '\r') {
            ++pendingCrs;
        } else if (unit.character == '\n') {
            pendingCrs = 0;
            out = std::copy(lineEnd.begin(), lineEnd.end(), out);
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

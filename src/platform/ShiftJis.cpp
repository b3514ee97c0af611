#include "platform/ShiftJis.h"

#include "platform/ShiftJisTables.h"

#include <array>
#include <utility>

namespace pandolin {
namespace {

using namespace shiftjis;

constexpr char kReplacement = '?';

void appendUtf8(std::string& out, char16_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
// Which ASCII bytes the converter reads as the same character (it swaps a
// few control bytes); line ends are left out, as they are rewritten.
const std::array<bool, 128> kReadAsItself = [] {
    std::array<bool, 128> same{};
    for (std::size_t code = 0; code < same.size(); ++code) {
        const char byte = static_cast<char>(code);
        same[code] = byte != '\r' && byte != '\n' &&
                     decodeShiftJisUnit(std::string_view(&byte, 1), 0).character == static_cast<char16_t>(code);
    }
    return same;
}();

// How many bytes from i on are ASCII read as themselves.
std::size_t plainAsciiRun(std::string_view bytes, std::size_t i)
{
    std::size_t end = i;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80 &&
           kReadAsItself[static_cast<std::size_t>(bytes[end])])
        ++end;
    return end - i;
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

// Runs of ASCII that the converter reads as themselves are copied whole;
// only the other characters are decoded one by one.
void appendShiftJisAsUtf8(std::string_view bytes, std::string_view lineEnd, std::string& out)
{
    std::size_t pendingCrs = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t run = plainAsciiRun(bytes, i);
        if (run > 0) {
            out.append(std::exchange(pendingCrs, 0), '\r');
            out.append(bytes.substr(i, run));
            i += run;
            continue;
        }
        const DecodedUnit unit = decodeShiftJisUnit(bytes, i);
        i += unit.length;
        if (unit.character == '\r') {
            ++pendingCrs;
        } else if (unit.character == '\n') {
            pendingCrs = 0;
            out += lineEnd;
        } else {
            out.append(std::exchange(pendingCrs, 0), '\r');
            appendUtf8(out, unit.character);
        }
    }
    out.append(pendingCrs, '\r');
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

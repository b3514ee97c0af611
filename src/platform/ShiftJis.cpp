#include "platform/ShiftJis.h"

#include "platform/ShiftJisTables.h"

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

void appendShiftJisAsUtf8(std::string_view bytes, std::string_view lineEnd, std::string& out)
{
    std::size_t pendingCrs = 0;
    decodeShiftJis(bytes, [&](char16_t character) {
        if (character == '\r') {
            ++pendingCrs;
            return;
        }
        if (character == '\n') {
            pendingCrs = 0;
            out += lineEnd;
            return;
        }
        out.append(std::exchange(pendingCrs, 0), '\r');
        appendUtf8(out, character);
    });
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

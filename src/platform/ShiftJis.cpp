#include "platform/ShiftJis.h"

#include "platform/ShiftJisTables.h"

namespace pandolin {
namespace {

using namespace shiftjis;

constexpr char kReplacement = '?';
constexpr char16_t kSubstitute = 0x1A; // what the converter puts in place of a byte it cannot decode

unsigned char byteAt(std::string_view bytes, std::size_t i)
{
    return static_cast<unsigned char>(bytes[i]);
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

// A byte that is no character becomes U+FFFD; a byte that cannot follow a
// lead byte starts a character of its own.
UnicodeText fromShiftJis(std::string_view bytes)
{
    UnicodeText result;
    result.text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const Unit unit = unitAt(bytes, i);
        // The converter puts U+001A in place of a byte it does not know.
        const bool substituted = unit.character == kSubstitute && byteAt(bytes, i) != 0x1A &&
                                 (unit.length == 1 || byteAt(bytes, i + 1) != 0x1A);
        if (unit.character != kNoCharacter && !substituted) {
            result.text += QChar(unit.character);
            i += unit.length;
            continue;
        }
        result.text += QChar::ReplacementCharacter;
        ++result.invalid;
        i += unit.length == 2 && isTrailByte(byteAt(bytes, i + 1)) ? 2 : 1;
    }
    return result;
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

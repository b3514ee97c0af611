#include "platform/ShiftJis.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pandolin {
namespace {

constexpr const char* kCodePage932 = "windows-31j";
constexpr char kReplacement = '?';
constexpr char16_t kSubstitute = 0x1A; // what ICU puts in place of a byte it cannot decode

bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// One character at a time, for text that did not convert cleanly as a whole.
ShiftJisText encodeEachCharacter(const QString& text)
{
    ShiftJisText result;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // A fresh encoder each time: resetting one after an error drops its
        // converter, and every later character would fail too.
        QStringEncoder encoder(kCodePage932, QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder.encode(QStringView(text).mid(i, length));
        if (encoder.hasError() || bytes.isEmpty()) {
            result.bytes += kReplacement;
            ++result.replaced;
        } else {
            result.bytes.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
        i += length;
    }
    return result;
}

UnicodeText decodeEachCharacter(std::string_view bytes)
{
    UnicodeText result;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = isLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
        const QByteArray unit(bytes.data() + i, static_cast<qsizetype>(length));
        QStringDecoder decoder(kCodePage932, QStringConverter::Flag::Stateless);
        const QString character = decoder.decode(unit);
        const bool substituted = character.contains(QChar(kSubstitute)) && !unit.contains('\x1A');
        if (decoder.hasError() || character.isEmpty() || substituted) {
            result.text += QChar::ReplacementCharacter;
            ++result.invalid;
            // A byte that cannot follow a lead byte starts a character of its own.
            if (length == 2 && !isTrailByte(static_cast<unsigned char>(unit[1]))) {
                ++i;
                continue;
            }
        } else {
            result.text += character;
        }
        i += length;
    }
    return result;
}

} // namespace

ShiftJisText toShiftJis(const QString& text)
{
    QStringEncoder encoder(kCodePage932, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return encodeEachCharacter(text);
    return {std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), 0};
}

UnicodeText fromShiftJis(std::string_view bytes)
{
    const bool endsInLeadByte = !bytes.empty() && isLeadByte(static_cast<unsigned char>(bytes.back()));
    QStringDecoder decoder(kCodePage932, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError() || endsInLeadByte || text.contains(QChar(kSubstitute)))
        return decodeEachCharacter(bytes);
    return {text, 0};
}

std::optional<QString> fromShiftJisStrictly(std::string_view bytes)
{
    QStringDecoder decoder(kCodePage932, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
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

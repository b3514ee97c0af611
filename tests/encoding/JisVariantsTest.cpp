// The JIS X 0208 variants against the tools they come from: every code point
// that a Shift_JIS decoder other than code page 932 gives for a character of
// the code page, where the code page's converter cannot write it, is in the
// list, and each one is written as the bytes those tools read it from.

#include "encoding/JisVariants.h"
#include "encoding/ShiftJis.h"
#include "encoding/ShiftJisTextCodec.h"

#include "TextDecoders.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <map>

namespace pandolin {
namespace {

using test::TextDecoder;

std::optional<std::string> converterEncode(char16_t character)
{
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QString(QChar(character)));
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

struct CodePageCharacter {
    std::string bytes;
    char16_t character;
};

// Every double-byte character of the code page; with jisRowsOnly, only those
// of JIS X 0208's rows 1 to 84 outside the code page's own row 13, where the
// JIS X 0213 decoders hold the same characters.
std::vector<CodePageCharacter> doubleByteCharacters(bool jisRowsOnly)
{
    std::vector<CodePageCharacter> characters;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!shiftjis::isLeadByte(static_cast<unsigned char>(lead)) || (jisRowsOnly && (lead == 0x87 || lead > 0xEA)))
            continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const auto text = fromShiftJisStrictly(bytes);
            if (text && text->size() == 1)
                characters.push_back({bytes, text->at(0).unicode()});
        }
    }
    return characters;
}

std::map<char16_t, char16_t> listedVariants()
{
    std::map<char16_t, char16_t> listed;
    for (const shiftjis::JisVariant& variant : shiftjis::kJisVariants)
        listed[variant.variant] = variant.codePageCharacter;
    return listed;
}

TEST(JisVariantsTest, TheListHoldsEveryCodePointOtherDecodersGiveThatTheCodePageCannotWrite)
{
    const std::pair<TextDecoder, bool> decoders[] = {
        {TextDecoder::IconvShiftJis, false},     {TextDecoder::PythonShiftJis, false},    {TextDecoder::Nkf, false},
        {TextDecoder::IconvShiftJisX0213, true}, {TextDecoder::PythonShiftJis2004, true},
    };
    std::map<char16_t, char16_t> found;
    for (const auto& [decoder, jisRowsOnly] : decoders) {
        const std::vector<CodePageCharacter> characters = doubleByteCharacters(jisRowsOnly);
        std::vector<std::string> texts;
        for (const CodePageCharacter& character : characters)
            texts.push_back(character.bytes);
        const test::DecodedTexts decoded = test::decodeEach(decoder, texts);
        ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::optional<QString>& text = decoded.texts[i];
            if (!text || text->size() != 1 || text->at(0).unicode() == characters[i].character ||
                converterEncode(text->at(0).unicode()))
                continue;
            const char16_t variant = text->at(0).unicode();
            EXPECT_TRUE(!found.contains(variant) || found[variant] == characters[i].character)
                << decoderName(decoder).toStdString() << " gives U+" << std::hex << unsigned(variant)
                << " for two characters";
            found[variant] = characters[i].character;
        }
    }
    EXPECT_EQ(found, listedVariants());
}

// Both ways: the variant is written as the code page's bytes, which the code
// page's decoders read as the code page's character and which some other
// decoder reads as the variant; what goes out is the code page's character.
TEST(JisVariantsTest, EachVariantIsWrittenAsTheBytesItWasReadFrom)
{
    const ShiftJisTextCodec codec;
    std::vector<std::string> bytesOfEach;
    for (const shiftjis::JisVariant& variant : shiftjis::kJisVariants) {
        const QString text(QChar(variant.variant));
        const ShiftJisText written = toShiftJis(text);
        const std::optional<std::string> expected = converterEncode(variant.codePageCharacter);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(written.replaced, 0);
        EXPECT_EQ(written.bytes, *expected) << std::hex << unsigned(variant.variant);
        EXPECT_EQ(codec.encode(text.toStdU16String()), expected);
        EXPECT_EQ(fromShiftJis(written.bytes).text, QString(QChar(variant.codePageCharacter)));
        bytesOfEach.push_back(written.bytes);
    }
    std::vector<QString> readAsVariant(shiftjis::kJisVariants.size());
    for (const TextDecoder decoder : {TextDecoder::IconvCp932, TextDecoder::PythonCp932, TextDecoder::IconvShiftJis,
                                      TextDecoder::PythonShiftJis, TextDecoder::Nkf, TextDecoder::IconvShiftJisX0213}) {
        const test::DecodedTexts decoded = test::decodeEach(decoder, bytesOfEach);
        ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
        for (std::size_t i = 0; i < bytesOfEach.size(); ++i) {
            const shiftjis::JisVariant& variant = shiftjis::kJisVariants[i];
            if (decoder == TextDecoder::IconvCp932 || decoder == TextDecoder::PythonCp932) {
                EXPECT_EQ(decoded.texts[i], QString(QChar(variant.codePageCharacter)))
                    << decoderName(decoder).toStdString() << " U+" << std::hex << unsigned(variant.variant);
            } else if (decoded.texts[i] == QString(QChar(variant.variant))) {
                readAsVariant[i] += decoderName(decoder);
            }
        }
    }
    for (std::size_t i = 0; i < bytesOfEach.size(); ++i)
        EXPECT_FALSE(readAsVariant[i].isEmpty())
            << "no decoder gives U+" << std::hex << unsigned(shiftjis::kJisVariants[i].variant);
}

// A text typed or decoded elsewhere comes back whole, mixed with the rest.
TEST(JisVariantsTest, AVariantInATextIsWrittenInItsPlace)
{
    const ShiftJisText written = toShiftJis(QString::fromUtf8("Windows 10\u301C11 \u2212 1"));
    EXPECT_EQ(written.replaced, 0);
    EXPECT_EQ(written.bytes, "Windows 10\x81\x60"
                             "11 \x81\x7C 1");
}

} // namespace
} // namespace pandolin

// The Shift-JIS conversions read from tables must give what Qt's converter
// gives, byte for byte and character for character: checked here against
// the converter itself on every one- and two-byte input, every UTF-16 code
// unit and many random texts. The JIS X 0208 variants are written as the
// converter writes the code page's character they stand for.

#include "readmeformats/ReadMeOutput.h"
#include "encoding/JisVariants.h"
#include "encoding/ShiftJis.h"
#include "encoding/ShiftJisTextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pandolin {
namespace {

constexpr const char* kCodePage932 = "windows-31j";

std::optional<QString> converterDecode(std::string_view bytes)
{
    QStringDecoder decoder(kCodePage932, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<std::string> converterEncode(const QString& text)
{
    QStringEncoder encoder(kCodePage932, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

std::string utf8ReadMeOf(std::string_view bytes, std::string_view lineEnd)
{
    std::string utf8(utf8RoomFor(bytes.size(), lineEnd), '\0');
    utf8.resize(static_cast<std::size_t>(writeShiftJisAsUtf8(bytes, lineEnd, utf8.data()) - utf8.data()));
    return utf8;
}

// Every two-byte input, which covers every byte alone after a first byte
// and every lead byte with every byte after it.
TEST(ShiftJisTablesTest, EveryTwoByteInputDecodesAsTheConverterDecodesIt)
{
    const ShiftJisTextCodec codec;
    for (int first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        ASSERT_EQ(fromShiftJisStrictly(single), converterDecode(single)) << first;
        for (int second = 0; second < 256; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            const auto expected = converterDecode(pair);
            ASSERT_EQ(fromShiftJisStrictly(pair), expected) << first << " " << second;
            ASSERT_EQ(codec.decode(pair), expected ? std::optional(expected->toStdU16String()) : std::nullopt);
            // A clean decoding is also what the lenient reading shows, unless
            // the converter's substitute U+001A stands for a byte it did not know.
            if (expected && !expected->contains(QChar(0x1A))) {
                ASSERT_EQ(fromShiftJis(pair).text, *expected) << first << " " << second;
            }
            ASSERT_EQ(utf8ReadMeOf(pair, "\r\n"),
                      withLineEnds(fromShiftJis(pair).text, ReadMeLineEnd::CrLf).toStdString())
                << first << " " << second;
        }
    }
}

char16_t codePageCharacter(char16_t unit)
{
    for (const shiftjis::JisVariant& variant : shiftjis::kJisVariants) {
        if (variant.variant == unit)
            return variant.codePageCharacter;
    }
    return unit;
}

TEST(ShiftJisTablesTest, EveryCodeUnitEncodesAsTheConverterEncodesIt)
{
    const ShiftJisTextCodec codec;
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        const QString text = QString(QChar(static_cast<char16_t>(unit)));
        const auto expected = converterEncode(QString(QChar(codePageCharacter(static_cast<char16_t>(unit)))));
        const ShiftJisText encoded = toShiftJis(text);
        ASSERT_EQ(encoded.replaced == 0 ? std::optional(encoded.bytes) : std::nullopt, expected) << unit;
        if (!expected) {
            ASSERT_EQ(encoded.bytes, "?");
        }
        ASSERT_EQ(codec.encode(std::u16string(1, static_cast<char16_t>(unit))), expected) << unit;
    }
}

// UTF-8 taken straight to Shift-JIS gives what decoding it and encoding
// give, for every character of the first plane alone and for texts that mix
// them; anything else (malformed, beyond the first plane) is left to the
// general way, which names the fault.
TEST(ShiftJisTablesTest, Utf8EncodesStraightAsDecodingAndEncodingAgain)
{
    const ShiftJisTextCodec codec;
    const auto straight = [&](const std::string& utf8) {
        std::string bytes = "left over";
        return codec.encodeUtf8(utf8, bytes) ? std::optional(bytes) : std::nullopt;
    };
    const auto throughUtf16 = [&](const std::string& utf8) {
        // A byte order mark at the start is a character here, as inside a string.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
        return codec.encode(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
    };
    int encodable = 0;
    std::vector<std::string> characters;
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        const std::string utf8 = QString(QChar(static_cast<char16_t>(unit))).toStdString();
        ASSERT_EQ(straight(utf8), throughUtf16(utf8)) << unit;
        encodable += straight(utf8) ? 1 : 0;
        characters.push_back(utf8);
    }
    EXPECT_GT(encodable, 7000);
    std::mt19937 random(5);
    for (int round = 0; round < 20000; ++round) {
        std::string utf8;
        for (auto count = random() % 8; count > 0; --count)
            utf8 += random() % 2 ? characters[random() % 128] : characters[random() % characters.size()];
        ASSERT_EQ(straight(utf8), throughUtf16(utf8)) << QByteArray::fromStdString(utf8).toHex().constData();
    }
    for (const std::string malformed :
         {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xE3\x81", "\xE3",
          "\xC3", "\x80", "\xBF\x82\xA0", "\xC3(", "\xE3\x81(", "\xF0\x9F\x98\x80", "\xF5\x80\x80\x80", "\xFF"}) {
        EXPECT_EQ(straight("\xE3\x81\x82" + malformed + "a"), std::nullopt)
            << QByteArray::fromStdString(malformed).toHex().constData();
    }
    // ASCII goes across by words: runs of every length, ending at every
    // place of a word, before and after other characters and faults.
    for (std::size_t before = 0; before < 20; ++before) {
        for (std::size_t after = 0; after < 20; ++after) {
            const std::string left(before, 'a' + static_cast<char>(before)), right(after, '~');
            for (const std::string middle : {"", "\xC3\xA9", "\xE3\x81\x82", "\xEF\xBD\xB1", "\x7F\x01"}) {
                const std::string utf8 = left + middle + right;
                ASSERT_EQ(straight(utf8), throughUtf16(utf8)) << before << " " << after;
            }
            EXPECT_EQ(straight(left + "\x80" + right), std::nullopt) << before << " " << after;
            EXPECT_EQ(straight(left + "\xE3\x81" + right), std::nullopt) << before << " " << after;
        }
    }
}

// A string of JSON taken as its bytes holds no control character, and so its
// Shift-JIS bytes no line end: no other character encodes to CR or LF.
TEST(ShiftJisTablesTest, OnlyControlCharactersEncodeToALineEnd)
{
    const ShiftJisTextCodec codec;
    for (unsigned unit = 0x20; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        const auto bytes = codec.encode(std::u16string(1, static_cast<char16_t>(unit)));
        if (bytes) {
            ASSERT_EQ(bytes->find_first_of("\r\n"), std::string::npos) << unit;
        }
    }
}

// Random texts mostly of real characters with some bytes that are none:
// a text converts as a whole just as its characters do one by one.
TEST(ShiftJisTablesTest, RandomTextsConvertAsTheConverterConvertsThem)
{
    std::mt19937 random(932);
    const std::string pieces[] = {"a",    "\x82\xA0", "\x93\xFA", "\xB6", "\x87\x40", "\xED\x40", "\xFA\x5C",
                                  "\r\n", "\x81",     "\x80",     "\xFD", "\x7F",     "\x1A",     "\x82\x20"};
    const ShiftJisTextCodec codec;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (auto count = random() % 8; count > 0; --count)
            bytes += pieces[random() % std::size(pieces)];
        const auto expected = converterDecode(bytes);
        ASSERT_EQ(fromShiftJisStrictly(bytes), expected) << QByteArray::fromStdString(bytes).toHex().constData();
        if (!expected)
            continue;
        ASSERT_EQ(toShiftJis(*expected).bytes, converterEncode(*expected).value_or("?"));
        ASSERT_EQ(codec.encode(expected->toStdU16String()), converterEncode(*expected));
        if (!expected->contains(QChar(0x1A))) {
            ASSERT_EQ(fromShiftJis(bytes).text, *expected);
        }
    }
}

// The codec judges in one pass whether bytes decode to characters that give
// back the same bytes; the general judgement decodes and encodes again. They
// must agree on every one- and two-byte input (a duplicate code such as
// 0xED40, a lead byte alone or before a byte that is no trail) and on texts
// that mix them.
TEST(ShiftJisTablesTest, FaithfulDecodingInOnePassAgreesWithDecodingAndEncodingAgain)
{
    const ShiftJisTextCodec codec;
    // The answer and the characters, with a buffer that held a text before.
    const auto judged = [](const std::string& bytes, auto judge) {
        std::u16string text = u"left over";
        const bool faithful = judge(bytes, text);
        return std::pair(faithful, faithful ? text : std::u16string());
    };
    const auto agree = [&](const std::string& bytes) {
        return judged(bytes, [&](const std::string& b, std::u16string& t) { return codec.decodeFaithfully(b, t); }) ==
               judged(bytes, [&](const std::string& b, std::u16string& t) {
                   return codec.ProjectTextCodec::decodeFaithfully(b, t);
               });
    };
    int faithful = 0;
    for (int first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        ASSERT_TRUE(agree(single)) << first;
        for (int second = 0; second < 256; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_TRUE(agree(pair)) << first << " " << second;
            std::u16string text;
            faithful += codec.decodeFaithfully(pair, text) ? 1 : 0;
        }
    }
    // Neither all nor none: both answers occur.
    EXPECT_GT(faithful, 10000);
    EXPECT_LT(faithful, 65536);
    std::mt19937 random(3);
    const std::string pieces[] = {"a",    "\x82\xA0", "\x87\x40", "\xED\x40", "\xFA\x5C", "\xEE\xFC", "\x81",
                                  "\x80", "\xFD",     "\x1A",     "\x82\x20", "\x83\x5C", "\r\n"};
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (auto count = random() % 8; count > 0; --count)
            bytes += pieces[random() % std::size(pieces)];
        ASSERT_TRUE(agree(bytes)) << QByteArray::fromStdString(bytes).toHex().constData();
    }
}

// The UTF-8 ReadMe is written straight from the Shift-JIS bytes: the same
// bytes as decoding them, putting in the line ends and encoding to UTF-8.
TEST(ShiftJisTablesTest, ShiftJisBecomesUtf8WithLineEndsAsThroughUnicodeText)
{
    std::mt19937 random(31);
    // Runs of plain ASCII are copied whole: among them, a trail byte that is
    // ASCII (0x5C in ソ), the control bytes the converter swaps and a long run.
    const std::string pieces[] = {"a",    "\x82\xA0", "\xB6", "\r",   "\n",       "\r\r\n",   "\x81",
                                  "\x7F", "\x1A",     "\x1C", "x\\~", "\x83\x5C", "\x82\x0A", "0123456789 ~!\"#$%&'()"};
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (auto count = random() % 10; count > 0; --count)
            bytes += pieces[random() % std::size(pieces)];
        for (const auto lineEnd : {ReadMeLineEnd::CrLf, ReadMeLineEnd::Lf}) {
            const std::string utf8 = utf8ReadMeOf(bytes, lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n");
            ASSERT_EQ(utf8, withLineEnds(fromShiftJis(bytes).text, lineEnd).toStdString())
                << QByteArray::fromStdString(bytes).toHex().constData();
        }
    }
}

TEST(ShiftJisTablesTest, CharactersBeyondTheFirstPlaneAreReplacedOnce)
{
    const ShiftJisText encoded = toShiftJis(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                              "b\xF0\xA0\x80\x8B"));
    EXPECT_EQ(encoded.bytes, "a?b?");
    EXPECT_EQ(encoded.replaced, 2);
    const QChar lone[] = {QChar(0xDC00), QChar('x'), QChar(0xD800)};
    EXPECT_EQ(toShiftJis(QString(lone, 3)).bytes, "?x?");
}

} // namespace
} // namespace pandolin

/*
 * Pins the byte forms that ByteWriter produces and ByteReader accepts: four-byte numbers, and
 * strings whose length prefix grows from one byte to three to seven. Values are written, compared
 * with literal bytes and read back, so that writer and reader cannot drift together unnoticed. The
 * remaining tests give the reader hand-made strings it must refuse, and check the offset and the
 * problem it reports.
 */
#include "TestBytes.h"
#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"
#include "storage/FormatError.h"
#include "wording/EnglishFaultText.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

using test::bytes;

TEST(ByteEncodingTest, NumbersAreFourBytesLittleEndian)
{
    ByteWriter writer;
    writer.writeInt32(111);
    writer.writeInt32(-2);
    writer.writeUInt32(0x01020304);
    // 111 is 0x6F, and -2 is 0xFFFFFFFE in two's complement, so its low byte FE comes first.
    EXPECT_EQ(writer.bytes(), bytes({0x6F, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.readInt32(RecordField::FormatNumber), 111);
    EXPECT_EQ(reader.readInt32(RecordField::HistoryRowCount), -2);
    EXPECT_EQ(reader.readUInt32(RecordField::TreeItemCount), 0x01020304u);
}

TEST(ByteEncodingTest, StringPrefixesGrowWithTheLength)
{
    // The lengths sit on the edges between the forms. One byte serves up to 254, because FF
    // announces a two-byte length. That form stops at 65533: 65534 would be stored as FF FE FF,
    // which is the marker of a 16-bit string, so it moves to four bytes behind FF FF FF. 70000 is
    // 0x00011170, stored as 70 11 01 00.
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, bytes({0x00})},
        {254, bytes({0xFE})},
        {255, bytes({0xFF, 0xFF, 0x00})},
        {65533, bytes({0xFF, 0xFD, 0xFF})},
        {65534, bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        ByteWriter writer;
        writer.writeString(text);
        EXPECT_EQ(writer.bytes().substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(writer.bytes().size(), c.prefix.size() + c.length) << c.length;

        ByteReader reader(writer.bytes());
        EXPECT_EQ(reader.readString(RecordField::SequenceCodes), text) << c.length;
        // Nothing left over shows that the reader took the prefix in the same form as it was
        // written.
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(ByteEncodingTest, SixteenBitStringMarkerIsRefused)
{
    // The marker FF FE FF, a length of one, and the letter A as two bytes.
    const std::string file = bytes({0xFF, 0xFE, 0xFF, 0x01, 0x41, 0x00});
    ByteReader reader(file);
    try {
        reader.readString(RecordField::SequenceNames);
        FAIL() << "no error";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.offset(), 0u);
        EXPECT_NE(englishText(error.problem()).find("16-bit"), std::string::npos) << englishText(error.problem());
    }
}

TEST(ByteEncodingTest, ALengthBeyondTheEndIsAnErrorNamingWhatAndWhere)
{
    // The leading 00 is a complete empty string, so the second string starts at byte 1. It claims
    // five bytes where two are left, the numbers 1, 5 and 2 expected below.
    const std::string file = bytes({0x00, 0x05, 0x41, 0x42});
    ByteReader reader(file);
    reader.readString(RecordField::SequenceCodes);
    try {
        reader.readString(RecordField::SequenceNames);
        FAIL() << "no error";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.offset(), 1u);
        EXPECT_EQ(error.problem(),
                  (FormatProblem{FormatProblem::Fault::LengthBeyondEnd, RecordField::SequenceNames, 1, 5, 2}));
        const std::string message = englishText(error.problem());
        EXPECT_NE(message.find("the sequence names"), std::string::npos) << message;
        EXPECT_NE(message.find("at byte 1"), std::string::npos) << message;
    }
}

TEST(ByteEncodingTest, AFourByteLengthOfFourGigabytesIsRejectedWithoutAllocating)
{
    // Each wider length field is filled with FF, giving 4294967295 with no text behind it. Trying
    // to allocate that much could end in another exception, which would not satisfy the check.
    const std::string file = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    ByteReader reader(file);
    EXPECT_THROW(reader.readString(RecordField::SequenceCodes), FormatError);
}

} // namespace
} // namespace pandolin

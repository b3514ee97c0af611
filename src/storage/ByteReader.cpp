/*
 * Decodes little-endian numbers and length-prefixed text from a buffer it does not own, which must
 * outlive the reader and the views it hands out. Reads go through take, which checks the bytes
 * left before it moves the offset. A failed check throws with the field's name and byte position.
 */
#include "storage/ByteReader.h"

#include "storage/FormatError.h"

#include "model/LengthPrefix.h"

namespace pandolin {

void ByteReader::fail(const FormatProblem& problem)
{
    throw FormatError(problem);
}

void ByteReader::refuseZeroFilled(const FieldName& first) const
{
    if (!m_bytes.empty() && m_bytes.find_first_not_of('\0') == std::string_view::npos)
        fail({FormatProblem::Fault::ZeroFilled, first, 0, static_cast<std::int64_t>(m_bytes.size()), m_bytes.size()});
}

std::string_view ByteReader::take(std::size_t count, const FieldName& what)
{
    if (count > remaining())
        fail({FormatProblem::Fault::EndsEarly, what, m_offset, static_cast<std::int64_t>(count), remaining()});
    const auto piece = m_bytes.substr(m_offset, count);
    m_offset += count;
    return piece;
}

std::uint32_t ByteReader::readUInt32(const FieldName& what)
{
    const auto piece = take(4, what);
    std::uint32_t value = 0;
    // Goes from the last byte down, as the lowest comes first: 2C 01 00 00 gives 0x12C, which is
    // 300. The unsigned cast keeps bytes from 0x80 up from turning negative.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(piece[static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t ByteReader::readUInt16(const FieldName& what)
{
    const auto piece = take(2, what);
    return static_cast<std::uint16_t>(static_cast<unsigned char>(piece[0]) |
                                      (static_cast<unsigned char>(piece[1]) << 8));
}

std::string_view ByteReader::readText(const FieldName& what)
{
    const std::size_t start = m_offset;
    std::uint64_t length = static_cast<unsigned char>(take(1, what)[0]);
    if (length == kLongerLengthByte) {
        length = readUInt16(what);
        if (length == 0xFFFE)
            fail({FormatProblem::Fault::WideCharacters, what, start});
        if (length == kLongestLengthMark)
            length = readUInt32(what);
    }
    // Checked before take does so, so that the error tells of a bad length and points to the
    // string's start, not past its prefix.
    if (length > remaining())
        fail({FormatProblem::Fault::LengthBeyondEnd, what, start, static_cast<std::int64_t>(length), remaining()});
    return take(static_cast<std::size_t>(length), what);
}

ByteReader ByteReader::readPart(std::size_t length, const FieldName& what)
{
    const std::size_t start = m_offset;
    take(length, what);
    // The view keeps everything before the part, so that offsets in errors stay the file's, and
    // ends where the part ends.
    ByteReader part(m_bytes.substr(0, m_offset));
    part.m_offset = start;
    return part;
}

void ByteReader::requireRoomFor(std::uint64_t count, std::size_t minBytes, const FieldName& what) const
{
    // Dividing avoids an overflow of count * minBytes; minBytes must not be 0. With 10 bytes left
    // and 4 a record, 10 / 4 is 2, so a count of 3 fails.
    if (count > remaining() / minBytes)
        fail({FormatProblem::Fault::CountBeyondEnd, what, m_offset, static_cast<std::int64_t>(count), remaining()});
}

} // namespace pandolin

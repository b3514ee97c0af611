#include "storage/ByteReader.h"

#include "storage/FormatError.h"

namespace pandolin {

std::string FieldName::describe() const
{
    if (!owner)
        return what;
    return std::string(what) + " of " + owner + " " + std::to_string(number);
}

void ByteReader::fail(std::string_view message, std::size_t offset)
{
    throw FormatError(std::string(message), offset);
}

std::string_view ByteReader::take(std::size_t count, const FieldName& what)
{
    if (count > remaining())
        fail("the file ends early while reading " + what.describe() + " (" + std::to_string(count) + " bytes needed, " +
             std::to_string(remaining()) + " left)");
    const auto piece = m_bytes.substr(m_offset, count);
    m_offset += count;
    return piece;
}

std::uint32_t ByteReader::readUInt32(const FieldName& what)
{
    const auto piece = take(4, what);
    std::uint32_t value = 0;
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
    if (length == 0xFF) {
        length = readUInt16(what);
        if (length == 0xFFFE)
            fail("the length of " + what.describe() + " announces 16-bit characters, which this program does not read",
                 start);
        if (length == 0xFFFF)
            length = readUInt32(what);
    }
    if (length > remaining())
        fail("the length of " + what.describe() + " (" + std::to_string(length) + " bytes) exceeds the " +
                 std::to_string(remaining()) + " bytes left in the file",
             start);
    return take(static_cast<std::size_t>(length), what);
}

void ByteReader::requireRoomFor(std::uint64_t count, std::size_t minBytes, const FieldName& what) const
{
    if (count > remaining() / minBytes)
        fail("the count of " + what.describe() + " (" + std::to_string(count) + ") is more than the " +
             std::to_string(remaining()) + " bytes left in the file can hold");
}

} // namespace pandolin

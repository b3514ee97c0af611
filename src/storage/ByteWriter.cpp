#include "storage/ByteWriter.h"

#include <limits>
#include <stdexcept>

namespace pandolin {
namespace {

constexpr std::size_t kMaxShortLength = 254;
constexpr std::size_t kMaxMediumLength = 65533;
constexpr char kLongerLength = '\xFF';

} // namespace

void ByteWriter::writeUInt32(std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
    m_bytes.append(bytes, sizeof bytes);
}

void ByteWriter::writeUInt16(std::uint16_t value)
{
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    m_bytes.append(bytes, sizeof bytes);
}

// 0 to 254: one byte. Up to 65533: 0xFF then 2 bytes. Beyond: 0xFF 0xFF 0xFF
// then 4 bytes. 0xFFFE after 0xFF is never written.
void ByteWriter::writeString(std::string_view text)
{
    const std::size_t length = text.size();
    if (length > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a text longer than 4 GiB cannot be stored");
    if (length <= kMaxShortLength) {
        m_bytes += static_cast<char>(length);
    } else if (length <= kMaxMediumLength) {
        m_bytes += kLongerLength;
        writeUInt16(static_cast<std::uint16_t>(length));
    } else {
        m_bytes += kLongerLength;
        writeUInt16(0xFFFF);
        writeUInt32(static_cast<std::uint32_t>(length));
    }
    m_bytes.append(text);
}

} // namespace pandolin

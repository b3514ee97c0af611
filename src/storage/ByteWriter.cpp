/*
 * Appends little-endian numbers and length-prefixed texts to a held buffer, which writeString
 * hands to the sink, if there is one, once a piece's worth has gathered.
 */
#include "storage/ByteWriter.h"

#include "model/LengthPrefix.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace pandolin {

void ByteWriter::reserve(std::size_t count)
{
    // With a sink the room is capped at two pieces: a count of 5 MiB reserves 2 MiB.
    m_bytes.reserve(m_sink ? std::min(count, 2 * kPieceSize) : count);
}

void ByteWriter::writeUInt32(std::uint32_t value)
{
    char bytes[4];
    writeLittleEndian(bytes, value, 4);
    m_bytes.append(bytes, sizeof bytes);
}

void ByteWriter::writeString(std::string_view text)
{
    // Checked before anything is appended, because the longest form of the prefix holds a 32-bit
    // length.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a text longer than 4 GiB cannot be stored");
    char prefix[kLongestLengthPrefix];
    m_bytes.append(prefix, static_cast<std::size_t>(writeLengthPrefix(prefix, text.size()) - prefix));
    m_bytes.append(text);
    passIfFull();
}

} // namespace pandolin

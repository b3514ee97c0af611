#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pandolin {

// Appends numbers (4 bytes, little-endian) and length-prefixed strings in
// the encoding that both of the program's files use (model/LengthPrefix.h).
class ByteWriter {
public:
    // Room for count bytes in all, so that writing them moves nothing.
    void reserve(std::size_t count) { m_bytes.reserve(count); }

    void writeInt32(std::int32_t value) { writeUInt32(static_cast<std::uint32_t>(value)); }
    void writeUInt32(std::uint32_t value);
    void writeString(std::string_view text);
    // Bytes already in the file's encoding, such as a file tree record.
    void writeBytes(std::string_view bytes) { m_bytes.append(bytes); }

    const std::string& bytes() const { return m_bytes; }
    std::string takeBytes() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

} // namespace pandolin

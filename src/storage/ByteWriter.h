#pragma once

#include "storage/ByteSource.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pandolin {

// Appends numbers (4 bytes, little-endian) and length-prefixed strings in
// the encoding that both of the program's files use (model/LengthPrefix.h).
// With a sink, the bytes go to it whenever a piece's worth is held, so that a
// file of any size holds little memory.
class ByteWriter {
public:
    explicit ByteWriter(ByteWrite sink = {}) : m_sink(std::move(sink)) {}

    // Room for count bytes in all (with a sink, for a piece), so that
    // writing them moves nothing.
    void reserve(std::size_t count);

    void writeInt32(std::int32_t value) { writeUInt32(static_cast<std::uint32_t>(value)); }
    void writeUInt32(std::uint32_t value);
    void writeString(std::string_view text);
    // Bytes already in the file's encoding, such as a file tree record.
    void writeBytes(std::string_view bytes)
    {
        m_bytes.append(bytes);
        passIfFull();
    }

    // The bytes written (with a sink, those it has not had).
    const std::string& bytes() const { return m_bytes; }
    std::string takeBytes() { return std::move(m_bytes); }

private:
    void passIfFull()
    {
        if (m_sink && m_bytes.size() >= kPieceSize) {
            m_sink(m_bytes);
            m_bytes.clear();
        }
    }

    // Large enough that the sink is called rarely, small enough to stay in
    // the processor's caches.
    static constexpr std::size_t kPieceSize = std::size_t{1} << 20;

    ByteWrite m_sink;
    std::string m_bytes;
};

} // namespace pandolin

#pragma once

#include "storage/FormatError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pandolin {

// Reads the numbers and strings of ByteWriter back from a byte buffer. Every
// read names what it reads, so that a file that ends early or holds a bad
// length is reported as "what, at which byte" (FormatError).
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    std::int32_t readInt32(const FieldName& what) { return static_cast<std::int32_t>(readUInt32(what)); }
    std::uint32_t readUInt32(const FieldName& what);
    std::string readString(const FieldName& what) { return std::string(readText(what)); }
    // The string's bytes as a view into the buffer being read.
    std::string_view readText(const FieldName& what);

    // The next count bytes as they stand.
    std::string_view readBytes(std::size_t count, const FieldName& what) { return take(count, what); }
    // A reader of the next length bytes alone, its offsets the file's; this
    // reader goes on after them.
    ByteReader readPart(std::size_t length, const FieldName& what);
    // The bytes not read yet.
    std::string_view rest() const { return m_bytes.substr(m_offset); }

    // Fails unless at least count records of at least minBytes each can
    // still follow; checked before anything is allocated for them.
    void requireRoomFor(std::uint64_t count, std::size_t minBytes, const FieldName& what) const;

    std::size_t offset() const { return m_offset; }
    std::size_t remaining() const { return m_bytes.size() - m_offset; }

    // Fails for a file of nothing but zero bytes, which has read as a valid
    // empty record: its first field is named.
    void refuseZeroFilled(const FieldName& first) const;

    [[noreturn]] static void fail(const FormatProblem& problem);

private:
    std::uint16_t readUInt16(const FieldName& what);
    std::string_view take(std::size_t count, const FieldName& what);

    std::string_view m_bytes;
    std::size_t m_offset = 0;
};

} // namespace pandolin

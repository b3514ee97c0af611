#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pandolin {

class ReadMeTooLarge : public std::runtime_error {
public:
    explicit ReadMeTooLarge(std::size_t limit);
};

// The bytes of a ReadMe as they reach the file: every line feed becomes CR LF,
// every other byte stays as it is. Growing past the limit throws
// ReadMeTooLarge before anything is appended.
class ReadMeBuffer {
public:
    explicit ReadMeBuffer(std::size_t limit) : m_limit(limit) {}

    // Room for count bytes in all, so that writing them moves nothing;
    // never more than the limit.
    void reserve(std::size_t count);

    void text(std::string_view bytes);
    void repeat(std::string_view unit, std::uint64_t count);
    void spaces(std::uint64_t count);
    void lineEnds(std::uint64_t count);
    void lineEnd() { lineEnds(1); }

    // Throws ReadMeTooLarge unless count more bytes still fit.
    void requireRoom(std::uint64_t count) const;

    std::string take() { return std::move(m_bytes); }

private:
    void checkRoom(std::uint64_t count, std::uint64_t unitSize) const;
    void appendTranslated(std::string_view bytes);

    std::size_t m_limit;
    std::string m_bytes;
};

} // namespace pandolin

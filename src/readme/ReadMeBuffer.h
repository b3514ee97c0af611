#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The file tree whose listing makes a ReadMe too large: every line carries a
// branch for each level above it.
struct TreeListingSize {
    std::size_t items;
    std::int32_t depth;

    bool operator==(const TreeListingSize&) const = default;
};

// How a ReadMe would pass its limit, in parts.
struct ReadMeExcess {
    std::size_t limit;
    std::optional<TreeListingSize> listing = std::nullopt; // none: the layout's line or repeat counts

    bool operator==(const ReadMeExcess&) const = default;
};

// A ReadMe larger than its limit, and why. Whoever reports it words it.
class ReadMeTooLarge : public std::exception {
public:
    explicit ReadMeTooLarge(std::size_t limit, std::optional<TreeListingSize> listing = std::nullopt)
        : m_excess{limit, listing}
    {
    }

    const ReadMeExcess& excess() const { return m_excess; }
    std::size_t limit() const { return m_excess.limit; }

    const char* what() const noexcept override { return "pandolin::ReadMeTooLarge"; }

private:
    ReadMeExcess m_excess;
};

// Takes a ReadMe piece by piece as it is made; each piece but the last ends
// in a line end.
using ReadMeSink = std::function<void(std::string_view bytes)>;

// The bytes of a ReadMe as they reach the file: every line feed becomes CR LF,
// every other byte stays as it is. Growing past the limit throws
// ReadMeTooLarge before anything is appended. With a sink, the bytes go to it
// whenever a line ends with a piece's worth held, so that a ReadMe of any
// size holds little memory.
class ReadMeBuffer {
public:
    explicit ReadMeBuffer(std::size_t limit, ReadMeSink sink = {}) : m_limit(limit), m_sink(std::move(sink)) {}

    // Room for count bytes in all (with a sink, for a piece), so that
    // writing them moves nothing; never more than the limit.
    void reserve(std::size_t count);

    void text(std::string_view bytes);
    void repeat(std::string_view unit, std::uint64_t count);
    void spaces(std::uint64_t count);
    void lineEnds(std::uint64_t count);
    void lineEnd() { lineEnds(1); }

    // How many bytes were written so far, those given to the sink too.
    std::size_t position() const { return m_passed + m_bytes.size(); }

    // Throws ReadMeTooLarge unless count more bytes still fit.
    void requireRoom(std::uint64_t count) const;

    // The bytes not given to the sink.
    std::string take() { return std::move(m_bytes); }
    // Gives the sink the bytes it has not had.
    void flush();

private:
    // Inline, as every piece of text is checked.
    void checkRoom(std::uint64_t count, std::uint64_t unitSize) const
    {
        const std::uint64_t left = m_limit - m_passed - m_bytes.size();
        if (unitSize != 0 && count > left / unitSize)
            throw ReadMeTooLarge(m_limit);
    }
    void appendTranslated(std::string_view bytes);

    std::size_t m_limit;
    ReadMeSink m_sink;
    std::string m_bytes;
    std::size_t m_passed = 0; // bytes given to the sink
};

} // namespace pandolin

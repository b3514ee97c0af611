#pragma once

#include "readme/ReadMeBuffer.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace pandolin {

// The Markdown ReadMe's UTF-8 bytes as they are written. With a sink, the
// bytes go to it whenever a line ends with a piece's worth held, so that a
// ReadMe of any size holds little memory; without one, they are held until
// taken. Growing past the limit throws ReadMeTooLarge, the pieces before it
// given.
class MarkdownOutput {
public:
    explicit MarkdownOutput(std::size_t limit, ReadMeSink sink = {}) : m_limit(limit), m_sink(std::move(sink)) {}

    void text(std::string_view utf8);
    void text(const char* utf8) { text(std::string_view(utf8)); }
    void text(const QString& text);
    // Shift-JIS bytes as UTF-8, every run of CRs directly followed by LF one
    // LF (see writeShiftJisAsUtf8).
    void shiftJisText(std::string_view shiftJis);

    // How many bytes were written so far, those given to the sink too.
    std::size_t position() const { return m_passed + m_used; }

    // The bytes not given to the sink.
    std::string take();
    // Gives the sink the bytes it has not had.
    void flush();

private:
    // Room for count more bytes at the end of what is held.
    char* room(std::size_t count);
    // Ends what is held at end, inside the last room.
    void written(const char* end);

    std::size_t m_limit;
    ReadMeSink m_sink;
    // Written from its start up to m_used; the rest is room.
    std::string m_bytes;
    std::size_t m_used = 0;
    std::size_t m_passed = 0; // bytes given to the sink
};

} // namespace pandolin

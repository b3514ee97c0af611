#pragma once

#include "storage/ByteSource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// Writes JSON text in the order the calls come, indented by two spaces per
// level. A container either puts every element on a line of its own or keeps
// them all on one line. Strings are UTF-16 and come out as UTF-8; control
// characters and lone surrogates come out as escapes. With a sink, the text
// goes to it whenever a line starts with a piece's worth held, so that a
// text of any size holds little memory.
class JsonWriter {
public:
    enum class Layout { Lines, OneLine };

    explicit JsonWriter(ByteWrite sink = {}) : m_sink(std::move(sink)) {}

    void beginObject(Layout layout = Layout::Lines) { open('{', layout); }
    void endObject() { close('}'); }
    void beginArray(Layout layout = Layout::Lines) { open('[', layout); }
    void endArray() { close(']'); }

    // The next value belongs to this key. Keys are plain ASCII.
    // Room for count bytes in all (with a sink, for a piece), so that
    // writing them moves nothing.
    void reserve(std::size_t count);

    void key(std::string_view name);
    void string(std::u16string_view text);
    // Text of printable ASCII (0x20 to 0x7E) only, written as string() would.
    void asciiString(std::string_view text);
    void number(std::int64_t value);
    // true, false or null.
    void literal(std::string_view literal);

    // The text written (with a sink, what it has not had), ending in a line
    // feed.
    std::string takeText();

private:
    struct Container {
        Layout layout;
        bool empty = true;
    };

    void beforeValue();
    void open(char bracket, Layout layout);
    void close(char bracket);
    void newLine();

    ByteWrite m_sink;
    std::string m_text;
    std::vector<Container> m_open;
    bool m_afterKey = false;
};

} // namespace pandolin

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pandolin {

// Many short texts stored one after the other in a few large chunks, each
// named by a Span. Chunks never move, so a view of a text stays valid until
// the arena is cleared, assigned to or destroyed; texts are never freed one
// by one.
class TextArena {
public:
    struct Span {
        std::uint32_t chunk = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;

        bool empty() const { return length == 0; }
    };

    // Copies text into the arena. Text may be a view into this arena.
    Span add(std::string_view text);

    std::string_view view(Span span) const
    {
        if (span.length == 0)
            return {};
        return {m_chunks[span.chunk].bytes.get() + span.offset, span.length};
    }

    // Makes the next chunk hold at least count bytes, so that texts of that
    // many bytes in all need no further allocation. Bytes never written to
    // cost no memory as the system lends it.
    void reserve(std::size_t count);

    // The bytes of every text added, replaced texts included.
    std::size_t storedBytes() const;

    void clear();

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };

    Chunk& chunkWithRoom(std::size_t count);

    std::vector<Chunk> m_chunks;
};

} // namespace pandolin

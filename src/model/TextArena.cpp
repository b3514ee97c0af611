/*
 * Stores texts by appending them to the last chunk and opening a new one when the room runs out.
 * add() and reserve() both go through chunkWithRoom(), which alone creates chunks.
 */
#include "model/TextArena.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace pandolin {
namespace {

constexpr std::size_t kFirstChunkBytes = std::size_t{4} << 10;
constexpr std::size_t kLargestChunkBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxTextBytes = std::numeric_limits<std::uint32_t>::max();

} // namespace

TextArena::Chunk& TextArena::chunkWithRoom(std::size_t count)
{
    // Only the last chunk is looked at, so room left in earlier ones stays unused.
    if (!m_chunks.empty() && m_chunks.back().size - m_chunks.back().used >= count)
        return m_chunks.back();
    if (m_chunks.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("the texts fill too many chunks");
    // Chunks grow with the arena, so that small trees stay small and large
    // ones need few allocations.
    const std::size_t grown =
        m_chunks.empty() ? kFirstChunkBytes : std::min(2 * m_chunks.back().size, kLargestChunkBytes);
    // Sizes double from 4 KiB to 4 MiB; a larger request gets a chunk of exactly its size, and the
    // next one falls back to 4 MiB.
    const std::size_t size = std::max(grown, count);
    // Growing the vector moves the pointers, not the bytes they own, so views stay valid; a Chunk
    // reference does not.
    m_chunks.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0});
    return m_chunks.back();
}

TextArena::Span TextArena::add(std::string_view text)
{
    // An empty text takes no room and needs no chunk, as view() tests the length first.
    if (text.empty())
        return {};
    if (text.size() > kMaxTextBytes)
        throw std::length_error("a text longer than 4 GiB cannot be stored");
    // The text may lie in this arena: a new chunk leaves it where it is.
    Chunk& chunk = chunkWithRoom(text.size());
    const Span span{static_cast<std::uint32_t>(&chunk - m_chunks.data()), static_cast<std::uint32_t>(chunk.used),
                    static_cast<std::uint32_t>(text.size())};
    std::memcpy(chunk.bytes.get() + chunk.used, text.data(), text.size());
    chunk.used += text.size();
    return span;
}

void TextArena::reserve(std::size_t count)
{
    chunkWithRoom(count);
}

std::size_t TextArena::storedBytes() const
{
    std::size_t total = 0;
    for (const Chunk& chunk : m_chunks)
        total += chunk.used;
    return total;
}

void TextArena::clear()
{
    m_chunks.clear();
}

} // namespace pandolin

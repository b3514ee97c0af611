/*
 * Collects a ReadMe's bytes under a size limit, turning line feeds into CR LF. Each writing method
 * first checks the room for the translated size and only then appends, so a throw leaves the
 * buffer unchanged. With a sink, lineEnds() hands over full pieces, and the caller flushes the
 * rest at the end.
 */
#include "readme/ReadMeBuffer.h"

#include <algorithm>

namespace pandolin {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Large enough that the sink is called rarely, small enough to stay in the
// processor's caches.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

std::uint64_t translatedSize(std::string_view bytes)
{
    // An LF counts twice, as it becomes two bytes: "a\nb" takes 4.
    return bytes.size() + static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

} // namespace

void ReadMeBuffer::requireRoom(std::uint64_t count) const
{
    checkRoom(count, 1);
}

void ReadMeBuffer::appendTranslated(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto lineFeed = bytes.find('\n');
        m_bytes.append(bytes.substr(0, lineFeed));
        if (lineFeed == std::string_view::npos)
            break;
        m_bytes.append(kLineEnd);
        bytes.remove_prefix(lineFeed + 1);
    }
}

void ReadMeBuffer::reserve(std::size_t count)
{
    // Two pieces, because the line that passes the first one is still held until it ends.
    m_bytes.reserve(std::min({count, m_limit, m_sink ? 2 * kPieceSize : count}));
}

void ReadMeBuffer::flush()
{
    m_sink(m_bytes);
    // Counted before the clear, so that position() and the room left stay the same.
    m_passed += m_bytes.size();
    m_bytes.clear();
}

// Most pieces hold no line feed: one look for one, then one append.
void ReadMeBuffer::text(std::string_view bytes)
{
    if (bytes.find('\n') == std::string_view::npos) {
        checkRoom(1, bytes.size());
        m_bytes.append(bytes);
        return;
    }
    checkRoom(1, translatedSize(bytes));
    appendTranslated(bytes);
}

void ReadMeBuffer::repeat(std::string_view unit, std::uint64_t count)
{
    // Nothing to write, and a huge count would otherwise loop for no bytes.
    if (unit.empty())
        return;
    checkRoom(count, translatedSize(unit));
    if (unit.size() == 1 && unit[0] != '\n') {
        m_bytes.append(static_cast<std::size_t>(count), unit[0]);
        return;
    }
    for (std::uint64_t i = 0; i < count; ++i)
        appendTranslated(unit);
}

void ReadMeBuffer::spaces(std::uint64_t count)
{
    checkRoom(count, 1);
    m_bytes.append(static_cast<std::size_t>(count), ' ');
}

void ReadMeBuffer::lineEnds(std::uint64_t count)
{
    checkRoom(count, kLineEnd.size());
    for (std::uint64_t i = 0; i < count; ++i)
        m_bytes.append(kLineEnd);
    // Tested only after a line end, so no piece breaks off inside a line.
    if (m_sink && m_bytes.size() >= kPieceSize)
        flush();
}

} // namespace pandolin

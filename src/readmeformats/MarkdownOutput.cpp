/*
 * Gathers UTF-8 output in one growing buffer and hands it on in pieces. An append gets space from
 * room(), fills it and reports the real end to written(), which checks the limit and may flush. A
 * flush reuses the buffer from its start.
 */
#include "readmeformats/MarkdownOutput.h"

#include "encoding/ShiftJis.h"

#include <algorithm>
#include <cstring>

namespace pandolin {
namespace {

// As the text ReadMe's: the sink is called rarely, and a piece stays in the
// processor's caches.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

} // namespace

char* MarkdownOutput::room(std::size_t count)
{
    // Doubling spares small appends a copy each time; the other bound serves a request beyond
    // that, such as the first.
    if (count > m_bytes.size() - m_used)
        m_bytes.resize(std::max(2 * m_bytes.size(), m_used + count));
    return m_bytes.data() + m_used;
}

void MarkdownOutput::written(const char* end)
{
    m_used = static_cast<std::size_t>(end - m_bytes.data());
    // Checked before flushing, so the piece that breaks the limit never reaches the sink.
    if (m_passed + m_used > m_limit)
        throw ReadMeTooLarge(m_limit);
    if (m_sink && m_used >= kPieceSize && m_bytes[m_used - 1] == '\n')
        flush();
}

void MarkdownOutput::text(std::string_view utf8)
{
    if (utf8.empty())
        return;
    char* out = room(utf8.size());
    std::memcpy(out, utf8.data(), utf8.size());
    written(out + utf8.size());
}

void MarkdownOutput::text(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    this->text(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void MarkdownOutput::shiftJisText(std::string_view shiftJis)
{
    if (shiftJis.empty())
        return;
    written(writeShiftJisAsUtf8(shiftJis, "\n", room(utf8RoomFor(shiftJis.size(), "\n"))));
}

void MarkdownOutput::flush()
{
    m_sink(std::string_view(m_bytes.data(), m_used));
    m_passed += m_used;
    // The buffer keeps its size, so the next piece needs no new allocation.
    m_used = 0;
}

std::string MarkdownOutput::take()
{
    // Cuts off the unused room behind the text.
    m_bytes.resize(m_used);
    m_used = 0;
    return std::move(m_bytes);
}

} // namespace pandolin

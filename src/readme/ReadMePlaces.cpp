/*
 * Sets the line numbers of recorded byte spans and looks up the spans of an item or one of its
 * parts. placeLines changes the places in one forward pass over the finished text; spansOf only
 * reads them.
 */
#include "readme/ReadMePlaces.h"

#include <algorithm>

namespace pandolin {
namespace {

// Counts the line feeds up to an offset, going on from the last one asked:
// one pass over the ReadMe for all its places.
class LineCounter {
public:
    explicit LineCounter(std::string_view bytes) : m_bytes(bytes) {}

    void start(ReadMeSpan& span) { span.firstLine = linesBefore(span.begin); }

    void finish(ReadMeSpan& span)
    {
        // For "a\nb", the span [0, 2) ends after the line feed and gets endLine 1; [0, 3) ends
        // inside the second line and gets 2.
        const bool endsInsideALine = span.end > span.begin && m_bytes[span.end - 1] != '\n';
        span.endLine = linesBefore(span.end) + (endsInsideALine ? 1 : 0);
    }

private:
    // Offsets must never decrease or pass the end of the text, since counting resumes at m_offset
    // and cannot go back.
    std::size_t linesBefore(std::size_t offset)
    {
        const auto from = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_offset);
        const auto to = m_bytes.begin() + static_cast<std::ptrdiff_t>(offset);
        m_lines += static_cast<std::size_t>(std::count(from, to, '\n'));
        m_offset = offset;
        return m_lines;
    }

    std::string_view m_bytes;
    std::size_t m_offset = 0;
    std::size_t m_lines = 0;
};

} // namespace

std::vector<ReadMeSpan> spansOf(const ReadMePlaces& places, const ReadMePart& part)
{
    std::vector<ReadMeSpan> spans;
    for (const ReadMeItemPlace& place : places) {
        if (place.item != part.item)
            continue;
        // A part index outside the recorded parts yields no span.
        if (part.part == ReadMePart::kWhole)
            spans.push_back(place.span);
        else if (part.part >= 0 && static_cast<std::size_t>(part.part) < place.parts.size())
            spans.push_back(place.parts[static_cast<std::size_t>(part.part)]);
    }
    return spans;
}

void placeLines(std::string_view readMe, ReadMePlaces& places)
{
    LineCounter counter(readMe);
    for (ReadMeItemPlace& place : places) {
        counter.start(place.span);
        for (ReadMeSpan& part : place.parts) {
            counter.start(part);
            counter.finish(part);
        }
        // Finished after its parts because its end lies at or behind theirs.
        counter.finish(place.span);
    }
}

} // namespace pandolin

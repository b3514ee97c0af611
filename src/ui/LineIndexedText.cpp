/*
 * Finds where each line starts once, at construction, so that a line is later cut out of the text
 * without a scan.
 */
#include "ui/LineIndexedText.h"

namespace pandolin {

LineIndexedText::LineIndexedText() : m_lineStarts{0} {}

LineIndexedText::LineIndexedText(QString text, qsizetype widestColumns)
    : m_text(std::move(text)), m_lineStarts{0}, m_widestColumns(widestColumns)
{
    // "a\nb" gives the starts 0 and 2.
    for (qsizetype at = m_text.indexOf(QLatin1Char('\n')); at >= 0; at = m_text.indexOf(QLatin1Char('\n'), at + 1))
        m_lineStarts.push_back(at + 1);
    // A text ending in a line break has no empty line after it to show.
    if (m_lineStarts.size() > 1 && m_lineStarts.back() == m_text.size())
        m_lineStarts.pop_back();
}

// The number must be from 0 to lineCount() - 1; the view returned points into m_text.
QStringView LineIndexedText::line(qsizetype number) const
{
    const qsizetype start = m_lineStarts[static_cast<std::size_t>(number)];
    const qsizetype end =
        number + 1 < lineCount() ? m_lineStarts[static_cast<std::size_t>(number + 1)] - 1 : m_text.size();
    QStringView line = QStringView(m_text).sliced(start, end - start);
    // The last line may still hold its break: "a\n" keeps only the start 0.
    return line.endsWith(QLatin1Char('\n')) ? line.chopped(1) : line;
}

} // namespace pandolin

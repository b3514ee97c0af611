#pragma once

#include <QString>
#include <QStringList>

namespace pandolin {

// Project texts written into Markdown so that they show as the text they are:
// every character that Markdown could read as syntax is escaped, wherever it
// stands, and raw HTML never reaches the page.

// The lines of a text; CR LF, a lone CR and LF all end a line.
QStringList textLines(const QString& text);

// One line as inline Markdown: punctuation that can start emphasis, links,
// code, HTML, entities, tables or a block is escaped, and the first and last
// white space of the line become character references so that Markdown
// keeps them.
QString escapedLine(const QString& line);

// A text as Markdown paragraphs: its lines end in hard line breaks, lines
// that hold only white space separate paragraphs. Empty for a text with no
// visible line.
QString markdownParagraphs(const QString& text);

// A text inside one table cell: its lines joined by <br>, blank ones kept.
QString markdownCell(const QString& text);

// A fenced code block around the lines, its fence longer than any run of
// backticks inside, so that no line can close it.
QString markdownCodeBlock(const QString& lines);

} // namespace pandolin

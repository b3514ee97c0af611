#pragma once

#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <memory>
#include <vector>

class QFont;

namespace pandolin {

// The Markdown with every hard line break (two spaces at a line's end,
// outside code blocks) turned into U+2028 on one line: Qt's reader makes a
// hard break a new block, which spacing would part from its paragraph.
QString withHardBreaksAsLineSeparators(const QString& markdown);

// Where each line of the Markdown shows in the document Qt's reader made of
// withHardBreaksAsLineSeparators(markdown): the positions [from, to) of the
// block, list item or table row the line belongs to; from == to for a line
// that shows as nothing (blank lines, fences, a table's delimiter row).
// Empty when the document's blocks are not the ones the lines make.
struct RenderedRange {
    int from = 0;
    int to = 0;
};
std::vector<RenderedRange> renderedLineRanges(const QString& markdown, const QTextDocument& document);

// Spaces a document read from Markdown as a site's page is spaced: a gap
// after every paragraph, list, table and code block and a wider one before
// every heading; draws its code blocks on a tinted ground in codeFont, a
// fixed-pitch font in which wide characters (kana, kanji, box drawing) take
// two columns, so that the file tree's comments line up.
void spaceLikeASite(QTextDocument& document, const QFont& codeFont);

// The page a Markdown ReadMe shows as: the document read from it, spaced
// like a site's page, and where each of its lines shows in it. Made on any
// thread; it is laid out by the text edit that shows it, which lays out
// every block again whatever layout the page came with.
struct RenderedMarkdown {
    std::unique_ptr<QTextDocument> document;
    std::vector<RenderedRange> lines;
};
RenderedMarkdown renderedMarkdown(const QString& markdown, const QFont& textFont, const QFont& codeFont);

// The text edit lays a page out on the interface thread, between its
// events, in steps that grow to 200,000 characters (a tenth of a second
// each) and that start again with each new page. A Markdown ReadMe larger
// than this (about 1,500 tree items with Japanese names and comments) is
// shown as its source, so that the window never waits on a page: under it a
// page is laid out in steps of a few tens of milliseconds.
constexpr std::size_t kLargestRenderedMarkdownBytes = 256 * 1024;
bool isRenderedAsAPage(std::size_t markdownBytes);

} // namespace pandolin

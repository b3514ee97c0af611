/*
 * Turns Markdown source into a spaced QTextDocument and pairs the source's lines with positions in
 * it. The source is first rewritten so that a hard break stays inside one block, then read by Qt,
 * then formatted block by block. A separate scan of the original source predicts which lines make
 * a block or a table row, and these are matched in order with what the document holds. The pairing
 * rests on order and count alone, so a differing count yields no ranges instead of shifted ones.
 */
#include "ui/SiteLikeMarkdown.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace pandolin {
namespace {

// Goes by the block's format and not its text, so an empty line of code counts as well.
bool isCode(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockCodeFence) || format.hasProperty(QTextFormat::BlockCodeLanguage);
}

bool isInTable(const QTextBlock& block)
{
    return QTextCursor(block).currentTable() != nullptr;
}

// Whether the next block belongs to the same list, table or code block, so
// that no gap comes between the two.
bool continuesWith(const QTextBlock& block, const QTextBlock& next)
{
    if (!next.isValid())
        return false;
    if (block.textList() != nullptr)
        return block.textList() == next.textList();
    if (isInTable(block))
        return isInTable(next) && QTextCursor(block).currentTable() == QTextCursor(next).currentTable();
    return isCode(block) && isCode(next);
}

void useCodeFont(const QTextBlock& block, const QFont& codeFont)
{
    QTextCharFormat format;
    format.setFont(codeFont);
    // Comes after setFont, which sets the pitch from the font and would otherwise overwrite it.
    format.setFontFixedPitch(true);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
    // The merge above reaches only existing characters; the block's own character format gives an
    // empty code line the same font and height.
    cursor.mergeBlockCharFormat(format);
}

// Two spaces or more end a line in a hard break.
qsizetype hardBreakSpaces(const QString& line)
{
    // "abc  " gives 2 and "abc " gives 0; a line of nothing but spaces also gives 0, since it has
    // no text to break after.
    qsizetype spaces = 0;
    while (spaces < line.size() && line[line.size() - 1 - spaces] == QLatin1Char(' '))
        ++spaces;
    return spaces >= 2 && spaces < line.size() ? spaces : 0;
}

bool endsInHardBreak(const QString& line)
{
    return hardBreakSpaces(line) > 0;
}

// Returns only the backticks, so "```cpp" gives "```". Callers close the block on a line equal to
// that string, which lets a "```" line stand as content inside a "````" block.
QString openingFence(const QString& line)
{
    qsizetype length = 0;
    while (length < line.size() && line[length] == QLatin1Char('`'))
        ++length;
    return length >= 3 ? line.first(length) : QString();
}

// Matches rows such as "| --- | :-: |"; the pipes at both ends are required.
bool isTableDelimiterRow(const QString& line)
{
    static const QRegularExpression delimiterRow(QStringLiteral("^\\|( *:?-+:? *\\|)+ *$"));
    return delimiterRow.match(line).hasMatch();
}

// What a line of the Markdown becomes: part of the block the line before it
// began (after a hard break), nothing, or a block (or table row) of its own.
enum class LineShows { Continuation, Nothing, Block };

// Gives one entry per source line, so that an index here is a line index. "a  ", "b", "", "c" give
// Block, Continuation, Nothing, Block.
std::vector<LineShows> whatLinesShow(const QStringList& lines)
{
    std::vector<LineShows> shows;
    shows.reserve(static_cast<std::size_t>(lines.size()));
    QString fence;
    bool continues = false;
    for (const QString& line : lines) {
        // Inside a fence even a blank line is a block of its own, and trailing spaces break
        // nothing, so this test comes before the others.
        if (!fence.isEmpty()) {
            const bool closes = line == fence;
            shows.push_back(closes ? LineShows::Nothing : LineShows::Block);
            if (closes)
                fence.clear();
            continue;
        }
        if (continues) {
            shows.push_back(LineShows::Continuation);
        } else if (fence = openingFence(line); !fence.isEmpty()) {
            shows.push_back(LineShows::Nothing);
            continue;
        } else {
            const bool nothing = line.trimmed().isEmpty() || isTableDelimiterRow(line);
            shows.push_back(nothing ? LineShows::Nothing : LineShows::Block);
        }
        continues = endsInHardBreak(line);
    }
    return shows;
}

// The document's blocks and table rows in their order; the empty block Qt
// puts after a table is none of them.
std::vector<RenderedRange> renderedUnits(const QTextDocument& document)
{
    std::vector<RenderedRange> units;
    bool afterTable = false;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        // The frame iterator steps over a table as a whole, so its rows are taken here, each from
        // the start of its first cell to the end of its last.
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            for (int row = 0; row < table->rows(); ++row)
                units.push_back(
                    {table->cellAt(row, 0).firstPosition(), table->cellAt(row, table->columns() - 1).lastPosition()});
            afterTable = true;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const bool rule = block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        // A horizontal rule has no text either; its format property keeps it from being dropped as
        // the empty block after a table. The length counts the block's separator, hence the minus
        // one: "abc" at position 0 has length 4 and gives 0 to 3.
        if (!(afterTable && block.text().isEmpty() && !rule))
            units.push_back({block.position(), block.position() + block.length() - 1});
        afterTable = false;
    }
    return units;
}

} // namespace

std::vector<RenderedRange> renderedLineRanges(const QString& markdown, const QTextDocument& document)
{
    const std::vector<LineShows> shows = whatLinesShow(markdown.split(QLatin1Char('\n')));
    const std::vector<RenderedRange> units = renderedUnits(document);
    std::vector<RenderedRange> ranges;
    ranges.reserve(shows.size());
    // Index of the first unit not yet given to a line. With units {0,3} and {4,5}, the lines "a
    // ", "b", "", "c" get {0,3}, {0,3}, {0,0} and {4,5}.
    std::size_t next = 0;
    for (const LineShows line : shows) {
        if (line == LineShows::Block && next == units.size())
            return {};
        if (line == LineShows::Block)
            ranges.push_back(units[next++]);
        else if (line == LineShows::Continuation && !ranges.empty())
            ranges.push_back(ranges.back());
        else
            ranges.push_back({});
    }
    // Units left over mean that the scan and Qt disagreed somewhere, and then no pairing can be
    // relied on.
    return next == units.size() ? ranges : std::vector<RenderedRange>{};
}

QString withHardBreaksAsLineSeparators(const QString& markdown)
{
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    QString out;
    QString fence;
    bool continues = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (continues) {
            // The line is about to be joined to the one before, where its indentation would stand
            // in the middle of the text.
            while (line.startsWith(QLatin1Char(' ')))
                line.remove(0, 1);
        }
        if (fence.isEmpty())
            fence = openingFence(line);
        else if (line == fence)
            fence.clear();
        // Tested after the fence is updated, so neither a fence line that opens a block nor the
        // code in it is joined. The last line has nothing to join and keeps its spaces.
        continues = fence.isEmpty() && i + 1 < lines.size() && endsInHardBreak(line);
        if (continues)
            out += line.chopped(hardBreakSpaces(line)) + QChar(QChar::LineSeparator);
        else
            out += line + (i + 1 < lines.size() ? QStringLiteral("\n") : QString());
    }
    return out;
}

void spaceLikeASite(QTextDocument& document, const QFont& codeFont)
{
    // Derived from the default font, which must therefore be set beforehand: a height of 20 gives
    // a gap of 16, and 24 above a heading.
    const qreal gap = QFontMetricsF(document.defaultFont()).height() * 0.8;
    const QColor codeGround = QPalette().color(QPalette::AlternateBase);
    QTextCursor cursor(&document);
    // Groups the format changes of the whole loop into one edit, so the document is not updated
    // anew for each block.
    cursor.beginEditBlock();
    QTextBlock previous;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        // A heading that opens the document gets no top margin.
        format.setTopMargin(format.headingLevel() > 0 && previous.isValid() ? gap * 1.5 : 0);
        format.setBottomMargin(continuesWith(block, block.next()) ? 0 : gap);
        if (isCode(block)) {
            format.setBackground(codeGround);
            useCodeFont(block, codeFont);
        }
        // Writes back the altered copy; until then the margins and background have not reached the
        // document.
        QTextCursor(block).setBlockFormat(format);
        previous = block;
    }
    cursor.endEditBlock();
}

RenderedMarkdown renderedMarkdown(const QString& markdown, const QFont& textFont, const QFont& codeFont)
{
    RenderedMarkdown page{std::make_unique<QTextDocument>(), {}};
    page.document->setDefaultFont(textFont);
    page.document->setMarkdown(withHardBreaksAsLineSeparators(markdown));
    spaceLikeASite(*page.document, codeFont);
    // Takes the original source, whose line numbers the caller knows, not the rewritten one with
    // its joined lines. Spacing changed formats only, so positions are unaffected.
    page.lines = renderedLineRanges(markdown, *page.document);
    return page;
}

bool isRenderedAsAPage(std::size_t markdownBytes)
{
    // The limit is inclusive and counts bytes, not characters: 262,144 still makes a page.
    return markdownBytes <= kLargestRenderedMarkdownBytes;
}

} // namespace pandolin

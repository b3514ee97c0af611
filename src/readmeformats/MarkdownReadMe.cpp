#include "readmeformats/MarkdownReadMe.h"

#include "encoding/DisplayColumns.h"
#include "readmeformats/MarkdownOutput.h"
#include "readmeformats/MarkdownText.h"
#include "readmeformats/ReadMeOutput.h"
#include "encoding/ShiftJis.h"
#include "readme/FileTreeListing.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"

#include <algorithm>

namespace pandolin {
namespace {

const std::string kThematicBreak = "---";
constexpr std::string_view kHistoryTableHead = "| 日付 | Version | 更新履歴 |\n| --- | --- | --- |\n";
const QString kUntitled = QStringLiteral("ReadMe");

QString unicode(std::string_view shiftJis)
{
    return fromShiftJis(shiftJis).text;
}

QStringList visibleLines(const QString& text)
{
    QStringList lines = textLines(text);
    lines.removeIf([](const QString& line) { return !hasVisibleText(line); });
    return lines;
}

// A text that may hold several lines, as one line of a heading.
QString oneLine(const QString& text)
{
    return visibleLines(text).join(QLatin1Char(' '));
}

// An item's heading without its padding; the program's own headings in the
// widths a README is written in (the author's as they stand).
QString headingOf(const Project& project, int item)
{
    const QString heading = withoutPadding(oneLine(unicode(layoutItemHeading(project, item))));
    const std::string_view fixed = layoutItem(item).heading;
    const bool programs = !fixed.empty() && heading == withoutPadding(unicode(fixed));
    return programs ? withStandardWidths(heading) : heading;
}

bool historyFitsTable(const std::vector<HistoryRow>& history)
{
    return std::all_of(history.begin(), history.end(), [](const HistoryRow& row) {
        return visibleLines(unicode(row.date)).size() <= 1 && visibleLines(unicode(row.version)).size() <= 1 &&
               visibleLines(unicode(row.text)).size() <= 1;
    });
}

// The item whose value names the software in the title, or -1.
int titleItem(const Project& project)
{
    int title = -1;
    int choice = 0;
    for (const LayoutItem& item : layoutItems()) {
        if (item.titleChoice != 0 && (title < 0 || item.titleChoice < choice) &&
            hasVisibleText(unicode(layoutItemText(project, item.number)))) {
            title = item.number;
            choice = item.titleChoice;
        }
    }
    return title;
}

constexpr std::size_t kUnset = std::size_t(-1);
constexpr std::size_t kShortestFence = 3;

// The longest run of backticks in a Shift-JIS text, whose trail bytes may
// be backticks too.
std::size_t longestBacktickRun(std::string_view shiftJis)
{
    if (shiftJis.find('`') == std::string_view::npos)
        return 0;
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < shiftJis.size();) {
        const DecodedUnit unit = decodeShiftJisUnit(shiftJis, i);
        run = unit.character == u'`' ? run + 1 : 0;
        longest = std::max(longest, run);
        i += unit.length;
    }
    return longest;
}

// A fence longer than any run of backticks in the tree's listing, so that no
// line can close it: the runs lie inside names and comments, as the dots
// and line ends part them.
std::string codeFence(const FileTree& files)
{
    std::size_t longest = 0;
    for (const FileTreeItem& item : files.items())
        longest = std::max({longest, longestBacktickRun(item.text), longestBacktickRun(item.comment)});
    return std::string(std::max(kShortestFence, longest + 1), '`');
}

// Writes the blocks as they come, in UTF-8; the places are counted in its
// bytes.
class MarkdownWriter {
public:
    MarkdownWriter(const Project& project, MarkdownOutput& out, ReadMePlaces* places);

    void writeEntry(int code);
    void writeClosingBlock(std::string_view downloadUrl);
    void finish() { flushList(); }

private:
    // Where a block starts: what stands between it and the last one is
    // written.
    std::size_t startBlock();
    // A block of the markdown given, with its line end; none for an empty
    // one. Where it starts.
    std::size_t block(const QString& markdown);
    void flushList();
    void writeListItem(int item);
    void writeItem(int item);
    void writeHistory();
    void writeHistoryTable();
    void writeReleases();
    void writeFileTree();
    void writeListing();
    void writePlacedListing();

    // The item being written, while places are asked for: its place starts
    // with its first block and ends after its last.
    void startPlace(int item);
    std::size_t placedBlock(const QString& markdown);
    std::size_t startPlacedBlock();
    void endPlace();
    void addPart(std::size_t begin, std::size_t end);

    const Project& m_project;
    const int m_titleItem;
    MarkdownOutput& m_out;
    QStringList m_listItems;
    std::vector<int> m_listItemCodes;
    bool m_hasContent = false;
    bool m_rulePending = false;
    ReadMePlaces* m_places;
    bool m_placing = false;
};

MarkdownWriter::MarkdownWriter(const Project& project, MarkdownOutput& out, ReadMePlaces* places)
    : m_project(project), m_titleItem(titleItem(project)), m_out(out), m_places(places)
{
    const QString title = m_titleItem < 0 ? kUntitled : oneLine(unicode(layoutItemText(project, m_titleItem)));
    m_out.text(QStringLiteral("# ") + inlineMarkdown(title) + QLatin1Char('\n'));
    if (m_titleItem >= 0 && m_places != nullptr) {
        ReadMeItemPlace& place = m_places->emplace_back();
        place.item = m_titleItem;
        place.span = byteSpan(0, m_out.position());
    }
}

// Blocks stand apart by one blank line, so that no line of one runs on into
// the next. A thematic break is written only between two blocks, once.
std::size_t MarkdownWriter::startBlock()
{
    flushList();
    if (m_rulePending && m_hasContent)
        m_out.text("\n" + kThematicBreak + "\n");
    m_rulePending = false;
    m_hasContent = true;
    m_out.text("\n");
    return m_out.position();
}

std::size_t MarkdownWriter::block(const QString& markdown)
{
    if (markdown.isEmpty())
        return m_out.position();
    const std::size_t start = startBlock();
    m_out.text(markdown + QLatin1Char('\n'));
    return start;
}

void MarkdownWriter::startPlace(int item)
{
    if (m_places == nullptr)
        return;
    ReadMeItemPlace& place = m_places->emplace_back();
    place.item = item;
    place.span = byteSpan(kUnset, kUnset);
    m_placing = true;
}

std::size_t MarkdownWriter::placedBlock(const QString& markdown)
{
    const std::size_t start = block(markdown);
    if (m_placing && !markdown.isEmpty() && m_places->back().span.begin == kUnset)
        m_places->back().span.begin = start;
    return start;
}

std::size_t MarkdownWriter::startPlacedBlock()
{
    const std::size_t start = startBlock();
    if (m_placing && m_places->back().span.begin == kUnset)
        m_places->back().span.begin = start;
    return start;
}

// A place that got no text is dropped.
void MarkdownWriter::endPlace()
{
    if (!m_placing)
        return;
    m_placing = false;
    if (m_places->back().span.begin == kUnset)
        m_places->pop_back();
    else
        m_places->back().span.end = m_out.position();
}

void MarkdownWriter::addPart(std::size_t begin, std::size_t end)
{
    if (m_placing)
        m_places->back().parts.push_back(byteSpan(begin, end));
}

// The list is written once it ends; only then its items get their places,
// a line each (and the lines a value goes on to).
void MarkdownWriter::flushList()
{
    if (m_listItems.isEmpty())
        return;
    const QStringList items = std::exchange(m_listItems, {});
    const std::vector<int> codes = std::exchange(m_listItemCodes, {});
    startBlock();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const std::size_t begin = m_out.position();
        m_out.text(items[i] + QLatin1Char('\n'));
        if (m_places != nullptr)
            m_places->push_back({codes[static_cast<std::size_t>(i)], byteSpan(begin, m_out.position()), {}});
    }
}

void MarkdownWriter::writeEntry(int code)
{
    if (code == kCodeLine1 || code == kCodeLine2) {
        flushList();
        m_rulePending = true;
    } else if (!isLayoutItem(code) || code == m_titleItem) {
        return;
    } else if (layoutItem(code).markdown == MarkdownShape::ListLine) {
        writeListItem(code);
    } else {
        writeItem(code);
    }
}

// "- **label**: value", the value's further lines (a damaged file can give
// a single-line item several) indented under it.
void MarkdownWriter::writeListItem(int item)
{
    const QStringList lines = visibleLines(unicode(layoutItemText(m_project, item)));
    if (lines.isEmpty() || layoutItemHasNothingToShow(m_project, item))
        return;
    const QString label = headingOf(m_project, item);
    const QString value = markdownLines(lines, QStringLiteral("  "));
    m_listItems.append(label.isEmpty() ? QStringLiteral("- ") + value
                                       : QStringLiteral("- **%1**: %2").arg(inlineMarkdown(label), value));
    m_listItemCodes.push_back(item);
}

void MarkdownWriter::writeItem(int item)
{
    const bool empty = item == kItemHistory           ? m_project.history.empty()
                       : item == kItemFileComposition ? m_project.files.empty()
                                                      : !hasVisibleText(unicode(layoutItemText(m_project, item)));
    if (empty)
        return;
    flushList();
    startPlace(item);
    const QString heading = headingOf(m_project, item);
    if (!heading.isEmpty())
        placedBlock(QStringLiteral("## ") + inlineMarkdown(heading));
    switch (layoutItem(item).markdown) {
    case MarkdownShape::History:
        writeHistory();
        break;
    case MarkdownShape::CodeBlock:
        writeFileTree();
        break;
    case MarkdownShape::ListLine:
    case MarkdownShape::Section:
        placedBlock(markdownParagraphs(unicode(layoutItemText(m_project, item))));
        break;
    }
    endPlace();
}

void MarkdownWriter::writeHistory()
{
    if (historyFitsTable(m_project.history))
        writeHistoryTable();
    else
        writeReleases();
}

// A row's part is its line of the table.
void MarkdownWriter::writeHistoryTable()
{
    startPlacedBlock();
    m_out.text(kHistoryTableHead);
    const auto cell = [](const std::string& text) { return markdownLines(textLines(unicode(text))); };
    for (const auto& row : m_project.history) {
        const std::size_t begin = m_out.position();
        m_out.text(QStringLiteral("| %1 | %2 | %3 |\n").arg(cell(row.date), cell(row.version), cell(row.text)));
        addPart(begin, m_out.position());
    }
}

// One heading of date and version per release, its text below; a release's
// part runs from its heading to the end of its text.
void MarkdownWriter::writeReleases()
{
    for (const auto& row : m_project.history) {
        QStringList heading;
        for (const std::string* part : {&row.date, &row.version}) {
            const QString text = oneLine(unicode(*part));
            if (!text.isEmpty())
                heading.append(inlineMarkdown(text));
        }
        const QString headingBlock =
            heading.isEmpty() ? QString() : QStringLiteral("### ") + heading.join(QLatin1Char(' '));
        const QString text = markdownParagraphs(unicode(row.text));
        const std::size_t begin = placedBlock(headingBlock);
        const std::size_t textStart = placedBlock(text);
        addPart(headingBlock.isEmpty() ? textStart : begin, m_out.position());
    }
}

// The same lines as the UTF-8 text ReadMe draws, without the item's indent;
// a tree item's part is its line inside the fences.
void MarkdownWriter::writeFileTree()
{
    const std::string fence = codeFence(m_project.files);
    startPlacedBlock();
    m_out.text(fence + "text\n");
    if (m_placing)
        writePlacedListing();
    else
        writeListing();
    m_out.text(fence + "\n");
}

// The listing made and written a piece at a time.
void MarkdownWriter::writeListing()
{
    ReadMeBuffer listing(kMaxReadMeBytes, [this](std::string_view piece) { m_out.shiftJisText(piece); });
    listing.reserve(kMaxReadMeBytes);
    pandolin::writeFileTree(listing, m_project.files, std::string(), displayColumns);
    listing.flush();
}

// The listing made whole, so that each line's place is known when it is
// written.
void MarkdownWriter::writePlacedListing()
{
    ReadMeBuffer listing(kMaxReadMeBytes);
    std::vector<ReadMeSpan> lines;
    pandolin::writeFileTree(listing, m_project.files, std::string(), displayColumns, &lines);
    const std::string bytes = listing.take();
    for (const ReadMeSpan& line : lines) {
        const std::size_t begin = m_out.position();
        m_out.shiftJisText(std::string_view(bytes).substr(line.begin, line.end - line.begin));
        addPart(begin, m_out.position());
    }
}

void MarkdownWriter::writeClosingBlock(std::string_view downloadUrl)
{
    flushList();
    m_rulePending = true;
    QStringList lines{unicode(kCreditLine)};
    if (!downloadUrl.empty())
        lines.append(unicode(kDownloadLead) + unicode(downloadUrl));
    block(markdownLines(lines));
}

void writeMarkdown(const Project& project, std::optional<std::string_view> downloadUrl, MarkdownOutput& out,
                   ReadMePlaces* places)
{
    MarkdownWriter writer(project, out, places);
    for (const auto& entry : project.sequence.codes()) {
        if (const auto code = parseSequenceCode(entry))
            writer.writeEntry(*code);
    }
    if (downloadUrl)
        writer.writeClosingBlock(*downloadUrl);
    writer.finish();
}

} // namespace

std::string markdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl)
{
    MarkdownOutput out(kMaxReadMeBytes);
    writeMarkdown(project, downloadUrl, out, nullptr);
    return out.take();
}

PlacedReadMe placedMarkdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl)
{
    PlacedReadMe placed;
    MarkdownOutput out(kMaxReadMeBytes);
    writeMarkdown(project, downloadUrl, out, &placed.places);
    placed.bytes = out.take();
    placed.generatedBytes = placed.bytes.size();
    placeLines(placed.bytes, placed.places);
    return placed;
}

PlacedReadMe placedMarkdownItem(const Project& project, int item)
{
    PlacedReadMe alone;
    MarkdownOutput out(kMaxReadMeBytes);
    MarkdownWriter writer(project, out, &alone.places);
    writer.writeEntry(item);
    writer.finish();
    const std::string bytes = out.take();
    placeLines(bytes, alone.places);
    std::erase_if(alone.places, [item](const ReadMeItemPlace& place) { return place.item != item; });
    if (alone.places.empty())
        return alone;
    ReadMeItemPlace& place = alone.places.front();
    const ReadMeSpan start = place.span;
    const auto fromStart = [&start](ReadMeSpan& span) {
        span.begin -= start.begin;
        span.end -= start.begin;
        span.firstLine -= start.firstLine;
        span.endLine -= start.firstLine;
    };
    for (ReadMeSpan& part : place.parts)
        fromStart(part);
    fromStart(place.span);
    alone.bytes = bytes.substr(start.begin, start.end - start.begin);
    alone.generatedBytes = alone.bytes.size();
    return alone;
}

int markdownTitleItem(const Project& project)
{
    return titleItem(project);
}

bool bearsOnMarkdownFence(std::string_view shiftJis)
{
    return longestBacktickRun(shiftJis) + 1 > kShortestFence;
}

void streamMarkdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl, const ReadMeSink& sink)
{
    MarkdownOutput out(kMaxReadMeBytes, sink);
    writeMarkdown(project, downloadUrl, out, nullptr);
    out.flush();
}

std::string markdownTreeLine(const Project& project, FileTree::Index index, std::size_t groupWidth)
{
    ReadMeBuffer line(kMaxReadMeBytes);
    writeFileTreeLine(line, project.files, index, std::string(), displayColumns, groupWidth);
    const std::string shiftJis = line.take();
    std::string utf8(utf8RoomFor(shiftJis.size(), "\n"), '\0');
    utf8.resize(static_cast<std::size_t>(writeShiftJisAsUtf8(shiftJis, "\n", utf8.data()) - utf8.data()));
    return utf8;
}

std::size_t markdownTreeLineGroupWidth(const Project& project, FileTree::Index index)
{
    return groupWidthOf(project.files, index, displayColumns);
}

} // namespace pandolin

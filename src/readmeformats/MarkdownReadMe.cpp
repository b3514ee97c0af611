#include "readmeformats/MarkdownReadMe.h"

#include "encoding/DisplayColumns.h"
#include "readmeformats/MarkdownText.h"
#include "readmeformats/ReadMeOutput.h"
#include "encoding/ShiftJis.h"
#include "readme/FileTreeListing.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"

#include <algorithm>

namespace pandolin {
namespace {

constexpr int kItemDataName = 0;
constexpr int kItemName = 1;

const QString kThematicBreak = QStringLiteral("---");
const QString kHistoryTableHead = QStringLiteral("| 日付 | Version | 更新履歴 |\n| --- | --- | --- |");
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
    if (hasVisibleText(unicode(project.name)))
        return kItemName;
    if (hasVisibleText(unicode(project.dataName)))
        return kItemDataName;
    return -1;
}

constexpr std::size_t kUnset = std::size_t(-1);

// The places are counted in the text's UTF-16 code units until it is made
// UTF-8.
class MarkdownWriter {
public:
    MarkdownWriter(const Project& project, ReadMePlaces* places);

    void writeEntry(int code);
    void writeClosingBlock(std::string_view downloadUrl);
    QString take();

private:
    // Where the markdown given starts in the text.
    std::size_t block(const QString& markdown);
    void flushList();
    void writeListItem(int item);
    void writeItem(int item);
    void writeHistory();
    void writeHistoryTable();
    void writeReleases();
    void writeFileTree();

    // The item being written, while places are asked for: its place starts
    // with its first block and ends after its last.
    void startPlace(int item);
    std::size_t placedBlock(const QString& markdown);
    void endPlace();
    void addPart(std::size_t begin, std::size_t end);

    std::size_t written() const { return static_cast<std::size_t>(m_out.size()); }

    const Project& m_project;
    const int m_titleItem;
    QString m_out;
    QStringList m_listItems;
    std::vector<int> m_listItemCodes;
    bool m_hasContent = false;
    bool m_rulePending = false;
    ReadMePlaces* m_places;
    bool m_placing = false;
};

MarkdownWriter::MarkdownWriter(const Project& project, ReadMePlaces* places)
    : m_project(project), m_titleItem(titleItem(project)), m_places(places)
{
    const QString title = m_titleItem < 0 ? kUntitled : oneLine(unicode(layoutItemText(project, m_titleItem)));
    m_out = QStringLiteral("# ") + inlineMarkdown(title) + QLatin1Char('\n');
    if (m_titleItem >= 0 && m_places != nullptr) {
        ReadMeItemPlace& place = m_places->emplace_back();
        place.item = m_titleItem;
        place.span = byteSpan(0, written());
    }
}

// Blocks stand apart by one blank line, so that no line of one runs on into
// the next. A thematic break is written only between two blocks, once.
std::size_t MarkdownWriter::block(const QString& markdown)
{
    if (markdown.isEmpty())
        return written();
    flushList();
    if (m_rulePending && m_hasContent)
        m_out += QLatin1Char('\n') + kThematicBreak + QLatin1Char('\n');
    m_rulePending = false;
    m_out += QLatin1Char('\n');
    const std::size_t start = written();
    m_out += markdown + QLatin1Char('\n');
    m_hasContent = true;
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

// A place that got no text is dropped.
void MarkdownWriter::endPlace()
{
    if (!m_placing)
        return;
    m_placing = false;
    if (m_places->back().span.begin == kUnset)
        m_places->pop_back();
    else
        m_places->back().span.end = written();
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
    std::size_t start = block(items.join(QLatin1Char('\n')));
    if (m_places == nullptr)
        return;
    for (qsizetype i = 0; i < items.size(); ++i) {
        ReadMeItemPlace& place = m_places->emplace_back();
        place.item = codes[static_cast<std::size_t>(i)];
        place.span = byteSpan(start, start + static_cast<std::size_t>(items[i].size()) + 1);
        start = place.span.end;
    }
}

void MarkdownWriter::writeEntry(int code)
{
    if (code == kCodeLine1 || code == kCodeLine2) {
        flushList();
        m_rulePending = true;
    } else if (!isLayoutItem(code) || code == m_titleItem) {
        return;
    } else if (layoutItemKind(code) == ItemKind::SingleLine) {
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
    const QString label = withoutPadding(oneLine(unicode(layoutItemHeading(m_project, item))));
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
    const QString heading = withoutPadding(oneLine(unicode(layoutItemHeading(m_project, item))));
    if (!heading.isEmpty())
        placedBlock(QStringLiteral("## ") + inlineMarkdown(heading));
    switch (layoutItemKind(item)) {
    case ItemKind::History:
        writeHistory();
        break;
    case ItemKind::FileComposition:
        writeFileTree();
        break;
    default:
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
    QString table = kHistoryTableHead;
    std::vector<std::size_t> rowStarts;
    const auto cell = [](const std::string& text) { return markdownLines(textLines(unicode(text))); };
    for (const auto& row : m_project.history) {
        table += QLatin1Char('\n');
        rowStarts.push_back(static_cast<std::size_t>(table.size()));
        table += QStringLiteral("| %1 | %2 | %3 |").arg(cell(row.date), cell(row.version), cell(row.text));
    }
    const std::size_t start = placedBlock(table);
    rowStarts.push_back(static_cast<std::size_t>(table.size()) + 1);
    for (std::size_t row = 0; row + 1 < rowStarts.size(); ++row)
        addPart(start + rowStarts[row], start + rowStarts[row + 1]);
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
        addPart(headingBlock.isEmpty() ? textStart : begin, written());
    }
}

// The same lines as the UTF-8 text ReadMe draws, without the item's indent;
// a tree item's part is its line inside the fences.
void MarkdownWriter::writeFileTree()
{
    ReadMeBuffer listing(kMaxReadMeBytes);
    pandolin::writeFileTree(listing, m_project.files, std::string(), displayColumns);
    const QString lines = withLineEnds(unicode(listing.take()), ReadMeLineEnd::Lf);
    const QString code = markdownCodeBlock(lines, QStringLiteral("text"));
    const std::size_t start = placedBlock(code);
    if (!m_placing)
        return;
    std::size_t line = start + static_cast<std::size_t>(code.indexOf(QLatin1Char('\n'))) + 1;
    for (qsizetype end = lines.indexOf(QLatin1Char('\n')), from = 0; from < lines.size();
         from = end + 1, end = lines.indexOf(QLatin1Char('\n'), from)) {
        const auto length = static_cast<std::size_t>((end < 0 ? lines.size() : end) - from) + 1;
        addPart(line, line + length);
        line += length;
        if (end < 0)
            break;
    }
}

void MarkdownWriter::writeClosingBlock(std::string_view downloadUrl)
{
    flushList();
    m_rulePending = true;
    QString closing = inlineMarkdown(unicode(kCreditLine));
    if (!downloadUrl.empty())
        closing += QStringLiteral("\\\n") + inlineMarkdown(unicode(kDownloadLead) + unicode(downloadUrl));
    block(closing);
}

QString MarkdownWriter::take()
{
    flushList();
    return std::move(m_out);
}

// The UTF-16 places as places in the UTF-8 bytes, in one pass: the
// offsets come in the order of the text.
void placeInUtf8(const QString& text, ReadMePlaces& places)
{
    qsizetype from = 0;
    std::size_t bytes = 0;
    const auto utf8Offset = [&](std::size_t offset) {
        const auto to = static_cast<qsizetype>(offset);
        bytes += static_cast<std::size_t>(QStringView(text).sliced(from, to - from).toUtf8().size());
        from = to;
        return bytes;
    };
    for (ReadMeItemPlace& place : places) {
        place.span.begin = utf8Offset(place.span.begin);
        for (ReadMeSpan& part : place.parts) {
            part.begin = utf8Offset(part.begin);
            part.end = utf8Offset(part.end);
        }
        place.span.end = utf8Offset(place.span.end);
    }
}

std::string markdownBytes(const Project& project, std::optional<std::string_view> downloadUrl, ReadMePlaces* places)
{
    MarkdownWriter writer(project, places);
    for (const auto& entry : project.sequence.codes()) {
        if (const auto code = parseSequenceCode(entry))
            writer.writeEntry(*code);
    }
    if (downloadUrl)
        writer.writeClosingBlock(*downloadUrl);
    const QString text = writer.take();
    if (places != nullptr)
        placeInUtf8(text, *places);
    const QByteArray utf8 = text.toUtf8();
    if (static_cast<std::size_t>(utf8.size()) > kMaxReadMeBytes)
        throw ReadMeTooLarge(kMaxReadMeBytes);
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

std::string markdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl)
{
    return markdownBytes(project, downloadUrl, nullptr);
}

PlacedReadMe placedMarkdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl)
{
    PlacedReadMe placed;
    placed.bytes = markdownBytes(project, downloadUrl, &placed.places);
    placeLines(placed.bytes, placed.places);
    return placed;
}

} // namespace pandolin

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

class MarkdownWriter {
public:
    explicit MarkdownWriter(const Project& project);

    void writeEntry(int code);
    void writeClosingBlock(std::string_view downloadUrl);
    QString take();

private:
    void block(const QString& markdown);
    void flushList();
    void writeListItem(int item);
    void writeItem(int item);
    void writeHistory();
    void writeHistoryTable();
    void writeReleases();
    void writeFileTree();

    const Project& m_project;
    const int m_titleItem;
    QString m_out;
    QStringList m_listItems;
    bool m_hasContent = false;
    bool m_rulePending = false;
};

MarkdownWriter::MarkdownWriter(const Project& project) : m_project(project), m_titleItem(titleItem(project))
{
    const QString title = m_titleItem < 0 ? kUntitled : oneLine(unicode(layoutItemText(project, m_titleItem)));
    m_out = QStringLiteral("# ") + inlineMarkdown(title) + QLatin1Char('\n');
}

// Blocks stand apart by one blank line, so that no line of one runs on into
// the next. A thematic break is written only between two blocks, once.
void MarkdownWriter::block(const QString& markdown)
{
    if (markdown.isEmpty())
        return;
    flushList();
    if (m_rulePending && m_hasContent)
        m_out += QLatin1Char('\n') + kThematicBreak + QLatin1Char('\n');
    m_rulePending = false;
    m_out += QLatin1Char('\n') + markdown + QLatin1Char('\n');
    m_hasContent = true;
}

void MarkdownWriter::flushList()
{
    if (m_listItems.isEmpty())
        return;
    const QString list = m_listItems.join(QLatin1Char('\n'));
    m_listItems.clear();
    block(list);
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
    if (lines.isEmpty())
        return;
    const QString label = withoutPadding(oneLine(unicode(layoutItemHeading(m_project, item))));
    const QString value = markdownLines(lines, QStringLiteral("  "));
    m_listItems.append(label.isEmpty() ? QStringLiteral("- ") + value
                                       : QStringLiteral("- **%1**: %2").arg(inlineMarkdown(label), value));
}

void MarkdownWriter::writeItem(int item)
{
    const bool empty = item == kItemHistory           ? m_project.history.empty()
                       : item == kItemFileComposition ? m_project.files.empty()
                                                      : !hasVisibleText(unicode(layoutItemText(m_project, item)));
    if (empty)
        return;
    const QString heading = withoutPadding(oneLine(unicode(layoutItemHeading(m_project, item))));
    if (!heading.isEmpty())
        block(QStringLiteral("## ") + inlineMarkdown(heading));
    switch (layoutItemKind(item)) {
    case ItemKind::History:
        writeHistory();
        break;
    case ItemKind::FileComposition:
        writeFileTree();
        break;
    default:
        block(markdownParagraphs(unicode(layoutItemText(m_project, item))));
        break;
    }
}

void MarkdownWriter::writeHistory()
{
    if (historyFitsTable(m_project.history))
        writeHistoryTable();
    else
        writeReleases();
}

void MarkdownWriter::writeHistoryTable()
{
    QString table = kHistoryTableHead;
    const auto cell = [](const std::string& text) { return markdownLines(textLines(unicode(text))); };
    for (const auto& row : m_project.history)
        table += QStringLiteral("\n| %1 | %2 | %3 |").arg(cell(row.date), cell(row.version), cell(row.text));
    block(table);
}

// One heading of date and version per release, its text below.
void MarkdownWriter::writeReleases()
{
    for (const auto& row : m_project.history) {
        QStringList heading;
        for (const std::string* part : {&row.date, &row.version}) {
            const QString text = oneLine(unicode(*part));
            if (!text.isEmpty())
                heading.append(inlineMarkdown(text));
        }
        if (!heading.isEmpty())
            block(QStringLiteral("### ") + heading.join(QLatin1Char(' ')));
        block(markdownParagraphs(unicode(row.text)));
    }
}

// The same lines as the UTF-8 text ReadMe draws, without the item's indent.
void MarkdownWriter::writeFileTree()
{
    ReadMeBuffer listing(kMaxReadMeBytes);
    pandolin::writeFileTree(listing, m_project.files, m_project.files.firstTopLevel(), std::string(), displayColumns);
    block(markdownCodeBlock(withLineEnds(unicode(listing.take()), ReadMeLineEnd::Lf), QStringLiteral("text")));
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

} // namespace

std::string markdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl)
{
    MarkdownWriter writer(project);
    for (const auto& entry : project.sequence.codes()) {
        if (const auto code = parseSequenceCode(entry))
            writer.writeEntry(*code);
    }
    if (downloadUrl)
        writer.writeClosingBlock(*downloadUrl);
    const QByteArray utf8 = writer.take().toUtf8();
    if (static_cast<std::size_t>(utf8.size()) > kMaxReadMeBytes)
        throw ReadMeTooLarge(kMaxReadMeBytes);
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace pandolin

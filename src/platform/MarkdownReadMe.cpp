/*
 * Builds the Markdown by walking the project's sequence codes in order and appending blocks to one
 * QString. A code becomes a thematic break, or a heading followed by its text, history table or
 * file tree; other codes add nothing. Project text is decoded from Shift-JIS on the way in, and
 * the finished string is encoded to UTF-8 once, at the end, where the size limit is checked.
 */
#include "platform/MarkdownReadMe.h"

#include "platform/DisplayColumns.h"
#include "platform/MarkdownText.h"
#include "platform/ReadMeOutput.h"
#include "platform/ShiftJis.h"
#include "readme/FileTreeListing.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"

namespace pandolin {
namespace {

const QString kThematicBreak = QStringLiteral("---");
const QString kHistoryTableHead = QStringLiteral("| 日付 | Version | 更新履歴 |\n| --- | --- | --- |");

QString unicode(std::string_view shiftJis)
{
    return fromShiftJis(shiftJis).text;
}

class MarkdownWriter {
public:
    explicit MarkdownWriter(const Project& project) : m_project(project) {}

    void writeEntry(int code);
    void writeClosingBlock(std::string_view downloadUrl);
    // Moves the text out, so it must be the last call on the writer.
    QString take() { return std::move(m_out); }

private:
    void block(const QString& markdown);
    void writeItem(int item);
    void writeHistory();
    void writeFileTree();

    const Project& m_project;
    QString m_out;
};

// Blocks stand apart by one blank line, so that no line of one runs on into
// the next.
void MarkdownWriter::block(const QString& markdown)
{
    if (markdown.isEmpty())
        return;
    // Blocks "a" and "b" give "a\n\nb\n": the first already ended its line, so one more feed makes
    // the blank line.
    if (!m_out.isEmpty())
        m_out += QLatin1Char('\n');
    m_out += markdown;
    m_out += QLatin1Char('\n');
}

void MarkdownWriter::writeEntry(int code)
{
    if (code == kCodeLine1 || code == kCodeLine2)
        block(kThematicBreak);
    else if (isLayoutItem(code))
        writeItem(code);
}

void MarkdownWriter::writeItem(int item)
{
    // A Markdown heading ends with its line, so a heading of several lines is joined with spaces.
    const QStringList headingLines = textLines(unicode(layoutItemHeading(m_project, item)));
    block(QStringLiteral("## ") + escapedLine(headingLines.join(QLatin1Char(' '))));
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
    // Without rows the item keeps its heading but gets no table head.
    if (m_project.history.empty())
        return;
    QString table = kHistoryTableHead;
    for (const auto& row : m_project.history) {
        // The line feed leads each row because the head has none at its end; block() ends the last
        // row.
        table += QStringLiteral("\n| %1 | %2 | %3 |")
                     .arg(markdownCell(unicode(row.date)), markdownCell(unicode(row.version)),
                          markdownCell(unicode(row.text)));
    }
    block(table);
}

// The same lines as the UTF-8 text ReadMe draws, without the item's indent.
void MarkdownWriter::writeFileTree()
{
    if (m_project.files.empty())
        return;
    ReadMeBuffer listing(kMaxReadMeBytes);
    // Qualified because the member function of the same name hides the free one.
    pandolin::writeFileTree(listing, m_project.files, m_project.files.firstTopLevel(), std::string(), displayColumns);
    block(markdownCodeBlock(withLineEnds(unicode(listing.take()), ReadMeLineEnd::Lf)));
}

void MarkdownWriter::writeClosingBlock(std::string_view downloadUrl)
{
    block(kThematicBreak);
    // A backslash before the line feed is a hard break, keeping credit and address on separate
    // lines of one paragraph.
    block(escapedLine(unicode(kCreditLine)) + QStringLiteral("\\\n") +
          escapedLine(unicode(kDownloadLead) + unicode(downloadUrl)));
    block(kThematicBreak);
}

} // namespace

std::string markdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl)
{
    MarkdownWriter writer(project);
    for (const auto& entry : project.sequence.codes()) {
        // Entries that do not parse as a code are skipped.
        if (const auto code = parseSequenceCode(entry))
            writer.writeEntry(*code);
    }
    if (downloadUrl)
        writer.writeClosingBlock(*downloadUrl);
    const QByteArray utf8 = writer.take().toUtf8();
    // Counted in UTF-8 bytes, not characters; a result exactly at the limit still passes.
    if (static_cast<std::size_t>(utf8.size()) > kMaxReadMeBytes)
        throw ReadMeTooLarge(kMaxReadMeBytes);
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace pandolin

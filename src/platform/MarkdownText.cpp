#include "platform/MarkdownText.h"

#include <QRegularExpression>

#include <algorithm>

namespace pandolin {
namespace {

// Escaped wherever they stand: emphasis, strikethrough, code, links, HTML and
// autolinks, entities, table cells, headings' closing sequences and math.
const QString kAlwaysEscaped = QStringLiteral("\\`*_~[]<&|#$");
// Escaped at the start of a line, where they open a block: quotes, lists,
// thematic breaks and setext underlines.
const QString kEscapedAtLineStart = QStringLiteral(">-+=");

bool isBlankCharacter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString characterReference(QChar c)
{
    return QStringLiteral("&#%1;").arg(c.unicode());
}

bool isBlank(const QString& line)
{
    return std::all_of(line.begin(), line.end(), isBlankCharacter);
}

constexpr qsizetype kMostListDigits = 9;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Where "1." or "1)" at the start of a line, followed by white space or
// nothing, opens an ordered list: the position of its "." or ")", else -1.
qsizetype orderedListMarker(const QString& line)
{
    qsizetype digits = 0;
    while (digits < line.size() && isAsciiDigit(line[digits]))
        ++digits;
    if (digits == 0 || digits > kMostListDigits || digits == line.size())
        return -1;
    const QChar marker = line[digits];
    if (marker != QLatin1Char('.') && marker != QLatin1Char(')'))
        return -1;
    return digits + 1 == line.size() || isBlankCharacter(line[digits + 1]) ? digits : -1;
}

void appendEscaped(QString& out, QChar c, bool atLineStart)
{
    if (kAlwaysEscaped.contains(c) || (atLineStart && kEscapedAtLineStart.contains(c)))
        out += QLatin1Char('\\');
    out += c;
}

// The non-empty runs of lines between blank ones.
QList<QStringList> paragraphsOf(const QString& text)
{
    QList<QStringList> paragraphs(1);
    for (const QString& line : textLines(text)) {
        if (!isBlank(line))
            paragraphs.back().append(line);
        else if (!paragraphs.back().isEmpty())
            paragraphs.append(QStringList());
    }
    if (paragraphs.back().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

int longestBacktickRun(const QString& text)
{
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        run = c == QLatin1Char('`') ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

QStringList textLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

QString escapedLine(const QString& line)
{
    const qsizetype listMarker = orderedListMarker(line);
    QString out;
    out.reserve(line.size() + line.size() / 4 + 8);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Markdown drops white space at either end of a line.
        if ((i == 0 || i == line.size() - 1) && isBlankCharacter(c))
            out += characterReference(c);
        else if (i == listMarker)
            out += QLatin1Char('\\') + c;
        else
            appendEscaped(out, c, i == 0);
    }
    return out;
}

QString markdownParagraphs(const QString& text)
{
    QStringList paragraphs;
    for (const QStringList& lines : paragraphsOf(text)) {
        QStringList escaped;
        for (const QString& line : lines)
            escaped.append(escapedLine(line));
        paragraphs.append(escaped.join(QStringLiteral("\\\n")));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString markdownCell(const QString& text)
{
    QStringList lines = textLines(text);
    while (!lines.isEmpty() && isBlank(lines.front()))
        lines.removeFirst();
    while (!lines.isEmpty() && isBlank(lines.back()))
        lines.removeLast();
    QStringList escaped;
    for (const QString& line : lines)
        escaped.append(isBlank(line) ? QString() : escapedLine(line));
    return escaped.join(QStringLiteral("<br>"));
}

QString markdownCodeBlock(const QString& lines)
{
    const QString fence(std::max(3, longestBacktickRun(lines) + 1), QLatin1Char('`'));
    return fence + QLatin1Char('\n') + lines + (lines.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n")) +
           fence;
}

} // namespace pandolin

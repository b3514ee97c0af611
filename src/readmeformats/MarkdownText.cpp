#include "readmeformats/MarkdownText.h"

#include "readmeformats/MarkdownAddresses.h"

#include <QRegularExpression>

#include <algorithm>

namespace pandolin {
namespace {

// Escaped wherever they stand: emphasis, strikethrough, code, links, table
// cells, headings' closing sequences, math and mail autolinks.
const QString kAlwaysEscaped = QStringLiteral("\\`*_~[]|#$@");
// The characters that every renderer reads after a backslash as themselves;
// Python-Markdown shows the backslash before any other, which is escaped as
// a character reference instead.
const QString kBackslashEscapable = QStringLiteral("\\`*_{}[]()>#+-.!");
// Escaped at the start of a line, where they open a block: quotes, lists,
// thematic breaks and setext underlines.
const QString kEscapedAtLineStart = QStringLiteral(">-+=");
// After a colon, these make an emoji short code, a table's alignment or an
// address scheme.
const QString kAfterEscapedColon = QStringLiteral("_+-/");

constexpr qsizetype kMostListDigits = 9;

// A line break that every renderer reads, and the one that markdownlint
// accepts: two spaces before the line end.
const QString kHardBreak = QStringLiteral("  \n");

bool isBlankCharacter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// White space that some renderer trims at the ends of a line, a paragraph, a
// heading or a table cell.
bool isTrimmedAtEdges(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

QString characterReference(QChar c)
{
    return QStringLiteral("&#%1;").arg(c.unicode());
}

QString escaped(QChar c)
{
    return kBackslashEscapable.contains(c) ? QString(QLatin1Char('\\')) + c : characterReference(c);
}

// Spaces that start a line are shown as no-break spaces, which no renderer
// or browser folds away.
qsizetype leadingSpaces(const QString& line)
{
    qsizetype spaces = 0;
    while (spaces < line.size() && line[spaces] == QLatin1Char(' '))
        ++spaces;
    return spaces;
}

// Where "1." or "1)" at the start of a line, followed by white space or
// nothing, opens an ordered list: the position of its "." or ")", else -1.
qsizetype orderedListMarker(const QString& line)
{
    qsizetype digits = 0;
    while (digits < line.size() && line[digits].unicode() < 0x80 && line[digits].isDigit())
        ++digits;
    if (digits == 0 || digits > kMostListDigits || digits == line.size())
        return -1;
    const QChar marker = line[digits];
    if (marker != QLatin1Char('.') && marker != QLatin1Char(')'))
        return -1;
    return digits + 1 == line.size() || isBlankCharacter(line[digits + 1]) ? digits : -1;
}

bool colonNeedsEscape(const QString& line, qsizetype index)
{
    if (index + 1 >= line.size())
        return false;
    const QChar next = line[index + 1];
    return isAsciiLetterOrDigit(next) || kAfterEscapedColon.contains(next);
}

// The dot of "www." that is no address, which some renderers would link.
bool isWwwDot(const QString& line, qsizetype index)
{
    return index >= 3 && line.sliced(index - 3, 3).compare(QLatin1String("www"), Qt::CaseInsensitive) == 0;
}

// The characters from begin to end of the line as text.
void appendText(QString& out, const QString& line, qsizetype begin, qsizetype end)
{
    const qsizetype listMarker = orderedListMarker(line);
    const qsizetype indent = leadingSpaces(line);
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = line[i];
        if (i < indent)
            out += characterReference(QChar(0xA0));
        else if ((i == 0 || i == line.size() - 1) && isTrimmedAtEdges(c))
            out += characterReference(c);
        else if (c == QLatin1Char('\t'))
            out += characterReference(c);
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (kAlwaysEscaped.contains(c) || (i == 0 && kEscapedAtLineStart.contains(c)) || i == listMarker ||
                 (c == QLatin1Char(':') && colonNeedsEscape(line, i)) || (c == QLatin1Char('.') && isWwwDot(line, i)))
            out += escaped(c);
        else
            out += c;
    }
}

// Renderers disagree on whether a character reference inside <...> is read.
bool holdsReferenceLikeText(const QString& address)
{
    static const QRegularExpression reference(QStringLiteral("&#?[A-Za-z0-9]+;"));
    return address.contains(reference);
}

// <address> where every renderer reads it as a link to itself.
bool isAutolink(const QString& text, const QString& target)
{
    static const QRegularExpression uri(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]{1,31}:[^\\s<>]*$"));
    static const QRegularExpression mail(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    if (holdsReferenceLikeText(text))
        return false;
    // Python-Markdown reads <mailto:a@b.jp> as a mail address and shows it
    // without its scheme.
    if (target == text)
        return uri.match(text).hasMatch() && !text.contains(QLatin1Char('@'));
    return target == QStringLiteral("mailto:") + text && mail.match(text).hasMatch();
}

// The target inside <...> of an inline link: backslashes and references
// read as themselves.
QString linkDestination(const QString& target)
{
    QString escaped = target;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    return QLatin1Char('<') + escaped + QLatin1Char('>');
}

void appendAddress(QString& out, const QString& line, const MarkdownAddress& address)
{
    const QString text = line.sliced(address.start, address.length);
    if (isAutolink(text, address.target)) {
        out += QLatin1Char('<') + text + QLatin1Char('>');
        return;
    }
    // The link text is escaped as text, so that no renderer links inside it.
    out += QLatin1Char('[');
    appendText(out, text, 0, text.size());
    out += QLatin1String("](") + linkDestination(address.target) + QLatin1Char(')');
}

bool isPadding(QChar c)
{
    return isBlankCharacter(c) || c == QChar(0x3000);
}

bool isJapanese(QChar c)
{
    return c.unicode() >= 0x80;
}

// The runs of lines with something to see between lines without.
QList<QStringList> paragraphsOf(const QString& text)
{
    QList<QStringList> paragraphs(1);
    for (const QString& line : textLines(text)) {
        if (hasVisibleText(line))
            paragraphs.back().append(line);
        else if (!paragraphs.back().isEmpty())
            paragraphs.append(QStringList());
    }
    if (paragraphs.back().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

// The number of a line that the author numbered "N. text", or 0.
int itemNumber(const QString& line)
{
    const qsizetype marker = orderedListMarker(line);
    if (marker < 0 || line[marker] != QLatin1Char('.') || !hasVisibleText(line.sliced(marker + 1)))
        return 0;
    return line.first(marker).toInt();
}

// A numbered line's text after its number.
QString itemText(const QString& line)
{
    qsizetype start = orderedListMarker(line) + 1;
    while (isBlankCharacter(line[start]))
        ++start;
    return line.sliced(start);
}

// One paragraph's lines as blocks: lines numbered 1, 2, ... in order (two
// at least) are an ordered list, which every renderer reads only apart from
// the text around it; the other lines are paragraphs.
void appendBlocks(const QStringList& lines, QStringList& blocks)
{
    QStringList text;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype items = 0;
        while (i + items < lines.size() && itemNumber(lines[i + items]) == items + 1)
            ++items;
        if (items < 2) {
            text.append(lines[i++]);
            continue;
        }
        if (!text.isEmpty())
            blocks.append(markdownLines(std::exchange(text, {})));
        QStringList list;
        for (qsizetype item = 0; item < items; ++item)
            list.append(QStringLiteral("%1. ").arg(item + 1) + inlineMarkdown(itemText(lines[i + item])));
        blocks.append(list.join(QLatin1Char('\n')));
        i += items;
    }
    if (!text.isEmpty())
        blocks.append(markdownLines(text));
}

} // namespace

QStringList textLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

bool hasVisibleText(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return !isBlankCharacter(c) && c != QLatin1Char('\r') && c != QLatin1Char('\n');
    });
}

QString inlineMarkdown(const QString& line)
{
    QString out;
    out.reserve(line.size() + line.size() / 4 + 8);
    qsizetype textStart = 0;
    for (const MarkdownAddress& address : addressesIn(line)) {
        appendText(out, line, textStart, address.start);
        appendAddress(out, line, address);
        textStart = address.start + address.length;
    }
    appendText(out, line, textStart, line.size());
    return out;
}

QString withoutPadding(const QString& heading)
{
    QString out;
    for (qsizetype i = 0; i < heading.size();) {
        if (!isPadding(heading[i])) {
            out += heading[i++];
            continue;
        }
        const qsizetype runStart = i;
        while (i < heading.size() && isPadding(heading[i]))
            ++i;
        const bool inside = runStart > 0 && i < heading.size();
        if (inside && !(isJapanese(heading[runStart - 1]) && isJapanese(heading[i])))
            out += QLatin1Char(' ');
    }
    return out;
}

QString withStandardWidths(const QString& text)
{
    const auto changed = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0xFF61 && u <= 0xFF9F) || (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) ||
               (u >= 0xFF41 && u <= 0xFF5A);
    };
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && changed(text[end]) == changed(text[i]))
            ++end;
        const QString run = text.sliced(i, end - i);
        // Compatibility composition joins a voiced mark to its kana.
        out += changed(text[i]) ? run.normalized(QString::NormalizationForm_KC) : run;
        i = end;
    }
    return out;
}

QString markdownLines(const QStringList& lines, const QString& indent)
{
    QStringList written;
    for (const QString& line : lines) {
        if (hasVisibleText(line))
            written.append(inlineMarkdown(line));
    }
    return written.join(kHardBreak + indent);
}

QString markdownParagraphs(const QString& text)
{
    QStringList blocks;
    for (const QStringList& lines : paragraphsOf(text))
        appendBlocks(lines, blocks);
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace pandolin

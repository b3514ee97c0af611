#include "readmeformats/MarkdownAddresses.h"

namespace pandolin {
namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// ASCII characters an address runs over. A backslash is none: browsers
// read it as a slash, and renderers write it as %5C.
bool isAddressCharacter(QChar c)
{
    return c > QLatin1Char(' ') && c < QChar(0x7F) && c != QLatin1Char('<') && c != QLatin1Char('>') &&
           c != QLatin1Char('|') && c != QLatin1Char('\\');
}

// A letter or digit beyond ASCII (kanji, kana, accented letters) goes on an
// address after its punctuation ("/wiki/日本語", "?q=東京") or after another
// one, never right after an ASCII letter or digit, where Japanese text goes
// on after the address ("…?id=2を見て").
bool continuesAddress(QChar c, QChar before)
{
    if (c.unicode() < 0x80 || !c.isLetterOrNumber())
        return false;
    return before.unicode() < 0x80 ? !isAsciiLetterOrDigit(before) : before.isLetterOrNumber();
}

// A piece of one line, from begin to end; characters outside it read as a
// space.
class LineView {
public:
    LineView(const QString& line, qsizetype begin, qsizetype end) : m_line(line), m_begin(begin), m_end(end) {}
    QChar at(qsizetype index) const { return index >= m_begin && index < m_end ? m_line[index] : QLatin1Char(' '); }
    qsizetype end() const { return m_end; }
    bool startsWith(qsizetype index, QLatin1StringView prefix) const
    {
        // The line is cut at m_end first, so a prefix reaching past the piece does not match. The
        // index must lie within 0 and m_end.
        return QStringView(m_line).first(m_end).sliced(index).startsWith(prefix, Qt::CaseInsensitive);
    }

private:
    const QString& m_line;
    qsizetype m_begin;
    qsizetype m_end;
};

// Where an autolinked address from begin to end really ends: sentence
// punctuation, an entity-like "&name;" and a ")" that no "(" opened are not
// part of it.
qsizetype trimmedAddressEnd(const LineView& line, qsizetype begin, qsizetype end)
{
    static const QString sentenceEnd = QStringLiteral("?!.,:*~'\"");
    while (end > begin) {
        const QChar last = line.at(end - 1);
        if (sentenceEnd.contains(last)) {
            --end;
        } else if (last == QLatin1Char(';')) {
            qsizetype name = end - 2;
            while (name > begin && isAsciiLetter(line.at(name)))
                --name;
            end = name >= begin && name < end - 2 && line.at(name) == QLatin1Char('&') ? name : end - 1;
        } else if (last == QLatin1Char(')')) {
            qsizetype opening = 0;
            qsizetype closing = 0;
            for (qsizetype i = begin; i < end; ++i) {
                opening += line.at(i) == QLatin1Char('(');
                closing += line.at(i) == QLatin1Char(')');
            }
            if (closing <= opening)
                break;
            --end;
        } else {
            break;
        }
    }
    return end;
}

// A web address starting at index: its length, or 0.
qsizetype webAddressAt(const LineView& line, qsizetype index)
{
    const QChar before = line.at(index - 1);
    qsizetype prefix = 0;
    if (!isAsciiLetter(before))
        prefix = line.startsWith(index, QLatin1String("http://"))    ? 7
                 : line.startsWith(index, QLatin1String("https://")) ? 8
                                                                     : 0;
    if (prefix == 0 && !isAsciiLetterOrDigit(before) && line.startsWith(index, QLatin1String("www.")))
        prefix = 4;
    if (prefix == 0 || !isAsciiLetterOrDigit(line.at(index + prefix)))
        return 0;
    qsizetype end = index + prefix;
    while (end < line.end() && (isAddressCharacter(line.at(end)) || continuesAddress(line.at(end), line.at(end - 1))))
        ++end;
    end = trimmedAddressEnd(line, index, end);
    return end > index + prefix ? end - index : 0;
}

// The characters of a mail address's local part; of its punctuation, those
// that stand in names ("o'brien", "a+b") and that no Markdown link takes
// apart.
bool isMailLocalCharacter(QChar c)
{
    return isAsciiLetterOrDigit(c) || QStringLiteral(".+-_'!#$%&*=?^~").contains(c);
}

// Whether the protocol ends right before the mail address's local part,
// which starts at localStart, and follows no letter or digit.
bool hasProtocolBefore(const LineView& line, qsizetype localStart, QLatin1StringView protocol)
{
    // The local part starts after the colon, so the protocol's size leads back to its first
    // letter. Where that falls before the piece, the view gives spaces and the comparison fails.
    // Case matters here, unlike for web prefixes.
    const qsizetype begin = localStart - protocol.size();
    for (qsizetype i = 0; i < protocol.size(); ++i) {
        if (line.at(begin + i) != QLatin1Char(protocol[i]))
            return false;
    }
    return !isAsciiLetterOrDigit(line.at(begin - 1));
}

// Offsets into the whole line. An end of 0 can stand for "none" because a found address has at
// least one character before its "@". bare turns false when the text already carries its protocol.
struct MailScan {
    qsizetype start = 0;
    qsizetype end = 0;
    bool bare = true;
};

// The mail address around the "@" at index, its domain found as a site's
// autolinking finds it, its local part with the punctuation names hold,
// looking back no further than searchStart; end is 0 if there is none.
MailScan mailAddressAround(const LineView& line, qsizetype at, qsizetype searchStart)
{
    MailScan scan;
    bool xmpp = false;
    qsizetype local = at;
    while (local > searchStart) {
        const QChar c = line.at(local - 1);
        if (isMailLocalCharacter(c)) {
            --local;
        } else if (c == QLatin1Char(':') && hasProtocolBefore(line, local, QLatin1String("mailto:"))) {
            scan.bare = false;
            --local;
        } else if (c == QLatin1Char(':') && hasProtocolBefore(line, local, QLatin1String("xmpp:"))) {
            scan.bare = false;
            xmpp = true;
            --local;
        } else {
            break;
        }
    }
    // A local part starts with a letter or digit: a quote or mark before it
    // is the text's ("'a@b.jp'").
    while (local < at && !isAsciiLetterOrDigit(line.at(local)))
        ++local;
    if (local == at)
        return scan;
    qsizetype end = at;
    int ats = 0;
    int dots = 0;
    for (; end < line.end(); ++end) {
        const QChar c = line.at(end);
        if (isAsciiLetterOrDigit(c))
            continue;
        if (c == QLatin1Char('@'))
            ++ats;
        else if (c == QLatin1Char('.') && end + 1 < line.end() && isAsciiLetterOrDigit(line.at(end + 1)))
            ++dots;
        else if (c == QLatin1Char('/') && xmpp)
            continue;
        else if (c != QLatin1Char('-') && c != QLatin1Char('_'))
            break;
    }
    const QChar last = line.at(end - 1);
    if (end - at < 2 || ats != 1 || dots == 0 || (!isAsciiLetter(last) && last != QLatin1Char('.')))
        return scan;
    end = trimmedAddressEnd(line, at, end);
    if (end > at) {
        scan.start = local;
        scan.end = end;
    }
    return scan;
}

void appendMailAddresses(const QString& line, qsizetype begin, qsizetype end, QList<MarkdownAddress>& addresses)
{
    const LineView view(line, begin, end);
    qsizetype searchStart = begin;
    while (true) {
        // Searches the whole line, so a hit at or beyond the end of this stretch means there is
        // nothing left in it.
        const qsizetype at = line.indexOf(QLatin1Char('@'), searchStart);
        if (at < 0 || at >= end)
            return;
        const MailScan mail = mailAddressAround(view, at, searchStart);
        if (mail.end == 0) {
            // Moves past the failed "@", so that the next search cannot reach back over it.
            searchStart = at + 1;
            continue;
        }
        const QString text = line.sliced(mail.start, mail.end - mail.start);
        addresses.append({mail.start, mail.end - mail.start, mail.bare ? QStringLiteral("mailto:") + text : text});
        // Continuing at the end of the address found keeps two addresses from sharing characters.
        searchStart = mail.end;
    }
}

} // namespace

QList<MarkdownAddress> addressesIn(const QString& line)
{
    QList<MarkdownAddress> addresses;
    const LineView view(line, 0, line.size());
    qsizetype textStart = 0;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const qsizetype length = webAddressAt(view, index);
        if (length == 0)
            continue;
        // The stretch before the web address is searched first, so that its mail addresses come
        // earlier in the list.
        appendMailAddresses(line, textStart, index, addresses);
        const QString text = line.sliced(index, length);
        const bool www = text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
        addresses.append({index, length, www ? QStringLiteral("http://") + text : text});
        // The loop adds the last step itself: an address at 4 with length 11 sets index to 14, and
        // both textStart and the next index become 15.
        index += length - 1;
        textStart = index + 1;
    }
    // The rest after the last web address, or the whole line if there was none.
    appendMailAddresses(line, textStart, line.size(), addresses);
    return addresses;
}

} // namespace pandolin

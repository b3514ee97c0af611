#include "system/ProfileText.h"

#include <QIODevice>
#include <QStringList>

#include <optional>

namespace pandolin {
namespace {

constexpr QLatin1String kByteArrayStart("@ByteArray(");
constexpr QLatin1String kStringStart("@String("); // a text holding U+0000
constexpr QLatin1String kInvalid("@Invalid()");
constexpr QLatin1String kGeneral("General");
// Past this a file is no profile (IniSettings refuses larger ones before
// reading); it may have grown since.
constexpr qint64 kLongestText = qint64{1} << 20;

// The control characters escaped by a letter: \a \b \f \n \r \t \v.
struct NamedEscape {
    char letter;
    char16_t character;
};
constexpr NamedEscape kNamedEscapes[] = {{'a', 0x07}, {'b', 0x08}, {'f', 0x0C}, {'n', 0x0A},
                                         {'r', 0x0D}, {'t', 0x09}, {'v', 0x0B}};

const NamedEscape* namedEscapeOf(char16_t character)
{
    for (const NamedEscape& escape : kNamedEscapes) {
        if (escape.character == character)
            return &escape;
    }
    return nullptr;
}

bool isPlainKeyCharacter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

std::optional<char16_t> hexValue(QStringView digits)
{
    bool read = false;
    const uint value = digits.toUInt(&read, 16);
    if (!read)
        return std::nullopt;
    return static_cast<char16_t>(value);
}

// A key's characters other than letters, digits, '_', '-' and '.' stand as
// %XX or %UXXXX, and '/' below a section as '\'.
QString unescapedKey(QStringView key)
{
    QString result;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < key.size() && key[i + 1] == QLatin1Char('U');
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype start = i + (wide ? 2 : 1);
            if (start + digits <= key.size()) {
                if (const auto value = hexValue(key.mid(start, digits))) {
                    result += QChar(*value);
                    i = start + digits - 1;
                    continue;
                }
            }
        }
        result += c;
    }
    return result;
}

QString escapedKey(const QString& key)
{
    QString result;
    for (const QChar c : key) {
        const char16_t code = c.unicode();
        if (code == '/')
            result += QLatin1Char('\\');
        else if (isPlainKeyCharacter(code))
            result += c;
        else if (code <= 0xFF)
            result += QLatin1Char('%') + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            result += QLatin1String("%U") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return result;
}

// The digit's value, or -1 where it is no digit of the base (8 or 16).
int digitValue(QChar c, int base)
{
    const char16_t code = c.unicode();
    int value = -1;
    if (code >= '0' && code <= '9')
        value = code - '0';
    else if (code >= 'a' && code <= 'f')
        value = code - 'a' + 10;
    else if (code >= 'A' && code <= 'F')
        value = code - 'A' + 10;
    return value < base ? value : -1;
}

// The character of an escape starting after its backslash at text[i]; i
// ends after it. A number past U+FFFF is cut to its last four hex digits, as
// it never stood for one character.
QChar unescapedCharacter(QStringView text, qsizetype& i)
{
    const QChar c = text[i++];
    for (const NamedEscape& escape : kNamedEscapes) {
        if (c == QLatin1Char(escape.letter))
            return QChar(escape.character);
    }
    switch (c.unicode()) {
    case 'x':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7': {
        const int base = c == QLatin1Char('x') ? 16 : 8;
        uint value = base == 8 ? static_cast<uint>(c.unicode() - '0') : 0;
        for (int digit = 0; i < text.size() && (digit = digitValue(text[i], base)) >= 0; ++i)
            value = (value * static_cast<uint>(base) + static_cast<uint>(digit)) & 0xFFFF;
        // Half of a surrogate pair alone is no character, nor can it be written.
        const QChar character(static_cast<char16_t>(value));
        return character.isSurrogate() ? QChar(QChar::ReplacementCharacter) : character;
    }
    default:
        return c; // \" \' \\ \? and any other character as itself
    }
}

// A value: pieces separated by commas outside quotes, each with the escapes
// above; spaces around a piece outside quotes are no part of it.
QStringList valuePieces(QStringView text, bool& isList)
{
    QStringList pieces;
    QString piece;
    qsizetype kept = 0; // the piece without its unquoted trailing spaces
    bool quoted = false;
    bool pieceStarted = false;
    isList = false;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            pieceStarted = true;
            kept = piece.size();
            ++i;
        } else if (c == QLatin1Char(',') && !quoted) {
            piece.truncate(kept);
            pieces << piece;
            piece.clear();
            kept = 0;
            pieceStarted = false;
            isList = true;
            ++i;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            ++i;
            piece += unescapedCharacter(text, i);
            pieceStarted = true;
            kept = piece.size();
        } else {
            ++i;
            if (!quoted && c.isSpace() && !pieceStarted)
                continue;
            piece += c;
            pieceStarted = true;
            if (quoted || !c.isSpace())
                kept = piece.size();
        }
    }
    piece.truncate(kept);
    pieces << piece;
    return pieces;
}

bool isMarked(const QString& piece, QLatin1String start)
{
    return piece.startsWith(start) && piece.endsWith(QLatin1Char(')'));
}

QString marked(const QString& piece, QLatin1String start)
{
    return piece.mid(start.size(), piece.size() - start.size() - 1);
}

// "@@" stands for a text that begins with '@', "@String(…)" for one that
// holds U+0000; every other '@' value but bytes and the empty list is the
// text it is.
QString unescapedText(const QString& piece)
{
    if (isMarked(piece, kStringStart))
        return marked(piece, kStringStart);
    return piece.startsWith(QLatin1String("@@")) ? piece.mid(1) : piece;
}

QVariant valueOf(QStringView text)
{
    bool isList = false;
    const QStringList pieces = valuePieces(text, isList);
    if (isList) {
        QStringList texts;
        for (const QString& piece : pieces)
            texts << unescapedText(piece);
        return texts;
    }
    const QString& piece = pieces.front();
    if (piece == kInvalid)
        return QVariant();
    if (isMarked(piece, kByteArrayStart))
        return marked(piece, kByteArrayStart).toLatin1();
    return unescapedText(piece);
}

// Written as Qt writes it: control characters (and, in bytes, DEL and every
// character past ASCII) as escapes, a hex digit right after a number's
// escape as an escape too, quoted where it holds ';', ',' or '=' or begins
// or ends with a space.
QString escapedText(const QString& text, bool asBytes)
{
    QString result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        needsQuotes = needsQuotes || code == ';' || code == ',' || code == '=';
        if (escapeNextIfDigit && digitValue(c, 16) >= 0) {
            result += QLatin1String("\\x") + QString::number(code, 16);
            continue;
        }
        escapeNextIfDigit = false;
        if (const NamedEscape* escape = namedEscapeOf(code)) {
            result += QLatin1Char('\\');
            result += QLatin1Char(escape->letter);
            continue;
        }
        switch (code) {
        case 0x00:
            result += QLatin1String("\\0");
            escapeNextIfDigit = true;
            break;
        case '"':
        case '\\':
            result += QLatin1Char('\\');
            result += c;
            break;
        default:
            if (code <= 0x1F || (asBytes && code >= 0x7F)) {
                result += QLatin1String("\\x") + QString::number(code, 16);
                escapeNextIfDigit = true;
            } else {
                result += c;
            }
        }
    }
    if (needsQuotes || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        return QLatin1Char('"') + result + QLatin1Char('"');
    return result;
}

QString escapedString(const QString& text)
{
    if (text.contains(QChar(0)))
        return escapedText(kStringStart + text + QLatin1Char(')'), false);
    return escapedText(text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text, false);
}

QString escapedValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return kInvalid;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return escapedText(kByteArrayStart + QString::fromLatin1(bytes) + QLatin1Char(')'), true);
    }
    case QMetaType::QStringList: {
        const QStringList texts = value.toStringList();
        if (texts.isEmpty())
            return kInvalid;
        QStringList escaped;
        for (const QString& text : texts)
            escaped << escapedString(text);
        return escaped.join(QLatin1String(", "));
    }
    default:
        return escapedString(value.toString());
    }
}

QString sectionOf(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}

QString sectionHeader(const QString& section)
{
    if (section.isEmpty())
        return QLatin1String("[General]");
    if (section == kGeneral)
        return QLatin1String("[%General]");
    return QLatin1Char('[') + escapedKey(section) + QLatin1Char(']');
}

// The keys at the top first, under [General], then each section's.
void writeSection(QString& text, const QSettings::SettingsMap& settings, const QString& section)
{
    bool first = true;
    for (auto entry = settings.cbegin(); entry != settings.cend(); ++entry) {
        if (sectionOf(entry.key()) != section)
            continue;
        if (first) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += sectionHeader(section) + QLatin1Char('\n');
            first = false;
        }
        const QString key = section.isEmpty() ? entry.key() : entry.key().mid(section.size() + 1);
        text += escapedKey(key) + QLatin1Char('=') + escapedValue(entry.value()) + QLatin1Char('\n');
    }
}

bool readProfile(QIODevice& device, QSettings::SettingsMap& settings)
{
    const QByteArray text = device.read(kLongestText + 1);
    if (text.size() > kLongestText)
        return false;
    settings = readProfileText(text);
    return true;
}

bool writeProfile(QIODevice& device, const QSettings::SettingsMap& settings)
{
    const QByteArray text = writeProfileText(settings);
    return device.write(text) == text.size();
}

} // namespace

QSettings::SettingsMap readProfileText(const QByteArray& text)
{
    QSettings::SettingsMap settings;
    QString section;
    const QString whole = QString::fromUtf8(text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text);
    for (const QStringView rawLine : QStringView(whole).split(QLatin1Char('\n'))) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // [General] holds the keys at the top, [%General] a section of that name.
            const QStringView name = line.mid(1, line.size() - 2).trimmed();
            section = name == QLatin1String("%General") ? QString(kGeneral) : unescapedKey(name);
            if (name.compare(kGeneral, Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = unescapedKey(line.left(equals).trimmed());
        const QString path = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        // No key of the program's is empty or has an empty part; such a line is passed over.
        if (path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/')) || path.contains(QLatin1String("//")))
            continue;
        settings.insert(path, valueOf(line.mid(equals + 1)));
    }
    return settings;
}

QByteArray writeProfileText(const QSettings::SettingsMap& settings)
{
    QString text;
    writeSection(text, settings, QString());
    QString previous;
    for (auto entry = settings.cbegin(); entry != settings.cend(); ++entry) {
        const QString section = sectionOf(entry.key());
        if (section.isEmpty() || section == previous)
            continue;
        writeSection(text, settings, section);
        previous = section;
    }
    return text.toUtf8();
}

QSettings::Format profileTextFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readProfile, writeProfile);
    return format;
}

} // namespace pandolin

/*
 * Converts texts between the command line and the project. On the way in, valueText finds the text
 * (the argument itself, a file or standard input), and projectText decodes it and converts it to
 * Shift-JIS, refusing whatever would be lost. On the way out, textForUser gives UTF-8 and
 * escapedText makes one line of a text. The checks made here throw a UsageError that starts with
 * what, the caller's name for the value.
 */
#include "cli/TextArguments.h"

#include "cli/Command.h"
#include "cli/PrintableText.h"
#include "encoding/ShiftJis.h"
#include "encoding/UnstorableCharacters.h"
#include "storage/FieldLines.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace pandolin::cli {
namespace {

// readsStandardInput and the "@@" tests in valueText spell this character out, so they have to
// change with it.
constexpr char kFileMark = '@';

std::string unescaped(std::string_view argument, std::string_view what)
{
    std::string text;
    text.reserve(argument.size());
    for (std::size_t i = 0; i < argument.size(); ++i) {
        if (argument[i] != '\\') {
            text += argument[i];
            continue;
        }
        // A backslash at the very end gets '\0' as its partner and so ends up in the unknown
        // escape error. The byte in that message counts from 1: in "ab\q" it is 3.
        const char next = i + 1 < argument.size() ? argument[i + 1] : '\0';
        if (next == 'n')
            text += '\n';
        else if (next == 't')
            text += '\t';
        else if (next == '\\')
            text += '\\';
        else
            throw UsageError(std::string(what) + ": unknown escape at byte " + std::to_string(i + 1) +
                             " (-e takes \\n, \\t and \\\\; a backslash is \\\\)");
        // Steps over the escaped character too, so that two backslashes and an n give a backslash
        // and an n, not a line break.
        ++i;
    }
    return text;
}

// Drops one LF or CR LF at most: "a\n\n" keeps its first LF, and a lone CR at the end stays.
std::string withoutFinalLineEnd(std::string text)
{
    if (!text.ends_with('\n'))
        return text;
    text.pop_back();
    if (text.ends_with('\r'))
        text.pop_back();
    return text;
}

QString decodedUtf8(std::string_view text, std::string_view what)
{
    // Stateless makes a sequence cut off at the end of the text an error, instead of keeping it
    // for a next call.
    QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
    // The decoding happens when the result is converted to QString, so hasError() can only be
    // asked after this line.
    QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError())
        throw UsageError(std::string(what) + ": the value is not UTF-8 text");
    return decoded;
}

// The first character Shift-JIS cannot hold, named with its line when the
// text has several and with the usual replacement where there is one.
[[noreturn]] void refuseUnencodable(const QString& text, std::string_view what)
{
    const std::vector<UnstorableCharacter> found = unstorableCharacters(text);
    // The conversion has already replaced something, so the value is refused even when no single
    // character can be named.
    if (found.empty())
        throw UsageError(std::string(what) + ": a character Shift-JIS (code page 932) cannot hold");
    const UnstorableCharacter& first = found.front();
    const bool severalLines = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    // "?" stands for having no usual replacement, so no advice is given for it.
    const bool usual = first.replacement != QLatin1String("?");
    throw UsageError(std::string(what) + ": " + characterName(first.character).toStdString() +
                     (severalLines ? " on line " + std::to_string(first.line) : std::string()) +
                     " is a character Shift-JIS (code page 932) cannot hold" +
                     (usual ? " (write \"" + first.replacement.toStdString() + "\" instead)" : std::string()));
}

std::string projectText(std::string_view utf8, std::string_view what)
{
    const QString text = decodedUtf8(utf8, what);
    ShiftJisText converted = toProjectText(text);
    // A replaced character would be stored as something else without notice, so a single one
    // refuses the whole value.
    if (converted.replaced > 0)
        refuseUnencodable(text, what);
    return std::move(converted.bytes);
}

} // namespace

std::string oneLine(std::string projectText, std::string_view what)
{
    if (holdsLineEnd(projectText))
        throw UsageError(std::string(what) + ": holds a line end, but it is one line");
    return projectText;
}

bool readsStandardInput(std::string_view argument)
{
    // Has to match what valueText reads as standard input. "@@-" does not count, as it is the
    // plain text "@-".
    return argument == "@-";
}

// "@" alone is refused, "@F" reads the file F, and "@@x" loses one mark and becomes "@x". Escapes
// apply to text in the argument only, so backslashes in a file stay as they are.
std::string valueText(std::string_view argument, std::string_view what, bool escapes)
{
    if (argument == std::string_view(&kFileMark, 1))
        throw UsageError(std::string(what) + ": @ needs the name of a file (@@ starts a text with @)");
    if (argument.starts_with(kFileMark) && !argument.starts_with("@@"))
        return withoutFinalLineEnd(std::string(readInputFile(std::string(argument.substr(1))).view()));
    if (argument.starts_with("@@"))
        argument.remove_prefix(1);
    return escapes ? unescaped(argument, what) : std::string(argument);
}

std::string projectTextFromArgument(std::string_view argument, std::string_view what, bool escapes)
{
    return projectText(valueText(argument, what, escapes), what);
}

// An @ has no meaning here: "@F" stays those two characters.
std::string literalProjectText(std::string_view argument, std::string_view what, bool escapes)
{
    return projectText(escapes ? unescaped(argument, what) : std::string(argument), what);
}

std::string textForUser(std::string_view projectText)
{
    return toWidgetText(projectText).toStdString();
}
// Works byte by byte and needs UTF-8. In Shift-JIS the second byte of a character can equal a
// backslash and would be doubled. The three replacements come first, so escapeControlCharacters no
// longer meets a line break or tab.
std::string escapedText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\\')
            escaped += "\\\\";
        else
            escaped += c;
    }
    return escapeControlCharacters(escaped);
}

} // namespace pandolin::cli

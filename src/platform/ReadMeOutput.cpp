/*
 * Turns a project into the bytes of its ReadMe file in the form the options choose. Markdown is
 * decided first, so the encoding and line end options do not touch it. Both text forms start from
 * the generator's Shift-JIS bytes, which are then converted to UTF-8 or, where a line end is
 * chosen, have their line ends rewritten.
 */
#include "platform/ReadMeOutput.h"

#include "platform/DisplayColumns.h"
#include "platform/MarkdownReadMe.h"
#include "platform/ShiftJis.h"
#include "readme/ReadMeGenerator.h"

#include <QRegularExpression>

namespace pandolin {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

using ClosingBlockUrl = std::optional<std::string_view>;

std::string utf8ReadMe(const Project& project, ClosingBlockUrl downloadUrl, const ReadMeOutputOptions& options)
{
    // The limit goes to the generator, before the conversion, so the UTF-8 bytes may come out
    // larger.
    const std::string shiftJis = generateReadMe(project, downloadUrl, kMaxReadMeBytes, displayColumns);
    std::string bytes = options.byteOrderMark ? std::string(kUtf8ByteOrderMark) : std::string();
    // Room for mostly ASCII text; the rare longer one grows the string.
    bytes.reserve(bytes.size() + shiftJis.size() * 3 / 2);
    appendShiftJisAsUtf8(shiftJis, options.lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n", bytes);
    return bytes;
}

} // namespace

std::string readMeFileBytes(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options)
{
    const ClosingBlockUrl closingBlockUrl = options.closingBlock ? ClosingBlockUrl(downloadUrl) : std::nullopt;
    if (options.format == ReadMeFormat::Markdown)
        return markdownReadMe(project, closingBlockUrl);
    if (options.encoding == ReadMeEncoding::Utf8)
        return utf8ReadMe(project, closingBlockUrl, options);
    std::string shiftJis = generateReadMe(project, closingBlockUrl);
    if (options.shiftJisLineEnd)
        withLineEnds(shiftJis, *options.shiftJisLineEnd);
    return shiftJis;
}

void withLineEnds(std::string& shiftJis, ReadMeLineEnd lineEnd)
{
    const std::string_view end = lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n";
    std::string result;
    result.reserve(shiftJis.size());
    // CRs are held back until the next byte decides: before an LF they are dropped, before
    // anything else written out. With Lf, "a\r\r\nb" becomes "a\nb", while "a\rb" stays as it is.
    std::size_t crs = 0;
    // Single bytes suffice here, as no double-byte character has CR or LF as its second byte.
    for (const char byte : shiftJis) {
        if (byte == '\r') {
            ++crs;
            continue;
        }
        if (byte == '\n')
            result += end;
        else
            result.append(crs, '\r').push_back(byte);
        crs = 0;
    }
    result.append(crs, '\r');
    shiftJis = std::move(result);
}

QString withLineEnds(const QString& text, ReadMeLineEnd lineEnd)
{
    static const QRegularExpression lineEndRun(QStringLiteral("\r*\n"));
    QString result = text;
    result.replace(lineEndRun, lineEnd == ReadMeLineEnd::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n"));
    return result;
}

} // namespace pandolin

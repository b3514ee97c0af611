#include "readmeformats/ReadMeOutput.h"

#include "encoding/DisplayColumns.h"
#include "readmeformats/MarkdownReadMe.h"
#include "encoding/ShiftJis.h"
#include "readme/ReadMeGenerator.h"
#include "storage/BackgroundWrite.h"

#include <QRegularExpression>

namespace pandolin {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

using ClosingBlockUrl = std::optional<std::string_view>;

// Each piece of the generator's Shift-JIS ReadMe, rewritten as the options
// ask (as UTF-8, or with other line ends), goes to sink; a piece ends in a
// line feed, so no line end and no character is cut between two.
ReadMeSink rewritingSink(const ReadMeOutputOptions& options, const ReadMeSink& sink, std::string& rewritten)
{
    if (options.encoding == ReadMeEncoding::Utf8) {
        const std::string_view lineEnd = options.lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n";
        // The room is kept from piece to piece, so it is cleared only once.
        return [&sink, &rewritten, lineEnd](std::string_view piece) {
            rewritten.resize(std::max(rewritten.size(), utf8RoomFor(piece.size(), lineEnd)));
            const char* end = writeShiftJisAsUtf8(piece, lineEnd, rewritten.data());
            sink(std::string_view(rewritten.data(), static_cast<std::size_t>(end - rewritten.data())));
        };
    }
    return [&sink, &rewritten, lineEnd = options.shiftJisLineEnd](std::string_view piece) {
        rewritten.clear();
        appendWithLineEnds(piece, lineEnd, rewritten);
        sink(rewritten);
    };
}

} // namespace

NameWidth treeNameWidth(ReadMeEncoding encoding)
{
    return encoding == ReadMeEncoding::Utf8 ? NameWidth(displayColumns) : byteWidth;
}

void streamReadMeFile(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options,
                      const ReadMeSink& sink)
{
    const ClosingBlockUrl closingBlockUrl =
        writesClosingBlock(options, !downloadUrl.empty()) ? ClosingBlockUrl(downloadUrl) : std::nullopt;
    if (options.format == ReadMeFormat::Markdown) {
        sink(markdownReadMe(project, closingBlockUrl));
        return;
    }
    if (options.encoding == ReadMeEncoding::Utf8 && options.byteOrderMark)
        sink(kUtf8ByteOrderMark);
    const NameWidth nameWidth = treeNameWidth(options.encoding);
    const ReadMeStyle style = readMeStyle(options);
    if (options.encoding == ReadMeEncoding::ShiftJis && options.shiftJisLineEnd == ReadMeLineEnd::CrLf) {
        streamReadMe(project, closingBlockUrl, sink, style, kMaxReadMeBytes, nameWidth);
        return;
    }
    // Rewriting a piece overlaps with making the next.
    std::string rewritten;
    BackgroundWrite background(rewritingSink(options, sink, rewritten));
    streamReadMe(
        project, closingBlockUrl, [&background](std::string_view piece) { background.write(piece); }, style,
        kMaxReadMeBytes, nameWidth);
    background.finish();
}

std::string readMeFileBytes(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options)
{
    std::string bytes;
    streamReadMeFile(project, downloadUrl, options, [&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

void appendWithLineEnds(std::string_view shiftJis, ReadMeLineEnd lineEnd, std::string& out)
{
    const std::string_view end = lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n";
    std::size_t crs = 0;
    for (const char byte : shiftJis) {
        if (byte == '\r') {
            ++crs;
            continue;
        }
        if (byte == '\n')
            out += end;
        else
            out.append(crs, '\r').push_back(byte);
        crs = 0;
    }
    out.append(crs, '\r');
}

QString withLineEnds(const QString& text, ReadMeLineEnd lineEnd)
{
    static const QRegularExpression lineEndRun(QStringLiteral("\r*\n"));
    QString result = text;
    result.replace(lineEndRun, lineEnd == ReadMeLineEnd::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n"));
    return result;
}

} // namespace pandolin

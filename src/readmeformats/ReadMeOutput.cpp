#include "readmeformats/ReadMeOutput.h"

#include "encoding/DisplayColumns.h"
#include "readmeformats/MarkdownReadMe.h"
#include "encoding/ShiftJis.h"
#include "readme/ReadMeGenerator.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace pandolin {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

using ClosingBlockUrl = std::optional<std::string_view>;

// Each piece of the generator's Shift-JIS ReadMe rewritten as the options
// ask: as UTF-8 after its mark, or with other line ends; none for the
// generator's own line ends. A piece ends in a line feed, so no line end and
// no character is cut between two. The room is kept from piece to piece.
ByteRewrite rewriting(const ReadMeOutputOptions& options)
{
    if (options.encoding == ReadMeEncoding::Utf8) {
        const std::string_view lineEnd = options.lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n";
        return [lineEnd, mark = options.byteOrderMark ? kUtf8ByteOrderMark : std::string_view(),
                rewritten = std::string()](std::string_view piece, const ByteWrite& write) mutable {
            if (!mark.empty())
                write(std::exchange(mark, {}));
            rewritten.resize(std::max(rewritten.size(), utf8RoomFor(piece.size(), lineEnd)));
            const char* end = writeShiftJisAsUtf8(piece, lineEnd, rewritten.data());
            write(std::string_view(rewritten.data(), static_cast<std::size_t>(end - rewritten.data())));
        };
    }
    if (options.shiftJisLineEnd == ReadMeLineEnd::CrLf)
        return {};
    return [lineEnd = options.shiftJisLineEnd, rewritten = std::string()](std::string_view piece,
                                                                          const ByteWrite& write) mutable {
        rewritten.clear();
        appendWithLineEnds(piece, lineEnd, rewritten);
        write(rewritten);
    };
}

} // namespace

NameWidth treeNameWidth(ReadMeEncoding encoding)
{
    return encoding == ReadMeEncoding::Utf8 ? NameWidth(displayColumns) : byteWidth;
}

ReadMeFileStream readMeFileStream(const Project& project, std::string_view downloadUrl,
                                  const ReadMeOutputOptions& options)
{
    const ClosingBlockUrl closingBlockUrl =
        writesClosingBlock(options, !downloadUrl.empty()) ? ClosingBlockUrl(downloadUrl) : std::nullopt;
    if (options.format == ReadMeFormat::Markdown)
        return {
            [&project, closingBlockUrl](const ByteWrite& write) { write(markdownReadMe(project, closingBlockUrl)); },
            {}};
    return {[&project, closingBlockUrl, style = readMeStyle(options),
             nameWidth = treeNameWidth(options.encoding)](const ByteWrite& write) {
                streamReadMe(project, closingBlockUrl, write, style, kMaxReadMeBytes, nameWidth);
            },
            rewriting(options)};
}

void streamReadMeFile(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options,
                      const ReadMeSink& sink)
{
    const ReadMeFileStream stream = readMeFileStream(project, downloadUrl, options);
    makeRewritten(stream.make, stream.rewrite, sink);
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

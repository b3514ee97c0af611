/*
 * Turns a project and the output options into the ReadMe's bytes by passing both to the writer of
 * the chosen format. The streaming functions build on each other: readMeFileBytes collects what
 * streamReadMeFile sends, and that runs the stream from readMeFileStream. The two line-end
 * functions at the end apply one rule to bytes and to QString, and have to be changed together.
 */
#include "readmeformats/ReadMeOutput.h"

#include "encoding/DisplayColumns.h"
#include "readmeformats/ReadMeFormats.h"

#include <QRegularExpression>

namespace pandolin {
namespace {

ClosingBlockUrl closingBlockUrlFor(const ReadMeOutputOptions& options, std::string_view downloadUrl)
{
    // Without an explicit choice, the block is written exactly when there is an address. If it is
    // asked for without one, the result is an empty view, not nullopt.
    return writesClosingBlock(options, !downloadUrl.empty()) ? ClosingBlockUrl(downloadUrl) : std::nullopt;
}

} // namespace

PlacedReadMe placedReadMeFileBytes(const Project& project, std::string_view downloadUrl,
                                   const ReadMeOutputOptions& options)
{
    return describe(options.format).writer.placed(project, closingBlockUrlFor(options, downloadUrl), options);
}

NameWidth treeNameWidth(ReadMeEncoding encoding)
{
    return encoding == ReadMeEncoding::Utf8 ? NameWidth(displayColumns) : byteWidth;
}

ReadMeFileStream readMeFileStream(const Project& project, std::string_view downloadUrl,
                                  const ReadMeOutputOptions& options)
{
    return describe(options.format).writer.stream(project, closingBlockUrlFor(options, downloadUrl), options);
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
    // CRs are held back until the next byte decides: in "a\r\r\nb" both vanish into one line end,
    // in "a\rb" the CR is written before b. The count starts afresh with each call, so a piece
    // must not end between a CR and its LF.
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
    // CRs at the very end have no LF after them and stay.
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

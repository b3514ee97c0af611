#include "readmeformats/TextReadMe.h"

#include "encoding/ShiftJis.h"
#include "readme/FileTreeListing.h"

#include <algorithm>
#include <utility>

namespace pandolin {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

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

// Appends the Shift-JIS bytes rewritten as the options ask.
void appendRewritten(std::string_view shiftJis, const ReadMeOutputOptions& options, std::string& out)
{
    if (options.encoding == ReadMeEncoding::ShiftJis) {
        appendWithLineEnds(shiftJis, options.shiftJisLineEnd, out);
        return;
    }
    const std::string_view lineEnd = options.lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n";
    const std::size_t start = out.size();
    out.resize(start + utf8RoomFor(shiftJis.size(), lineEnd));
    const char* end = writeShiftJisAsUtf8(shiftJis, lineEnd, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// Where the bytes are cut to be rewritten at offset: before the CRs that a
// line feed after offset ends, as the CRs and the line feed become one line
// end together.
std::size_t cutBeforeLineEnd(std::string_view bytes, std::size_t from, std::size_t offset)
{
    std::size_t crsStart = offset;
    while (crsStart > from && bytes[crsStart - 1] == '\r')
        --crsStart;
    std::size_t after = offset;
    while (after < bytes.size() && bytes[after] == '\r')
        ++after;
    return after < bytes.size() && bytes[after] == '\n' ? crsStart : offset;
}

// The generator's ReadMe rewritten as the options ask, every place moved
// with the bytes it covers: the text is rewritten piece by piece up to each
// offset in turn, as the places come in the order of their bytes.
// The byte-order mark, where chosen, starts the file: a piece of it made
// alone goes without.
PlacedReadMe rewritten(const PlacedReadMe& generated, const ReadMeOutputOptions& options, bool wholeFile = true)
{
    PlacedReadMe result{.bytes = {}, .places = generated.places, .generatedBytes = generated.bytes.size()};
    const std::string_view bytes = generated.bytes;
    result.bytes.reserve(utf8RoomFor(bytes.size(), "\r\n") + kUtf8ByteOrderMark.size());
    if (wholeFile && options.encoding == ReadMeEncoding::Utf8 && options.byteOrderMark)
        result.bytes = kUtf8ByteOrderMark;
    std::size_t done = 0;
    std::size_t lastOffset = 0;
    std::size_t lastMoved = result.bytes.size();
    const auto move = [&](std::size_t& offset) {
        if (offset != lastOffset) {
            const std::size_t cut = cutBeforeLineEnd(bytes, done, offset);
            appendRewritten(bytes.substr(done, cut - done), options, result.bytes);
            done = cut;
            lastOffset = offset;
            lastMoved = result.bytes.size();
        }
        offset = lastMoved;
    };
    for (ReadMeItemPlace& place : result.places) {
        move(place.span.begin);
        for (ReadMeSpan& part : place.parts) {
            move(part.begin);
            move(part.end);
        }
        move(place.span.end);
    }
    appendRewritten(bytes.substr(done), options, result.bytes);
    placeLines(result.bytes, result.places);
    return result;
}

bool writtenAsGenerated(const ReadMeOutputOptions& options)
{
    return options.encoding == ReadMeEncoding::ShiftJis && options.shiftJisLineEnd == ReadMeLineEnd::CrLf;
}

} // namespace

PlacedReadMe placedTextReadMe(const Project& project, ClosingBlockUrl closingBlockUrl,
                              const ReadMeOutputOptions& options)
{
    PlacedReadMe generated = generatePlacedReadMe(project, closingBlockUrl, readMeStyle(options), kMaxReadMeBytes,
                                                  treeNameWidth(options.encoding));
    if (writtenAsGenerated(options))
        return generated;
    return rewritten(generated, options);
}

PlacedReadMe placedTextItem(const Project& project, int item, const ReadMeOutputOptions& options)
{
    PlacedReadMe generated = generatePlacedItem(project, item, readMeStyle(options), treeNameWidth(options.encoding));
    if (writtenAsGenerated(options))
        return generated;
    return rewritten(generated, options, false);
}

PlacedReadMe placedTextTreeLine(const Project& project, FileTree::Index index, const ReadMeOutputOptions& options,
                                std::optional<std::size_t> groupWidth)
{
    PlacedReadMe generated{generateFileTreeLine(project, index, treeNameWidth(options.encoding), groupWidth), {}};
    generated.generatedBytes = generated.bytes.size();
    if (writtenAsGenerated(options))
        return generated;
    return rewritten(generated, options, false);
}

std::size_t treeLineGroupWidth(const Project& project, FileTree::Index index, const ReadMeOutputOptions& options)
{
    return groupWidthOf(project.files, index, treeNameWidth(options.encoding));
}

ReadMeFileStream textReadMeStream(const Project& project, ClosingBlockUrl closingBlockUrl,
                                  const ReadMeOutputOptions& options)
{
    return {[&project, closingBlockUrl, style = readMeStyle(options),
             nameWidth = treeNameWidth(options.encoding)](const ByteWrite& write) {
                streamReadMe(project, closingBlockUrl, write, style, kMaxReadMeBytes, nameWidth);
            },
            rewriting(options)};
}

} // namespace pandolin

/*
 * Cuts a text's bytes into blocks of whole lines and keeps running totals of bytes and lines, so
 * that a line number or a byte offset finds its block by binary search. A block either holds its
 * bytes or asks a MadeLines for them. Construction and replacement both end in appendBlock(),
 * which extends the totals together. Blocks are const once appended, which lets replaced() share
 * the untouched ones between texts.
 */
#include "ui/LineIndexedText.h"

#include "encoding/ShiftJis.h"
#include "ui/ReadMeText.h"
#include "ui/ShiftJisEdits.h"

#include <QStringDecoder>

#include <algorithm>
#include <cassert>
#include <string_view>

namespace pandolin {
namespace {

// Small enough that replacing a place copies little, large enough that the
// blocks of a ReadMe of a million lines stay a few thousand.
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutLineEnd(std::string_view line)
{
    if (!line.ends_with('\n'))
        return line;
    line.remove_suffix(1);
    // Takes every CR before the line feed, so "a\r\r\n" gives "a"; a line without a line feed has
    // returned above and keeps its CRs.
    while (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// The start of a line too long to draw, cut before a character in UTF-8.
std::string_view shownPart(std::string_view line, ReadMeEncoding encoding)
{
    if (line.size() <= kLongestShownLine)
        return line;
    std::size_t cut = kLongestShownLine;
    // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them puts the cut at the
    // start of a character. The line is longer than cut here, so line[cut] exists.
    while (encoding == ReadMeEncoding::Utf8 && cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
        --cut;
    return line.substr(0, cut);
}

} // namespace

LineIndexedText::LineIndexedText() = default;

LineIndexedText::LineIndexedText(std::string_view bytes, ReadMeEncoding encoding, const std::vector<MadeRun>& runs,
                                 std::shared_ptr<const MadeLines> lines)
    : m_encoding(encoding)
{
    if (encoding == ReadMeEncoding::Utf8 && bytes.starts_with(kUtf8ByteOrderMark))
        m_markBytes = kUtf8ByteOrderMark.size();
    std::size_t done = 0;
    // Bytes between the runs are copied into blocks, those inside a run are not. With one run
    // [100, 200) in 300 bytes, the blocks cover 0 to 100, then the made lines, then 200 to 300.
    for (const MadeRun& run : runs) {
        appendBlocks(bytes.substr(done, run.begin - done));
        auto block = std::make_shared<Block>();
        block->made = lines;
        block->madeBytes = run.end - run.begin;
        block->madeFirst = run.first;
        block->madeCount = run.count;
        block->widestLine = run.widest;
        appendBlock(std::move(block));
        done = run.end;
    }
    appendBlocks(bytes.substr(done));
}

std::string_view LineIndexedText::Block::line(std::size_t index, std::string& room) const
{
    if (made) {
        // The returned view points into room, so the caller must keep room alive and unchanged
        // while it uses the line.
        room = made->line(madeFirst + index);
        return room;
    }
    const std::size_t start = lineStarts[index];
    const std::size_t end = index + 1 < lineStarts.size() ? lineStarts[index + 1] : bytes.size();
    return std::string_view(bytes).substr(start, end - start);
}

LineIndexedText LineIndexedText::ofText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return LineIndexedText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                           ReadMeEncoding::Utf8);
}

// Every block but the last ends in a line feed, so that no line spans two.
void LineIndexedText::appendBlocks(std::string_view bytes)
{
    while (!bytes.empty()) {
        // The search starts at the last byte of a full block: a line feed at index 65535 gives
        // exactly 65536 bytes, a later one a larger block, so a very long line is never split.
        const std::size_t lineFeed = bytes.find('\n', std::min(kBlockBytes, bytes.size()) - 1);
        const std::size_t size = lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1;
        auto block = std::make_shared<Block>();
        block->bytes.assign(bytes.substr(0, size));
        block->lineStarts.push_back(0);
        for (std::size_t at = block->bytes.find('\n'); at != std::string::npos; at = block->bytes.find('\n', at + 1)) {
            block->widestLine = std::max<std::size_t>(block->widestLine, at - block->lineStarts.back());
            // A line feed that ends the block starts no further line: "a\nb\n" has the starts 0
            // and 2.
            if (at + 1 < size)
                block->lineStarts.push_back(static_cast<std::uint32_t>(at + 1));
        }
        if (!block->bytes.ends_with('\n'))
            block->widestLine = std::max<std::size_t>(block->widestLine, size - block->lineStarts.back());
        appendBlock(std::move(block));
        bytes.remove_prefix(size);
    }
}

void LineIndexedText::appendBlock(std::shared_ptr<const Block> block)
{
    // Both totals begin with 0 and grow by one entry per block, so entry i is where block i starts
    // and the last entry is the total.
    m_blockStarts.push_back(m_blockStarts.back() + block->size());
    m_blockLines.push_back(m_blockLines.back() + static_cast<qsizetype>(block->lineCount()));
    m_widestLine = std::max(m_widestLine, block->widestLine);
    m_blocks.push_back(std::move(block));
}

qsizetype LineIndexedText::lineCount() const
{
    // An empty text has no blocks but still counts as one empty line.
    return std::max<qsizetype>(1, m_blockLines.back());
}

QString LineIndexedText::line(qsizetype number) const
{
    if (m_blocks.empty())
        return {};
    const auto found = std::upper_bound(m_blockLines.begin(), m_blockLines.end(), number);
    const auto blockIndex = static_cast<std::size_t>(found - m_blockLines.begin()) - 1;
    const auto lineInBlock = static_cast<std::size_t>(number - m_blockLines[blockIndex]);
    std::string room;
    std::string_view line = withoutLineEnd(m_blocks[blockIndex]->line(lineInBlock, room));
    if (number == 0)
        line.remove_prefix(m_markBytes);
    line = shownPart(line, m_encoding);
    if (m_encoding == ReadMeEncoding::ShiftJis)
        return fromShiftJis(line).text;
    // A U+FEFF that starts a later line is a character of it, as in the
    // whole text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
}

QString LineIndexedText::text() const
{
    return readMeText(bytes(), m_encoding);
}

qsizetype LineIndexedText::widestColumns() const
{
    // Measured in bytes, and capped because line() shows no more than that of a longer line.
    return static_cast<qsizetype>(std::min(m_widestLine, kLongestShownLine));
}

std::string LineIndexedText::bytes() const
{
    std::string all;
    all.reserve(byteCount());
    for (const auto& block : m_blocks) {
        if (!block->made) {
            all += block->bytes;
            continue;
        }
        for (std::size_t line = 0; line < block->madeCount; ++line)
            all += block->made->line(block->madeFirst + line);
    }
    return all;
}

bool LineIndexedText::isMade(std::size_t offset) const
{
    return !m_blocks.empty() && offset < byteCount() && m_blocks[blockAt(offset)]->made;
}

std::size_t LineIndexedText::blockAt(std::size_t offset) const
{
    // An offset on a boundary belongs to the block that starts there; the end of the text is
    // clamped to the last block. At least one block must exist, or size() - 1 would wrap.
    const auto found = std::upper_bound(m_blockStarts.begin(), m_blockStarts.end(), offset);
    return std::min(static_cast<std::size_t>(found - m_blockStarts.begin()) - 1, m_blocks.size() - 1);
}

void LineIndexedText::appendBytes(std::string& out, std::size_t from, std::size_t to) const
{
    // Walks on from block to block until to is reached; it can copy held bytes only, hence the
    // assert.
    for (std::size_t index = blockAt(from); from < to; ++index) {
        const std::size_t start = m_blockStarts[index];
        const std::size_t end = std::min(to, m_blockStarts[index + 1]);
        assert(!m_blocks[index]->made);
        out.append(m_blocks[index]->bytes, from - start, end - from);
        from = end;
    }
}

// The blocks each run of replacements lies in are made anew from what is
// left of them and the replacements; the others are shared.
LineIndexedText LineIndexedText::replaced(const std::vector<ByteReplacement>& replacements,
                                          std::shared_ptr<const MadeLines> lines) const
{
    if (replacements.empty())
        return *this;
    if (m_blocks.empty()) {
        std::string all = bytes();
        // From the back, so that a replacement does not shift the offsets of those still to be
        // made.
        for (auto it = replacements.rbegin(); it != replacements.rend(); ++it)
            all.replace(it->begin, it->end - it->begin, it->bytes);
        return LineIndexedText(all, m_encoding);
    }
    LineIndexedText result;
    result.m_encoding = m_encoding;
    result.m_markBytes = m_markBytes;
    std::size_t block = 0;
    auto next = replacements.begin();
    while (next != replacements.end()) {
        const std::size_t first = blockAt(next->begin);
        for (; block < first; ++block)
            result.appendBlock(m_blocks[block]);
        if (m_blocks[first]->made) {
            // The copy takes the new lines object and keeps its line count, as one line replaces
            // one. Only sizes are adjusted: in a block of 100 bytes, 14 bytes for 10 give 104. The
            // new bytes themselves are not stored, so lines must return them.
            auto made = std::make_shared<Block>(*m_blocks[first]);
            made->made = lines;
            for (; next != replacements.end() && next->begin < m_blockStarts[first + 1]; ++next) {
                made->madeBytes += next->bytes.size();
                made->madeBytes -= next->end - next->begin;
                made->widestLine = std::max(made->widestLine, next->bytes.size());
            }
            result.appendBlock(std::move(made));
            block = first + 1;
            continue;
        }
        std::size_t last = first;
        std::string made;
        std::size_t done = m_blockStarts[first];
        // The run grows while the next replacement begins in a block already taken in. After the
        // last block the limit is one higher, so that an insertion at the very end, at 100 in a
        // text of 100 bytes, is still accepted.
        for (; next != replacements.end() && next->begin < m_blockStarts[last + 1] + (last + 1 == m_blocks.size());
             ++next) {
            assert(next->begin >= done && next->end >= next->begin);
            // The end is exclusive, so the last replaced byte decides; a replacement that stops at
            // a block boundary does not draw in the next block.
            last = std::max(last, blockAt(next->end == 0 ? 0 : next->end - 1));
            appendBytes(made, done, next->begin);
            made += next->bytes;
            done = next->end;
        }
        appendBytes(made, done, m_blockStarts[last + 1]);
        // Splitting the joined bytes again restores the block size and line starts; if nothing is
        // left, no block is added.
        result.appendBlocks(made);
        block = last + 1;
    }
    for (; block < m_blocks.size(); ++block)
        result.appendBlock(m_blocks[block]);
    return result;
}

} // namespace pandolin

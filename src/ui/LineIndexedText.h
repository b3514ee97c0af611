#pragma once

#include "readmeformats/ReadMeOutputOptions.h"
#include "readmeformats/TextReadMeRevision.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// Lines that a text makes when they are asked for rather than holds: each
// line's bytes with its line end. Read on any thread.
class MadeLines {
public:
    virtual ~MadeLines() = default;
    virtual std::string line(std::size_t index) const = 0;
};

// Bytes [begin, end) of a text, which start a line, as count made lines
// from line first on, each exactly one line, none wider than widest bytes.
struct MadeRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t widest = 0;
};

// A ReadMe's bytes, split into lines once where they are made, so that a view
// can reach any line at once however long the text is. A line is read as
// text only when it is asked for: the bytes are all that is held. They lie
// in blocks of whole lines, which copies share, so that a copy with a few
// places replaced costs the blocks those lie in.
class LineIndexedText {
public:
    LineIndexedText();
    // The bytes of a file in the encoding, with any byte-order mark; the
    // runs, in the order of their bytes, are not held but made by lines.
    LineIndexedText(std::string_view bytes, ReadMeEncoding encoding, const std::vector<MadeRun>& runs = {},
                    std::shared_ptr<const MadeLines> lines = {});
    // A text to show that is no ReadMe.
    static LineIndexedText ofText(const QString& text);

    qsizetype lineCount() const;
    // The line as text, without its line end (and the CRs before it) and
    // without the file's byte-order mark; of a line past kLongestShownLine
    // bytes, which Qt cannot draw, the start.
    QString line(qsizetype number) const;
    // The whole text, each line end a single LF.
    QString text() const;
    // At least as many columns as the widest line shown takes.
    qsizetype widestColumns() const;

    std::size_t byteCount() const { return m_blockStarts.back(); }
    std::string bytes() const;

    // The text with the replacements made, which are in the order of their
    // bytes, each starting a line and ending one or the text; the blocks
    // they do not touch are shared with this text. A replacement among made
    // lines is one whole line for one, which lines makes from then on.
    LineIndexedText replaced(const std::vector<ByteReplacement>& replacements,
                             std::shared_ptr<const MadeLines> lines = {}) const;
    // Whether the bytes at offset are made lines.
    bool isMade(std::size_t offset) const;

private:
    // Bytes of whole lines, or made lines.
    struct Block {
        std::string bytes;
        std::vector<std::uint32_t> lineStarts; // in the block; the first is 0
        std::size_t widestLine = 0;
        std::shared_ptr<const MadeLines> made;
        std::size_t madeBytes = 0;
        std::size_t madeFirst = 0;
        std::size_t madeCount = 0;

        std::size_t size() const { return made ? madeBytes : bytes.size(); }
        std::size_t lineCount() const { return made ? madeCount : lineStarts.size(); }
        std::string_view line(std::size_t index, std::string& room) const;
    };

    void appendBlocks(std::string_view bytes);
    void appendBlock(std::shared_ptr<const Block> block);
    void appendBytes(std::string& out, std::size_t from, std::size_t to) const;
    std::size_t blockAt(std::size_t offset) const;

    ReadMeEncoding m_encoding = ReadMeEncoding::Utf8;
    std::size_t m_markBytes = 0;
    std::vector<std::shared_ptr<const Block>> m_blocks;
    std::vector<std::size_t> m_blockStarts{0}; // one more than the blocks: the end
    std::vector<qsizetype> m_blockLines{0};    // the first line of each block, then the line count
    std::size_t m_widestLine = 0;
};

} // namespace pandolin

#include "readme/ReadMeGenerator.h"

#include "model/JoinedList.h"
#include "model/SchemeOnlyAddress.h"
#include "readme/FileTreeListing.h"
#include "readme/ReadMeBuffer.h"

#include <algorithm>

namespace pandolin {
namespace {

constexpr std::string_view kRuleUnit = "_/";
// The two characters of the unit repeated 40 times make a rule 80 characters wide.
constexpr std::uint64_t kRuleRepeat = 40;
constexpr std::string_view kHistoryGap = "  ";
constexpr std::string_view kLineBreaks = "\r\n";

// A line of a value without the CRs that stood before its line feed.
std::string_view withoutEndingCrs(std::string_view line)
{
    // Every trailing CR goes, not just one: "ab\r\r" becomes "ab" and a line of CRs alone becomes
    // empty. A CR in the middle of the line stays.
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Generous, so that the buffer never grows: room it does not use costs no
// memory until written.
std::size_t estimatedSize(const Project& project)
{
    // With 100 files whose text takes 1000 bytes this gives 2000 + 3200 + 65536 = 70736 bytes.
    constexpr std::size_t kPerItem = 32;
    constexpr std::size_t kRest = std::size_t{1} << 16;
    return 2 * project.files.textBytes() + kPerItem * project.files.size() + kRest;
}

class Generator {
public:
    Generator(const Project& project, const ReadMeStyle& style, std::size_t sizeLimit, const NameWidth& nameWidth,
              ReadMeSink sink = {}, ReadMePlaces* places = nullptr)
        : m_project(project), m_style(style), m_nameWidth(nameWidth), m_out(sizeLimit, std::move(sink)),
          m_places(places)
    {
    }

    void writeReadMe(std::optional<std::string_view> downloadUrl);
    void writeItem(int item);
    void writeFileTreeLineOf(FileTree::Index index, std::optional<std::size_t> groupWidth);
    std::string take() { return m_out.take(); }
    void flush() { m_out.flush(); }

private:
    void writeEntry(int code);
    bool isLeftOut(int code) const;
    void writeClosingBlock(std::string_view downloadUrl);
    void writeItemText(int item);
    void writeHeadingBlock(int item);
    void writeSingleLine(std::string_view value);
    void writeMultiLine(std::string_view value, std::uint32_t indent);
    void writeHistory(std::uint32_t indent);
    void writeFileComposition(std::uint32_t indent);

    const Layout& layout() const { return m_project.layout; }

    const Project& m_project;
    const ReadMeStyle& m_style;
    const NameWidth& m_nameWidth;
    ReadMeBuffer m_out;
    // Where the items are written, when asked; the item being written last.
    ReadMePlaces* m_places;
    // Points into the last element of m_places while writeItem runs and is null otherwise. Adding
    // another place could move that element, so the pointer must not be kept beyond its item.
    std::vector<ReadMeSpan>* m_parts = nullptr;
};

// Line-end entries between two entries that write something: the run the
// layout puts there, the longest where left-out items stood among them, so
// that what only separated those items goes with them.
class LineEndRuns {
public:
    void lineEnd() { m_longest = std::max(m_longest, ++m_current); }
    void leftOut() { m_current = 0; }
    // The line ends to write before the next entry that writes something.
    std::uint32_t take()
    {
        const std::uint32_t runs = m_longest;
        m_current = m_longest = 0;
        return runs;
    }

private:
    std::uint32_t m_current = 0;
    std::uint32_t m_longest = 0;
};

void Generator::writeEntry(int code)
{
    switch (code) {
    case kCodeLineEnd:
        m_out.lineEnd();
        break;
    case kCodeLine1:
        m_out.repeat(layout().line1, layout().line1Count);
        m_out.lineEnd();
        break;
    case kCodeLine2:
        m_out.repeat(layout().line2, layout().line2Count);
        m_out.lineEnd();
        break;
    default:
        // A code that is neither a line nor a layout item writes nothing and does not stop the
        // ReadMe.
        if (isLayoutItem(code))
            writeItem(code);
        break;
    }
}

// The item's itemLines decides where its text begins: 0 leaves the heading's line open so that the
// text follows on it, 1 puts the text on the next line, 2 leaves a blank line between.
void Generator::writeHeadingBlock(int item)
{
    m_out.text(layout().bracketLeft);
    m_out.text(layoutItemHeading(m_project, item));
    m_out.text(layout().bracketRight);
    m_out.lineEnds(layout().itemLines[static_cast<std::size_t>(item)]);
}

void Generator::writeItem(int item)
{
    if (m_places == nullptr) {
        writeItemText(item);
        return;
    }
    // Offsets are taken before and after the text, so the span covers the heading block as well as
    // the value.
    const std::size_t begin = m_out.position();
    ReadMeItemPlace& place = m_places->emplace_back();
    place.item = item;
    // The history and file tree writers add their parts through this pointer, without knowing
    // which item they belong to.
    m_parts = &place.parts;
    writeItemText(item);
    // Cleared before the place may be removed below, which would leave the pointer dangling.
    m_parts = nullptr;
    // An item left out because it is empty has no place.
    if (m_out.position() == begin && place.parts.empty())
        m_places->pop_back();
    else
        place.span = byteSpan(begin, m_out.position());
}

bool Generator::isLeftOut(int code) const
{
    return isLayoutItem(code) && !m_style.compatible && m_style.leaveOutEmptyItems &&
           layoutItemHasNothingToShow(m_project, code);
}

// Clean, an item with nothing to show writes its heading block alone;
// compatible, every item writes its text as the original program does.
void Generator::writeItemText(int item)
{
    writeHeadingBlock(item);
    const auto index = static_cast<std::size_t>(item);
    if (!m_style.compatible && layoutItemIsEmpty(m_project, item)) {
        // Whatever comes next starts on a line of its own.
        if (layout().itemLines[index] == 0)
            m_out.lineEnd();
        return;
    }
    const std::uint32_t indent = layout().itemIndent[index];
    switch (layoutItemKind(item)) {
    case ItemKind::SingleLine:
        m_out.spaces(indent);
        writeSingleLine(layoutItemText(m_project, item));
        break;
    case ItemKind::Copyright:
        // Compatible, the first line carries the indent twice.
        if (m_style.compatible)
            m_out.spaces(indent);
        writeMultiLine(layoutItemText(m_project, item), indent);
        break;
    case ItemKind::MultiLine:
        writeMultiLine(layoutItemText(m_project, item), indent);
        break;
    case ItemKind::History:
        writeHistory(indent);
        break;
    case ItemKind::FileComposition:
        writeFileComposition(indent);
        break;
    }
}

// A line break inside a single-line value (possible only in a hand-made
// file) becomes one line end; compatible, the value is written as it stands.
void Generator::writeSingleLine(std::string_view value)
{
    if (m_style.compatible) {
        m_out.text(value);
        m_out.lineEnd();
        return;
    }
    for (auto lineFeed = value.find('\n'); lineFeed != std::string_view::npos; lineFeed = value.find('\n')) {
        m_out.text(withoutEndingCrs(value.substr(0, lineFeed)));
        m_out.lineEnd();
        value.remove_prefix(lineFeed + 1);
    }
    m_out.text(value);
    m_out.lineEnd();
}

// Empty pieces are dropped. Compatible, each line keeps the CR that stood
// before its line feed and a blank line is a piece of one CR after the
// indent; otherwise a line ends in one line end and a blank line is empty.
void Generator::writeMultiLine(std::string_view value, std::uint32_t indent)
{
    for (const auto& piece : splitList(value)) {
        const std::string_view line = m_style.compatible ? std::string_view(piece) : withoutEndingCrs(piece);
        // For a piece of one CR and an indent of 2, the clean style writes just a line end, while
        // compatible writes two spaces, the CR and the line end.
        if (!line.empty() || m_style.compatible)
            m_out.spaces(indent);
        m_out.text(line);
        m_out.lineEnd();
    }
}

// A row is its date, two spaces and its version on one line, then its text, then a line end that
// sets it apart from the next row. The row's part includes that last line end.
void Generator::writeHistory(std::uint32_t indent)
{
    for (const auto& row : m_project.history) {
        const std::size_t begin = m_out.position();
        m_out.spaces(indent);
        m_out.text(row.date);
        m_out.text(kHistoryGap);
        m_out.text(row.version);
        m_out.lineEnd();
        writeMultiLine(row.text, indent);
        m_out.lineEnd();
        // One part is added per row, even for a row without text, so that a part's index is also
        // the row's index; spansOf relies on this.
        if (m_parts != nullptr)
            m_parts->push_back(byteSpan(begin, m_out.position()));
    }
}

// Every line of the tree starts with the indent: a hand-made indent too large
// for the ReadMe is refused before the prefix is built.
void Generator::writeFileComposition(std::uint32_t indent)
{
    // Only the compatible style can come here without files, since writeItemText returns earlier
    // for an empty item.
    if (m_project.files.empty())
        return;
    m_out.requireRoom(indent);
    writeFileTree(m_out, m_project.files, std::string(indent, ' '), m_nameWidth, m_parts);
}

void Generator::writeFileTreeLineOf(FileTree::Index index, std::optional<std::size_t> groupWidth)
{
    const std::uint32_t indent = layout().itemIndent[static_cast<std::size_t>(kItemFileComposition)];
    m_out.requireRoom(indent);
    writeFileTreeLine(m_out, m_project.files, index, std::string(indent, ' '), m_nameWidth,
                      groupWidth.value_or(groupWidthOf(m_project.files, index, m_nameWidth)));
}

void Generator::writeClosingBlock(std::string_view downloadUrl)
{
    // If the last entry ended its line, this makes a blank line before the rule.
    m_out.lineEnd();
    m_out.repeat(kRuleUnit, kRuleRepeat);
    m_out.lineEnd();
    m_out.text(kCreditLine);
    m_out.lineEnd();
    if (!downloadUrl.empty()) {
        m_out.text(kDownloadLead);
        m_out.text(downloadUrl);
        m_out.lineEnd();
    }
    m_out.lineEnd();
    m_out.repeat(kRuleUnit, kRuleRepeat);
    m_out.lineEnd();
}

void Generator::writeReadMe(std::optional<std::string_view> downloadUrl)
{
    m_out.reserve(estimatedSize(m_project));
    LineEndRuns lineEnds;
    for (const auto& entry : m_project.sequence.codes()) {
        const auto code = parseSequenceCode(entry);
        if (!code || !isKnownSequenceCode(*code))
            continue;
        if (*code == kCodeLineEnd) {
            lineEnds.lineEnd();
        } else if (isLeftOut(*code)) {
            lineEnds.leftOut();
        } else {
            m_out.lineEnds(lineEnds.take());
            writeEntry(*code);
        }
    }
    m_out.lineEnds(lineEnds.take());
    if (downloadUrl)
        writeClosingBlock(*downloadUrl);
}

} // namespace

bool layoutItemIsEmpty(const Project& project, int item)
{
    switch (layoutItemKind(item)) {
    case ItemKind::History:
        return project.history.empty();
    case ItemKind::FileComposition:
        return project.files.empty();
    default:
        // "\r\n\r\n" and a value of no length are empty, but a single space counts as text.
        return layoutItemText(project, item).find_first_not_of(kLineBreaks) == std::string_view::npos;
    }
}

bool layoutItemHasNothingToShow(const Project& project, int item)
{
    return layoutItemIsEmpty(project, item) || (item == kItemUrl && isSchemeOnlyAddress(layoutItemText(project, item)));
}

std::string generateReadMe(const Project& project, std::optional<std::string_view> downloadUrl,
                           const ReadMeStyle& style, std::size_t sizeLimit, const NameWidth& nameWidth)
{
    Generator generator(project, style, sizeLimit, nameWidth);
    generator.writeReadMe(downloadUrl);
    return generator.take();
}

PlacedReadMe generatePlacedReadMe(const Project& project, std::optional<std::string_view> downloadUrl,
                                  const ReadMeStyle& style, std::size_t sizeLimit, const NameWidth& nameWidth)
{
    PlacedReadMe placed;
    Generator generator(project, style, sizeLimit, nameWidth, {}, &placed.places);
    generator.writeReadMe(downloadUrl);
    placed.bytes = generator.take();
    placed.generatedBytes = placed.bytes.size();
    placeLines(placed.bytes, placed.places);
    return placed;
}

PlacedReadMe generatePlacedItem(const Project& project, int item, const ReadMeStyle& style, const NameWidth& nameWidth)
{
    PlacedReadMe placed;
    Generator generator(project, style, kMaxReadMeBytes, nameWidth, {}, &placed.places);
    generator.writeItem(item);
    placed.bytes = generator.take();
    placed.generatedBytes = placed.bytes.size();
    placeLines(placed.bytes, placed.places);
    return placed;
}

std::string generateFileTreeLine(const Project& project, FileTree::Index index, const NameWidth& nameWidth,
                                 std::optional<std::size_t> groupWidth)
{
    Generator generator(project, {}, kMaxReadMeBytes, nameWidth);
    generator.writeFileTreeLineOf(index, groupWidth);
    return generator.take();
}

void streamReadMe(const Project& project, std::optional<std::string_view> downloadUrl, const ReadMeSink& sink,
                  const ReadMeStyle& style, std::size_t sizeLimit, const NameWidth& nameWidth)
{
    Generator generator(project, style, sizeLimit, nameWidth, sink);
    generator.writeReadMe(downloadUrl);
    // Hands over what the buffer still holds, such as a last line without a line feed.
    generator.flush();
}

} // namespace pandolin

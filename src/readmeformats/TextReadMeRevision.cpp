/*
 * Turns an edit into byte replacements for a ReadMe already written, so that the whole need not be
 * made again. Each changed item or tree line is rendered twice, from the project before and from
 * the one after, and the old rendering must have the size of the place it is to replace. The two
 * entry points rule out edits that change the shape, gather the changed pieces and hand them to
 * revised, which walks the old places in order while Revision carries the shift each replacement
 * causes. An empty optional at any step means that the caller has to make the ReadMe whole.
 */
#include "readmeformats/TextReadMeRevision.h"

#include "model/LayoutItems.h"
#include "readmeformats/MarkdownReadMe.h"
#include "readmeformats/ReadMeOutputOptions.h"
#include "readmeformats/TextReadMe.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>

namespace pandolin {
namespace {

// Past this many changed file comments, making the ReadMe whole is as quick.
constexpr std::size_t kMostTreeLines = 64;

// Compares what the two projects hold for the item, its heading first and then its content,
// without rendering either.
bool itemChanged(const Project& before, const Project& after, int item)
{
    if (layoutItemHeading(before, item) != layoutItemHeading(after, item))
        return true;
    switch (layoutItemKind(item)) {
    case ItemKind::History:
        return before.history != after.history;
    case ItemKind::FileComposition:
        return false; // its lines are compared one by one
    default:
        return layoutItemText(before, item) != layoutItemText(after, item);
    }
}

// The items whose file comment alone changed; none when anything else of the
// tree did, or too many comments.
std::optional<std::vector<FileTree::Index>> changedComments(const FileTree& before, const FileTree& after)
{
    std::vector<FileTree::Index> changed;
    // An empty list says that no comment changed and the revision can go on; nullopt says that it
    // has to be given up.
    if (before.sharesItemsWith(after))
        return changed;
    if (before.size() != after.size())
        return std::nullopt;
    for (FileTree::Index index = 0; index < static_cast<FileTree::Index>(after.size()); ++index) {
        const FileTreeItem was = before[index];
        const FileTreeItem is = after[index];
        // The dots of a line are placed by the width of its whole sibling group, so a changed name
        // could move lines other than its own.
        if (was.text != is.text || was.parent != is.parent || was.nextSibling != is.nextSibling ||
            was.level != is.level)
            return std::nullopt;
        if (was.comment != is.comment) {
            // Checked before adding, so 64 changed comments still pass and the 65th gives up.
            if (changed.size() == kMostTreeLines)
                return std::nullopt;
            changed.push_back(index);
        }
    }
    return changed;
}

std::size_t lineFeeds(const std::string& bytes)
{
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// A piece as it was and as it is: the same size as the place it had, ending
// a line as every place does outside the compatible bytes.
struct Piece {
    PlacedReadMe was;
    PlacedReadMe is;

    // Only the length of the old rendering is compared, not its bytes. The new one must end in a
    // line feed so that whatever follows still starts on a line of its own and the line counts
    // hold; an empty one is refused.
    bool fits(const ReadMeSpan& place) const
    {
        return was.bytes.size() == place.end - place.begin && !is.bytes.empty() && is.bytes.back() == '\n';
    }
};

// Offsets and lines after the replacements so far.
struct Shift {
    std::ptrdiff_t bytes = 0;
    std::ptrdiff_t lines = 0;

    // Starts and ends move separately because a replacement inside a span moves its end but not
    // its start. The sums are signed, as a shorter piece makes the shift negative.
    void moveStart(ReadMeSpan& span) const
    {
        span.begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span.begin) + bytes);
        span.firstLine = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span.firstLine) + lines);
    }
    void moveEnd(ReadMeSpan& span) const
    {
        span.end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span.end) + bytes);
        span.endLine = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span.endLine) + lines);
    }
};

// Where a piece made alone lies once put at the start of old.
ReadMeSpan placedAt(ReadMeSpan span, const ReadMeSpan& old)
{
    span.begin += old.begin;
    span.end += old.begin;
    span.firstLine += old.firstLine;
    span.endLine += old.firstLine;
    return span;
}

// Builds the result place by place. The places have to be handed over in the order of their bytes,
// as m_shift holds only what the replacements before the current place have done.
class Revision {
public:
    explicit Revision(std::size_t generatedBytes) { m_result.generatedBytes = generatedBytes; }

    // The place of an item, re-made whole.
    void replaceItem(const ReadMeItemPlace& old, const Piece& piece)
    {
        ReadMeSpan start = old.span;
        m_shift.moveStart(start);
        const ReadMeItemPlace& made = piece.is.places.front();
        ReadMeItemPlace& place =
            m_result.places.emplace_back(ReadMeItemPlace{old.item, placedAt(made.span, start), {}});
        for (const ReadMeSpan& part : made.parts)
            place.parts.push_back(placedAt(part, start));
        // Last, because it changes the shift, which must not yet count this piece when its own
        // start is moved. The span passed is the unmoved one, as replacements are given in offsets
        // of the old file.
        replace(old.span, piece);
    }

    // A place kept, some of its parts re-made.
    void keepItem(const ReadMeItemPlace& old, const std::map<std::size_t, const Piece*>& parts)
    {
        ReadMeItemPlace& place = m_result.places.emplace_back(old);
        m_shift.moveStart(place.span);
        for (std::size_t index = 0; index < place.parts.size(); ++index) {
            ReadMeSpan& part = place.parts[index];
            const auto remade = parts.find(index);
            if (remade == parts.end()) {
                m_shift.moveStart(part);
                m_shift.moveEnd(part);
                continue;
            }
            // Copied before the part is moved, since replace needs the offsets of the old file.
            const ReadMeSpan old = part;
            m_shift.moveStart(part);
            // The new end follows from the new piece's size and not from the shift, which does not
            // include this piece until replace has run.
            part.end = part.begin + remade->second->is.bytes.size();
            part.endLine = part.firstLine + lineFeeds(remade->second->is.bytes);
            replace(old, *remade->second);
        }
        // Moved after all parts, so the end takes in their growth: a place at 10 to 50 with one
        // part grown by 5 bytes becomes 10 to 55.
        m_shift.moveEnd(place.span);
    }

    TextReadMeRevision take() { return std::move(m_result); }

private:
    void replace(const ReadMeSpan& old, const Piece& piece)
    {
        m_result.replacements.push_back({old.begin, old.end, piece.is.bytes});
        // Bytes 20 to 30 replaced by 14 bytes add 4 to the shift, and everything after them moves
        // by that much.
        m_shift.bytes +=
            static_cast<std::ptrdiff_t>(piece.is.bytes.size()) - static_cast<std::ptrdiff_t>(old.end - old.begin);
        m_shift.lines += static_cast<std::ptrdiff_t>(lineFeeds(piece.is.bytes)) -
                         static_cast<std::ptrdiff_t>(old.endLine - old.firstLine);
        // Counts the generator's bytes, which differ from the written ones once the text is
        // rewritten as UTF-8 or with other line ends. Both renderings carry that count, so their
        // difference keeps the total right.
        m_result.generatedBytes += piece.is.generatedBytes;
        m_result.generatedBytes -= piece.was.generatedBytes;
    }

    TextReadMeRevision m_result;
    Shift m_shift;
};

// How a format makes the pieces a revision puts in.
struct PieceWriter {
    std::function<PlacedReadMe(const Project&, int)> item;
    std::function<PlacedReadMe(const Project&, FileTree::Index)> treeLine;
};

// The edit's changes where both ReadMes have the same layout and tree, each
// changed item and file comment re-made by the format's writer; none where
// that cannot be exact.
std::optional<TextReadMeRevision> revised(const Project& before, const ReadMePlaces& places, std::size_t generatedBytes,
                                          const Project& after, const std::map<int, Piece>& items,
                                          const std::vector<FileTree::Index>& comments, const PieceWriter& write)
{
    // A tree item's index is also the index of its line among the parts of the file composition's
    // place. lineParts points into this map, which must outlive it and stay unchanged.
    std::map<std::size_t, Piece> lines;
    for (const FileTree::Index index : comments)
        lines.emplace(static_cast<std::size_t>(index),
                      Piece{write.treeLine(before, index), write.treeLine(after, index)});
    std::map<std::size_t, const Piece*> lineParts;
    for (const auto& [index, piece] : lines)
        lineParts.emplace(index, &piece);

    Revision revision(generatedBytes);
    // Goes by the places of the old ReadMe, so a changed item that has no place there adds no
    // replacement.
    for (const ReadMeItemPlace& place : places) {
        const auto item = items.find(place.item);
        if (item != items.end()) {
            // replaceItem takes the first place of the new rendering, so there has to be exactly
            // one.
            if (!item->second.fits(place.span) || item->second.is.places.size() != 1)
                return std::nullopt;
            revision.replaceItem(place, item->second);
        } else if (place.item == kItemFileComposition && !lines.empty()) {
            // Every line is checked before keepItem runs, as that has no way to report a piece
            // that does not fit.
            for (const auto& [index, piece] : lines) {
                if (index >= place.parts.size() || !piece.fits(place.parts[index]))
                    return std::nullopt;
            }
            revision.keepItem(place, lineParts);
        } else {
            revision.keepItem(place, {});
        }
    }
    TextReadMeRevision result = revision.take();
    // Known only after all replacements are summed up. What happens past the limit is left to the
    // making of the whole.
    if (result.generatedBytes > kMaxReadMeBytes)
        return std::nullopt;
    return result;
}

// The heading of the file composition belongs to the shape because only single lines of that item
// are re-made, never its heading.
bool sameShape(const Project& before, const Project& after)
{
    return before.layout == after.layout && before.sequence == after.sequence &&
           layoutItemHeading(before, kItemFileComposition) == layoutItemHeading(after, kItemFileComposition);
}

} // namespace

std::optional<TextReadMeRevision> revisedTextReadMe(const Project& before, const ReadMePlaces& places,
                                                    std::size_t generatedBytes, const Project& after,
                                                    const ReadMeOutputOptions& options)
{
    if (options.compatible || !sameShape(before, after))
        return std::nullopt;
    const std::optional<std::vector<FileTree::Index>> comments = changedComments(before.files, after.files);
    if (!comments)
        return std::nullopt;

    std::map<int, Piece> items;
    for (int item = 0; item < kLayoutItemCount; ++item) {
        if (!itemChanged(before, after, item))
            continue;
        // An item that appears has no old place to replace, and one that disappears would leave
        // its place without a rendering.
        if (options.leaveOutEmptyItems &&
            layoutItemHasNothingToShow(before, item) != layoutItemHasNothingToShow(after, item))
            return std::nullopt;
        items.emplace(item, Piece{placedTextItem(before, item, options), placedTextItem(after, item, options)});
    }
    const PieceWriter write{
        [&options](const Project& project, int item) { return placedTextItem(project, item, options); },
        [&options](const Project& project, FileTree::Index index) {
            return placedTextTreeLine(project, index, options);
        }};
    return revised(before, places, generatedBytes, after, items, *comments, write);
}

std::optional<TextReadMeRevision> revisedMarkdownReadMe(const Project& before, const ReadMePlaces& places,
                                                        std::size_t generatedBytes, const Project& after)
{
    // The title item is compared as well, since a change of it can alter more than the place of
    // one item.
    if (!sameShape(before, after) || markdownTitleItem(before) != markdownTitleItem(after))
        return std::nullopt;
    const std::optional<std::vector<FileTree::Index>> comments = changedComments(before.files, after.files);
    if (!comments)
        return std::nullopt;
    // The old comment matters as much as the new one: taking backticks away can change the fence
    // just as adding them can.
    for (const FileTree::Index index : *comments) {
        if (bearsOnMarkdownFence(before.files[index].comment) || bearsOnMarkdownFence(after.files[index].comment))
            return std::nullopt;
    }

    // An item that comes or goes changes the blocks around it (a list, a
    // thematic break); one with nothing to show either way writes nothing.
    std::map<int, Piece> items;
    for (int item = 0; item < kLayoutItemCount; ++item) {
        if (!itemChanged(before, after, item))
            continue;
        Piece piece{placedMarkdownItem(before, item), placedMarkdownItem(after, item)};
        if (piece.was.places.size() != piece.is.places.size())
            return std::nullopt;
        // An item without a place on either side is kept out of the map, as revised insists on one
        // place for each piece.
        if (!piece.is.places.empty())
            items.emplace(item, std::move(piece));
    }
    const PieceWriter write{
        placedMarkdownItem, [](const Project& project, FileTree::Index index) {
            PlacedReadMe line{markdownTreeLine(project, index, markdownTreeLineGroupWidth(project, index)), {}};
            // Set by hand because markdownTreeLine gives only text; left at zero, the revision's
            // total would miss the change in length.
            line.generatedBytes = line.bytes.size();
            return line;
        }};
    return revised(before, places, generatedBytes, after, items, *comments, write);
}

} // namespace pandolin

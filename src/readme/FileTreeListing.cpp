#include "readme/FileTreeListing.h"

#include "readme/ReadMeBuffer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pandolin {
namespace {

constexpr std::string_view kBranch = "\x84\xA5";     // ├ : an item with a next sibling
constexpr std::string_view kLastBranch = "\x84\xA4"; // └ : the last item of its group
constexpr std::string_view kPipe = "\x84\xA0";       // │ : below an item with a next sibling
constexpr std::string_view kGap = "  ";              // below the last item of its group
constexpr std::size_t kMinDots = 3;

std::size_t groupWidth(const FileTree& tree, FileTree::Index first, const NameWidth& nameWidth)
{
    std::size_t width = 0;
    for (auto item = first; item != FileTree::kNone; item = tree.nextSibling(item))
        width = std::max(width, nameWidth(tree.text(item)));
    return width;
}

struct Group {
    FileTree::Index next;     // the next item of the group still to be written
    std::size_t width;        // the longest name of the group
    std::size_t prefixLength; // the group's prefix is this long
};

void writeLine(ReadMeBuffer& out, std::string_view prefix, const FileTreeItem& item, std::size_t width,
               const NameWidth& nameWidth)
{
    out.text(prefix);
    out.text(item.nextSibling != FileTree::kNone ? kBranch : kLastBranch);
    out.text(item.text);
    if (!item.comment.empty()) {
        out.repeat(".", width - nameWidth(item.text) + kMinDots);
        out.text(item.comment);
    }
    out.lineEnd();
}

// Every line carries a branch for each level above it, so that the listing
// of a deep tree grows with the square of its depth.
ReadMeTooLarge listingTooLarge(const FileTree& tree, std::size_t limit)
{
    std::int32_t depth = 0;
    for (const FileTreeItem& item : tree.items())
        depth = std::max(depth, item.level);
    return ReadMeTooLarge(limit, TreeListingSize{tree.size(), depth});
}

// Whatever the names' widths, a line holds at least its prefix, branch, name,
// comment (after at least the fewest dots) and line end.
std::uint64_t shortestListingBytes(const FileTree& tree, std::size_t prefixLength)
{
    constexpr std::uint64_t kLineEndBytes = 2;
    std::uint64_t bytes = 0;
    for (const FileTreeItem& item : tree.items()) {
        const auto levelsAbove = static_cast<std::uint64_t>(item.level - 1);
        bytes += prefixLength + levelsAbove * kPipe.size() + kBranch.size() + item.text.size() + kLineEndBytes;
        if (!item.comment.empty())
            bytes += kMinDots + item.comment.size();
    }
    return bytes;
}

void writeGroups(ReadMeBuffer& out, const FileTree& tree, FileTree::Index first, std::string prefix,
                 const NameWidth& nameWidth, std::vector<ReadMeSpan>* lines)
{
    std::vector<Group> groups{{first, groupWidth(tree, first, nameWidth), prefix.size()}};
    while (!groups.empty()) {
        Group& group = groups.back();
        if (group.next == FileTree::kNone) {
            groups.pop_back();
            continue;
        }
        const FileTreeItem& item = tree[group.next];
        const bool hasNext = item.nextSibling != FileTree::kNone;
        prefix.resize(group.prefixLength);
        const std::size_t lineStart = out.position();
        writeLine(out, prefix, item, group.width, nameWidth);
        if (lines != nullptr)
            lines->push_back(byteSpan(lineStart, out.position()));
        group.next = item.nextSibling;
        if (item.firstChild != FileTree::kNone) {
            prefix += hasNext ? kPipe : kGap;
            groups.push_back({item.firstChild, groupWidth(tree, item.firstChild, nameWidth), prefix.size()});
        }
    }
}

// The first item of the index's sibling group.
FileTree::Index firstOfGroup(const FileTree& tree, FileTree::Index index)
{
    const FileTree::Index parent = tree.parent(index);
    return parent == FileTree::kNone ? tree.firstTopLevel() : parent + 1;
}

} // namespace

std::size_t groupWidthOf(const FileTree& tree, FileTree::Index index, const NameWidth& nameWidth)
{
    return groupWidth(tree, firstOfGroup(tree, index), nameWidth);
}

void writeFileTreeLine(ReadMeBuffer& out, const FileTree& tree, FileTree::Index index, std::string prefix,
                       const NameWidth& nameWidth, std::size_t groupWidth)
{
    std::vector<FileTree::Index> above;
    for (FileTree::Index item = tree.parent(index); item != FileTree::kNone; item = tree.parent(item))
        above.push_back(item);
    for (auto item = above.rbegin(); item != above.rend(); ++item)
        prefix += tree.nextSibling(*item) != FileTree::kNone ? kPipe : kGap;
    writeLine(out, prefix, tree[index], groupWidth, nameWidth);
}

// Depth first with an explicit stack of sibling groups, so that the depth of
// the tree never reaches the call stack.
void writeFileTree(ReadMeBuffer& out, const FileTree& tree, std::string prefix, const NameWidth& nameWidth,
                   std::vector<ReadMeSpan>* lines)
{
    if (tree.empty())
        return;
    try {
        out.requireRoom(shortestListingBytes(tree, prefix.size()));
        writeGroups(out, tree, tree.firstTopLevel(), std::move(prefix), nameWidth, lines);
    } catch (const ReadMeTooLarge& error) {
        throw listingTooLarge(tree, error.limit());
    }
}

} // namespace pandolin

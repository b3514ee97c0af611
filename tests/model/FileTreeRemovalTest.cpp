/*
 * Checks how items are cut out of a file tree. The tests build a tree, pass indices to
 * withoutItems or removalRoots, and compare the result as text lines, as a whole tree or link by
 * link. The indices given mean places in the tree before the cut, while the kept items are
 * numbered anew without gaps, so a check on the kept tree has to translate old places to new ones.
 */
#include "model/FileTreeRemoval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pandolin {
namespace {

// /Tool          0
//   a            1
//     a1         2
//     a2         3
//       deep     4
//   b            5
// other          6
//   o1           7
FileTree sample()
{
    // An item's index is its place in the order of appending, so changing this order changes the
    // numbers the tests use.
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool", "top");
    const auto a = tree.appendChild(top, "a", "folder a");
    tree.appendChild(a, "a1", "first");
    const auto a2 = tree.appendChild(a, "a2");
    tree.appendChild(a2, "deep", "deepest");
    tree.appendChild(top, "b", "file b");
    const auto other = tree.appendChild(FileTree::kNone, "other");
    tree.appendChild(other, "o1", "o");
    return tree;
}

std::vector<std::string> linesOf(const FileTree& tree)
{
    // An item becomes level:text=comment, with top items at level 1; a2, which has no comment,
    // reads 3:a2=. Links are not shown.
    std::vector<std::string> lines;
    for (const FileTreeItem& item : tree.items())
        lines.push_back(std::to_string(item.level) + ":" + std::string(item.text) + "=" + std::string(item.comment));
    return lines;
}

TEST(FileTreeRemovalTest, RemovedItemsGoWithEverythingBelowThemAndTheRestKeepTheirPlaces)
{
    const struct {
        const char* what;
        std::vector<FileTree::Index> removed;
        std::vector<std::string> lines;
    } cases[] = {
        {"nothing", {}, linesOf(sample())},
        {"a leaf", {2}, {"1:/Tool=top", "2:a=folder a", "3:a2=", "4:deep=deepest", "2:b=file b", "1:other=", "2:o1=o"}},
        {"a folder", {1}, {"1:/Tool=top", "2:b=file b", "1:other=", "2:o1=o"}},
        {"a folder and an item inside it", {3, 1}, {"1:/Tool=top", "2:b=file b", "1:other=", "2:o1=o"}},
        {"the last item of a group and a top item",
         {5, 6},
         {"1:/Tool=top", "2:a=folder a", "3:a1=first", "3:a2=", "4:deep=deepest"}},
        {"every top item", {0, 6}, {}},
        {"indices out of range", {-1, 8, 1000}, linesOf(sample())},
    };
    // Giving 3 along with 1 changes nothing, as a2 already goes with its folder. The sample ends
    // at 7, so -1, 8 and 1000 are passed over without an error.
    for (const auto& test : cases) {
        const FileTree kept = withoutItems(sample(), test.removed);

        EXPECT_EQ(linesOf(kept), test.lines) << test.what;
    }
}

TEST(FileTreeRemovalTest, TheKeptTreeIsLinkedAsIfBuiltAnew)
{
    // Taking out a1 and b moves a2 from 3 to 2, deep from 4 to 3, other from 6 to 4 and o1 from 7
    // to 5, and the sibling links have to follow.
    const FileTree kept = withoutItems(sample(), {2, 5});

    FileTree expected;
    const auto top = expected.appendChild(FileTree::kNone, "/Tool", "top");
    const auto a = expected.appendChild(top, "a", "folder a");
    expected.appendChild(expected.appendChild(a, "a2"), "deep", "deepest");
    expected.appendChild(expected.appendChild(FileTree::kNone, "other"), "o1", "o");
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(kept[1].nextSibling, FileTree::kNone);
    EXPECT_EQ(kept[0].nextSibling, 4);
}

// Removing items copies none of the texts: the kept tree reads them where
// the original holds them, and the original stays as it was.
TEST(FileTreeRemovalTest, TheKeptTreeSharesTheOriginalsTextsAndLeavesItAsItWas)
{
    const FileTree original = sample();
    const FileTree kept = withoutItems(original, {1});

    ASSERT_EQ(kept.size(), 4U);
    // Comparing addresses tells a shared text from an equal copy. With items 1 to 4 gone, b moves
    // from 5 to 1 and o1 from 7 to 3.
    EXPECT_EQ(kept[1].text.data(), original[5].text.data());
    EXPECT_EQ(kept[3].comment.data(), original[7].comment.data());
    EXPECT_EQ(linesOf(original), linesOf(sample()));
    EXPECT_LE(kept.textBytes(), original.textBytes());
}

TEST(FileTreeRemovalTest, TheRootsOfARemovalAreTheTopmostItemsGivenInOrder)
{
    // A root is a given item with no other given item above it: of 4, 1, 2 and 1 just 1 is left,
    // as 2 and 4 lie below it.
    const struct {
        const char* what;
        std::vector<FileTree::Index> given;
        std::vector<FileTree::Index> roots;
    } cases[] = {
        {"none", {}, {}},
        {"items below one given and repeated", {4, 1, 2, 1}, {1}},
        {"separate groups out of order", {7, 5, 2}, {2, 5, 7}},
        {"out of range", {-1, 8, 3}, {3}},
        {"a top item and all below it", {6, 7, 0, 4}, {0, 6}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(removalRoots(sample(), test.given), test.roots) << test.what;
}

// Items added after a removal link to the kept items as they would to any.
TEST(FileTreeRemovalTest, ItemsAppendedToTheKeptTreeGoBelowItsLastItems)
{
    // With other and o1 gone, b at 5 is the last item below /Tool. The new items land at 6 and 7,
    // and b and /Tool must link to them.
    FileTree kept = withoutItems(sample(), {6});
    const auto added = kept.appendChild(0, "c", "new");
    const auto top = kept.appendChild(FileTree::kNone, "next");

    EXPECT_EQ(kept[added].parent, 0);
    EXPECT_EQ(kept[5].nextSibling, added);
    EXPECT_EQ(kept[added].level, 2);
    EXPECT_EQ(kept[0].nextSibling, top);
}

TEST(FileTreeRemovalTest, AMillionLevelsDeepChainIsCutWithoutRecursion)
{
    FileTree tree;
    FileTree::Index parent = FileTree::kNone;
    for (int i = 0; i < 1'000'000; ++i)
        parent = tree.appendChild(parent, "d");

    // In this chain the level is the index plus one: items 0 to 499,999 stay, and the last of them
    // is at level 500,000.
    const FileTree kept = withoutItems(tree, {500'000});

    EXPECT_EQ(kept.size(), 500'000u);
    EXPECT_EQ(kept[kept.lastItem()].level, 500'000);
}

} // namespace
} // namespace pandolin

#include "model/FileTree.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace pandolin {
namespace {

TEST(FileTreeTest, AppendingLinksParentsChildrenAndSiblingsInPreOrder)
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool");
    const auto a = tree.appendChild(top, "a");
    const auto a1 = tree.appendChild(a, "a1");
    const auto b = tree.appendChild(top, "b");
    const auto second = tree.appendChild(FileTree::kNone, "other");

    EXPECT_EQ(tree[top].firstChild, a);
    EXPECT_EQ(tree[a].nextSibling, b);
    EXPECT_EQ(tree[a].firstChild, a1);
    EXPECT_EQ(tree[a1].parent, a);
    EXPECT_EQ(tree[b].nextSibling, FileTree::kNone);
    EXPECT_EQ(tree[top].nextSibling, second);
    EXPECT_EQ(tree[a1].level, 3);
    EXPECT_EQ(tree[second].level, 1);
}

TEST(FileTreeTest, AMillionLevelsDeepTreeIsBuiltCopiedAndFreed)
{
    auto tree = std::make_unique<FileTree>();
    FileTree::Index parent = FileTree::kNone;
    for (int i = 0; i < 1'000'000; ++i)
        parent = tree->appendChild(parent, "d");
    EXPECT_EQ((*tree)[parent].level, 1'000'000);
    const FileTree copy = *tree;
    EXPECT_EQ(copy, *tree);
    tree.reset();
}

// The texts live in chunks that never move: a view taken early still reads
// its text after many more items, including texts larger than any chunk.
TEST(FileTreeTest, TextsStayValidWhileTheTreeGrows)
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool", "top comment");
    const std::string_view early = tree[top].text;
    const std::string_view earlyComment = tree[top].comment;
    const std::string huge(5 << 20, 'x');
    std::vector<std::string> names;
    for (int i = 0; i < 100'000; ++i) {
        names.push_back("file_" + std::to_string(i) + ".txt");
        tree.appendChild(top, names.back(), i == 500 ? huge : std::string(i % 7 == 0 ? "c" : ""));
    }
    EXPECT_EQ(early, "/Tool");
    EXPECT_EQ(earlyComment, "top comment");
    for (int i = 0; i < 100'000; ++i)
        ASSERT_EQ(tree[i + 1].text, names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(tree[501].comment, huge);
    EXPECT_EQ(tree[8].comment, "c");
    EXPECT_EQ(tree[9].comment, "");
}

// An item's own text may be given back to the tree, as a re-scan does when
// it carries comments over.
TEST(FileTreeTest, ATextOfTheTreeCanBeStoredAgain)
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool", "keep me");
    for (int i = 0; i < 5000; ++i)
        tree.setComment(top, tree[top].comment);
    const auto child = tree.appendChild(top, tree[top].comment, tree[top].text);
    EXPECT_EQ(tree[top].comment, "keep me");
    EXPECT_EQ(tree[child].text, "keep me");
    EXPECT_EQ(tree[child].comment, "/Tool");
}

TEST(FileTreeTest, ACopyOwnsItsTextsAndOutlivesTheOriginal)
{
    auto tree = std::make_unique<FileTree>();
    const auto top = tree->appendChild(FileTree::kNone, "/Tool", "old");
    tree->appendChild(top, "a.txt", "a");
    tree->setComment(top, "new");
    FileTree copy = *tree;
    FileTree assigned;
    assigned.appendChild(FileTree::kNone, "replaced");
    assigned = *tree;
    tree->setComment(top, "changed after copying");
    EXPECT_NE(copy, *tree);
    tree.reset();
    for (const FileTree* each : {&copy, &assigned}) {
        ASSERT_EQ(each->size(), 2U);
        EXPECT_EQ((*each)[0].text, "/Tool");
        EXPECT_EQ((*each)[0].comment, "new");
        EXPECT_EQ((*each)[1].text, "a.txt");
        EXPECT_EQ((*each)[1].comment, "a");
        EXPECT_EQ((*each)[0].firstChild, 1);
    }
    // Appending to a copy links the new item as in the original.
    EXPECT_EQ(copy[copy.appendChild(0, "b.txt")].parent, 0);
    EXPECT_EQ(copy[1].nextSibling, 2);
}

TEST(FileTreeTest, ClearedTreeStartsAfresh)
{
    FileTree tree;
    tree.appendChild(tree.appendChild(FileTree::kNone, "/Tool"), "a", "c");
    tree.clear();
    EXPECT_TRUE(tree.empty());
    const auto top = tree.appendChild(FileTree::kNone, "/Other");
    EXPECT_EQ(top, 0);
    EXPECT_EQ(tree[top].text, "/Other");
    EXPECT_EQ(tree[top].comment, "");
    EXPECT_EQ(tree[top].firstChild, FileTree::kNone);
}

} // namespace
} // namespace pandolin

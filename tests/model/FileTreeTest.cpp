#include "model/FileTree.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace pandolin

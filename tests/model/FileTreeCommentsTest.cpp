/*
 * Checks carryComments, which copies the comments of an old file tree into a freshly scanned one
 * and reports what it kept and what it dropped. Trees are written as flat rows of level, name and
 * comment; treeOf builds them and commentsOf flattens the result again, so that a case can be
 * compared as plain lists. The table covers changed, shared and missing names, and two further
 * tests cover the paths of dropped items and a very deep tree.
 */
#include "model/FileTreeComments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pandolin {
namespace {

// Levels count from 1 for a top item. A row may be at most one level deeper than the row before
// it, because treeOf takes the parent from the rows already read.
struct Row {
    int level;
    std::string text;
    std::string comment;
};

// Builds a tree from rows in pre-order, each below the last row one level up.
FileTree treeOf(const std::vector<Row>& rows)
{
    FileTree tree;
    std::vector<FileTree::Index> lastAtLevel;
    for (const Row& row : rows) {
        // Cuts the path back to the ancestors of this row, so the last entry left is its parent.
        // In kOld, "doc" at level 2 follows "tool.exe" at level 3: the path shrinks from three
        // entries to one, "/Tool", and "doc" goes below that. At level 1 nothing is left and the
        // item becomes a top item.
        lastAtLevel.resize(static_cast<std::size_t>(row.level - 1));
        const auto parent = lastAtLevel.empty() ? FileTree::kNone : lastAtLevel.back();
        lastAtLevel.push_back(tree.appendChild(parent, row.text, row.comment));
    }
    return tree;
}

// The comments come in the order of items(), which the expected lists take to be the order of the
// rows.
std::vector<std::string> commentsOf(const FileTree& tree)
{
    std::vector<std::string> comments;
    for (const FileTreeItem& item : tree.items())
        comments.emplace_back(item.comment);
    return comments;
}

// The expected list has one entry for each scanned row, empty where nothing was carried over. Kept
// and dropped together equal the number of old rows with a non-empty comment. The name becomes
// part of the test's name, so it must be unique and made of letters and digits only.
struct CarryCase {
    const char* name;
    std::vector<Row> old;
    std::vector<Row> scanned; // every comment empty, as a scan delivers it
    std::vector<std::string> expected;
    std::size_t kept;
    std::size_t dropped;
};

class CarryCommentsTest : public testing::TestWithParam<CarryCase> {};

TEST_P(CarryCommentsTest, KeepsTheCommentsOfUnchangedPathsAndCountsTheRest)
{
    const CarryCase& c = GetParam();
    const FileTree old = treeOf(c.old);
    // Not const, since carryComments writes the comments into this tree.
    FileTree scanned = treeOf(c.scanned);

    const CarriedComments counts = carryComments(old, scanned);

    EXPECT_EQ(commentsOf(scanned), c.expected);
    EXPECT_EQ(counts.kept, c.kept);
    EXPECT_EQ(counts.dropped, c.dropped);
    EXPECT_EQ(counts.droppedItems.size(), c.dropped);
    // The old tree is built a second time from its rows and compared, which shows that carrying
    // comments leaves the source as it was.
    EXPECT_EQ(old, treeOf(c.old));
}

// Five of the six items have a comment. "doc" has none, so it counts neither as kept nor as
// dropped, even when it disappears.
const std::vector<Row> kOld = {
    {1, "/Tool", "top"}, {2, "bin", "programs"}, {3, "tool.exe", "the program"},
    {2, "doc", ""},      {3, "a.txt", "notes"},  {2, "ReadMe.txt", "read first"},
};

// A comment is carried when the path below the top item is the same, with names compared
// case-sensitively: "A.txt" does not get the comment of "a.txt". Renaming "bin" to "bin64" drops
// two comments, its own and that of "tool.exe" inside it, leaving 3 of 5. The top item is the
// exception: "/Tool" and "/Tool2" still match, and so do their children. Names that occur twice in
// one folder are paired in order only if the folder's list of names is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Scans, CarryCommentsTest,
    testing::Values(CarryCase{"Unchanged",
                              kOld,
                              {{1, "/Tool", ""},
                               {2, "bin", ""},
                               {3, "tool.exe", ""},
                               {2, "doc", ""},
                               {3, "a.txt", ""},
                               {2, "ReadMe.txt", ""}},
                              {"top", "programs", "the program", "", "notes", "read first"},
                              5,
                              0},
                    CarryCase{"FilesAdded",
                              kOld,
                              {{1, "/Tool", ""},
                               {2, "bin", ""},
                               {3, "new.dll", ""},
                               {3, "tool.exe", ""},
                               {2, "doc", ""},
                               {3, "a.txt", ""},
                               {3, "b.txt", ""},
                               {2, "ReadMe.txt", ""}},
                              {"top", "programs", "", "the program", "", "notes", "", "read first"},
                              5,
                              0},
                    CarryCase{"FileAndFolderRemoved",
                              kOld,
                              {{1, "/Tool", ""}, {2, "doc", ""}, {2, "ReadMe.txt", ""}},
                              {"top", "", "read first"},
                              2,
                              3},
                    CarryCase{"FileRenamed",
                              kOld,
                              {{1, "/Tool", ""},
                               {2, "bin", ""},
                               {3, "tool.exe", ""},
                               {2, "doc", ""},
                               {3, "A.txt", ""},
                               {2, "ReadMe.txt", ""}},
                              {"top", "programs", "the program", "", "", "read first"},
                              4,
                              1},
                    CarryCase{"FolderRenamedLosesItsContentsToo",
                              kOld,
                              {{1, "/Tool", ""},
                               {2, "bin64", ""},
                               {3, "tool.exe", ""},
                               {2, "doc", ""},
                               {3, "a.txt", ""},
                               {2, "ReadMe.txt", ""}},
                              {"top", "", "", "", "notes", "read first"},
                              3,
                              2},
                    CarryCase{"FileMovedToAnotherFolder",
                              kOld,
                              {{1, "/Tool", ""},
                               {2, "bin", ""},
                               {3, "tool.exe", ""},
                               {3, "a.txt", ""},
                               {2, "doc", ""},
                               {2, "ReadMe.txt", ""}},
                              {"top", "programs", "the program", "", "", "read first"},
                              4,
                              1},
                    CarryCase{"TopItemRenamed",
                              {{1, "/Tool", "top"}, {2, "a", "file"}},
                              {{1, "/Tool2", ""}, {2, "a", ""}},
                              {"top", "file"},
                              2,
                              0},
                    // Names that differ only in characters stored as '?': in a
                    // folder whose names changed, either comment might be the
                    // other file's.
                    CarryCase{"SharedNamesInAChangedFolderAreDropped",
                              {{1, "/T", ""}, {2, "a?", "first"}, {2, "a?", "second"}, {2, "b", "b"}},
                              {{1, "/T", ""}, {2, "a?", ""}, {2, "b", ""}, {2, "c", ""}},
                              {"", "", "b", ""},
                              1,
                              2},
                    CarryCase{"SharedNamesInAnUnchangedFolderMatchInOrder",
                              {{1, "/T", ""}, {2, "a?", "first"}, {2, "a?", "second"}, {2, "b", "b"}},
                              {{1, "/T", ""}, {2, "a?", ""}, {2, "a?", ""}, {2, "b", ""}},
                              {"", "first", "second", "b"},
                              3,
                              0},
                    CarryCase{"DuplicateFoldersKeepTheirOwnChildren",
                              {{1, "/T", ""}, {2, "d", "d1"}, {3, "x", "x1"}, {2, "d", "d2"}, {3, "x", "x2"}},
                              {{1, "/T", ""}, {2, "d", ""}, {3, "x", ""}, {2, "d", ""}, {3, "x", ""}},
                              {"", "d1", "x1", "d2", "x2"},
                              4,
                              0},
                    CarryCase{"SecondTopItemGone",
                              {{1, "/A", "a"}, {2, "f", "fa"}, {1, "/B", "b"}, {2, "f", "fb"}},
                              {{1, "/A", ""}, {2, "f", ""}},
                              {"a", "fa"},
                              2,
                              2},
                    CarryCase{"SameNameAtAnotherDepthDoesNotMatch",
                              {{1, "/T", ""}, {2, "x", "top x"}},
                              {{1, "/T", ""}, {2, "d", ""}, {3, "x", ""}},
                              {"", "", ""},
                              0,
                              1},
                    CarryCase{"EmptyOldTree", {}, {{1, "/T", ""}, {2, "a", ""}}, {"", ""}, 0, 0},
                    CarryCase{"EmptyScan", kOld, {}, {}, 0, 5}, CarryCase{"BothEmpty", {}, {}, {}, 0, 0}),
    [](const testing::TestParamInfo<CarryCase>& info) { return std::string(info.param.name); });

// Removing "bin" also lists "tool.exe" below it, while "a.txt" is listed although its folder "doc"
// is still there. Parents come before their children, in the order of the old tree.
TEST(CarryCommentsTest, DroppedCommentsAreListedByTheirPaths)
{
    const FileTree old = treeOf(kOld);
    FileTree scanned = treeOf({{1, "/Tool", ""}, {2, "doc", ""}, {2, "ReadMe.txt", ""}});

    const CarriedComments counts = carryComments(old, scanned);

    std::vector<std::string> paths;
    // The dropped items are indexes into the old tree, so their paths must be looked up there; in
    // the scanned tree the same index would mean another item or none.
    for (const FileTree::Index item : counts.droppedItems)
        paths.push_back(itemPath(old, item));
    EXPECT_EQ(paths, (std::vector<std::string>{"/Tool/bin", "/Tool/bin/tool.exe", "/Tool/doc/a.txt"}));
}

// One call frame per level could exhaust the stack at this depth, so the matching has to keep its
// own list of work.
TEST(CarryCommentsDeepTreeTest, AHundredThousandLevelsAreMatchedWithoutRecursion)
{
    FileTree old;
    FileTree scanned;
    FileTree::Index oldParent = FileTree::kNone;
    FileTree::Index scannedParent = FileTree::kNone;
    for (int i = 0; i < 100'000; ++i) {
        // Each new item becomes the parent of the next, which makes both trees a single chain with
        // one item per level.
        oldParent = old.appendChild(oldParent, "d", "c");
        scannedParent = scanned.appendChild(scannedParent, "d");
    }
    const CarriedComments counts = carryComments(old, scanned);
    EXPECT_EQ(counts.kept, 100'000u);
    // After the loop scannedParent is the deepest item, so its comment shows that matching reached
    // the bottom of the chain.
    EXPECT_EQ(scanned[scannedParent].comment, "c");
}

} // namespace
} // namespace pandolin

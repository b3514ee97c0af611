#include "model/FileTree.h"
#include "model/HugePageBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <utility>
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

// The bytes of the records in use.
std::size_t liveBytes(const FileTree& tree)
{
    std::size_t bytes = 0;
    for (FileTree::Index index = 0; index <= tree.lastItem(); ++index)
        bytes += tree.recordBytes(index).size();
    return bytes;
}

// A tree of folders and files with comments, built item by item.
FileTree builtTree()
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool", "top");
    for (int folder = 0; folder < 40; ++folder) {
        const auto inside = tree.appendChild(top, "folder" + std::to_string(folder));
        for (int file = 0; file < 50; ++file)
            tree.appendChild(inside, "file" + std::to_string(file) + ".txt", file % 3 == 0 ? "a comment" : "");
    }
    return tree;
}

// The same tree lending its records from bytes as a project file would:
// after other bytes, which no item uses.
FileTree adoptedTree()
{
    const FileTree built = builtTree();
    std::string bytes(100'000, 'h');
    std::vector<std::size_t> offsets;
    for (FileTree::Index index = 0; index <= built.lastItem(); ++index) {
        offsets.push_back(bytes.size());
        bytes += built.recordBytes(index);
    }
    FileTree tree;
    tree.adoptBytes(HugePageBuffer(std::string_view(bytes)));
    for (FileTree::Index index = 0; index <= built.lastItem(); ++index)
        tree.appendAdoptedRecord(built.parent(index), offsets[static_cast<std::size_t>(index)]);
    return tree;
}

// Each comment edit stores a new record; the old ones are reclaimed once they
// pass the records in use, so the store stays within twice those (and the
// garbage always kept), and after every reclaim each item reads as it should,
// also when the new comment was a view into the tree.
TEST(FileTreeTest, EditingCommentsOverAndOverKeepsTheStoreBoundedAndEveryItemAsItShouldBe)
{
    const std::pair<const char*, FileTree (*)()> trees[] = {{"built", builtTree}, {"adopted", adoptedTree}};
    for (const auto& [made, make] : trees) {
        const FileTree original = make();
        FileTree tree = make();
        std::vector<std::string> comments;
        for (const FileTreeItem item : original.items())
            comments.emplace_back(item.comment);
        int reclaims = 0;
        std::size_t storedBefore = original.storedBytes();
        // Reclaiming copies the records in use: in all no more bytes than
        // the garbage made, so that an edit costs the same on average.
        std::size_t copied = 0;
        std::size_t garbageMade = original.storedBytes() - liveBytes(original);
        for (int edit = 0; edit < 20'000; ++edit) {
            const auto item = static_cast<FileTree::Index>(edit % 7 == 0 ? edit % tree.size() : 5);
            const auto other = static_cast<FileTree::Index>((edit * 31) % tree.size());
            const std::string_view comment =
                edit % 5 == 0 ? tree[other].text : std::string_view(comments[0]).substr(0, edit % 4);
            comments[static_cast<std::size_t>(item)] = std::string(comment);
            garbageMade += tree.recordBytes(item).size();
            tree.setComment(item, comment);
            ASSERT_LE(tree.storedBytes(), 2 * liveBytes(tree) + FileTree::kGarbageAlwaysKept) << made << edit;
            if (tree.storedBytes() >= storedBefore) {
                storedBefore = tree.storedBytes();
                continue;
            }
            ++reclaims;
            copied += liveBytes(tree);
            storedBefore = tree.storedBytes();
            ASSERT_EQ(tree.size(), original.size());
            for (FileTree::Index index = 0; index <= tree.lastItem(); ++index) {
                FileTreeItem expected = original[index];
                expected.comment = comments[static_cast<std::size_t>(index)];
                ASSERT_EQ(tree[index], expected) << made << " item " << index << " after edit " << edit;
            }
        }
        EXPECT_GT(reclaims, 1) << made;
        EXPECT_LE(copied, garbageMade) << made;
    }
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

// A copy is the same tree until one of the two changes; the change is the
// changed one's alone, and the other reads as before, its texts where they
// were.
TEST(FileTreeTest, ACopySharesTheTreeUntilEitherChanges)
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool", "top");
    tree.appendChild(top, "a.txt", "a");
    const std::string_view text = tree[1].text;

    const struct {
        const char* what;
        void (*change)(FileTree&);
    } changes[] = {
        {"a comment", [](FileTree& changed) { changed.setComment(1, "changed"); }},
        {"an item added", [](FileTree& changed) { changed.appendChild(0, "b.txt", "b"); }},
        {"cleared", [](FileTree& changed) { changed.clear(); }},
    };
    for (const auto& test : changes) {
        FileTree copy = tree;
        FileTree assigned;
        assigned = tree;
        EXPECT_TRUE(copy.sharesItemsWith(tree)) << test.what;
        EXPECT_TRUE(assigned.sharesItemsWith(tree)) << test.what;

        test.change(copy);

        EXPECT_FALSE(copy.sharesItemsWith(tree)) << test.what;
        EXPECT_TRUE(assigned.sharesItemsWith(tree)) << test.what;
        EXPECT_NE(copy, tree) << test.what;
        ASSERT_EQ(tree.size(), 2U) << test.what;
        EXPECT_EQ(tree[1].comment, "a") << test.what;
        EXPECT_EQ(tree[1].text.data(), text.data()) << test.what;
        EXPECT_EQ(tree[0].nextSibling, FileTree::kNone) << test.what;
    }
}

// The preview reads its copy on another thread while the window's tree is
// edited; the copy reads as it was taken, every text in place.
TEST(FileTreeTest, ACopyReadOnAnotherThreadStaysAsItWasWhileTheOriginalIsEdited)
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool");
    for (int i = 0; i < 20'000; ++i)
        tree.appendChild(top, "file_" + std::to_string(i), "comment " + std::to_string(i));
    const FileTree copy = tree;
    std::thread reader([&copy] {
        for (int pass = 0; pass < 20; ++pass) {
            for (FileTree::Index index = 1; index <= copy.lastItem(); ++index)
                ASSERT_EQ(copy[index].comment, "comment " + std::to_string(index - 1));
        }
    });
    for (int edit = 0; edit < 20'000; ++edit) {
        tree.setComment(1 + edit % 20'000, std::string(static_cast<std::size_t>(edit % 9), 'c'));
        if (edit % 1000 == 0)
            tree.appendChild(top, "more");
    }
    reader.join();
    EXPECT_EQ(copy.size(), 20'001U);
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

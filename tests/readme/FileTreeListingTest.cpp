/*
 * Checks the drawn listing of a file tree, made of Shift-JIS bytes with CR LF line ends. A line is
 * the indent, a two-byte column for each level above the item, the item's own mark, its name and,
 * if it has a comment, dots and the comment. The dots are three plus what the name lacks to the
 * widest name among its siblings, as the given NameWidth measures it. The tests also hold the size
 * check made before writing, and a line made alone, to this same layout.
 */
#include "TestBytes.h"
#include "readme/FileTreeListing.h"
#include "readme/ReadMeBuffer.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

using test::repeated;

// Goes before an item that has a later sibling.
const std::string kBranch = "\x84\xA5";
// Goes before the last item of its group, which a sole item is too.
const std::string kLast = "\x84\xA4";
// Stands in the column of an ancestor that has later siblings. Below a last item the column is two
// spaces instead, which take the same two bytes.
const std::string kPipe = "\x84\xA0";
const std::string kExecutable = "\x8E\xC0\x8D\x73\x83\x74\x83\x40\x83\x43\x83\x8B"; // 実行ファイル
const std::string kBody = "\x96\x7B\x91\xCC";                                       // 本体
const std::string kManual = "\x90\xE0\x96\xBE\x8F\x91";                             // 説明書

std::string listing(const FileTree& tree, std::size_t indent, const NameWidth& nameWidth = byteWidth)
{
    ReadMeBuffer out(1 << 20);
    writeFileTree(out, tree, std::string(indent, ' '), nameWidth);
    return out.take();
}

TEST(FileTreeListingTest, WorkedExampleByteForByte)
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "\\Tool");
    const auto bin = tree.appendChild(top, "bin", kExecutable);
    tree.appendChild(bin, "tool.exe", kBody);
    tree.appendChild(top, "readme.txt", kManual);
    tree.appendChild(top, "src");

    // The widest of bin, readme.txt and src has 10 bytes, so bin gets 3 + 10 - 3 = 10 dots and
    // readme.txt three. tool.exe is alone in its group and gets three too; src has no comment and
    // so no dots.
    const std::string expected = "  " + kLast + "\\Tool\r\n" + "    " + kBranch + "bin" + repeated(".", 10) +
                                 kExecutable + "\r\n" + "    " + kPipe + kLast + "tool.exe..." + kBody + "\r\n" +
                                 "    " + kBranch + "readme.txt..." + kManual + "\r\n" + "    " + kLast + "src\r\n";
    EXPECT_EQ(listing(tree, 2), expected);
    EXPECT_EQ(listing(tree, 2).substr(0, 11),
              test::bytes({0x20, 0x20, 0x84, 0xA4, 0x5C, 0x54, 0x6F, 0x6F, 0x6C, 0x0D, 0x0A}));
}

TEST(FileTreeListingTest, EmptyTreeWritesNothing)
{
    EXPECT_EQ(listing(FileTree{}, 4), "");
}

TEST(FileTreeListingTest, SiblingGroupsAlignTheirOwnCommentsOnly)
{
    FileTree tree;
    tree.appendChild(FileTree::kNone, "ab", "x");
    const auto longer = tree.appendChild(FileTree::kNone, "abc", " "); // a comment of a space counts
    tree.appendChild(longer, "averyveryverylongname", "c");
    tree.appendChild(FileTree::kNone, "\x8A\xBF", "k"); // one double-byte character counts 2
    tree.appendChild(FileTree::kNone, "nocomment");

    // nocomment has 9 bytes and widens the top group though it gets no dots itself: ab has 3 + 9 -
    // 2 = 10. The long name below abc is measured in its own group and moves nothing here.
    const std::string expected = kBranch + "ab" + repeated(".", 10) + "x\r\n" + kBranch + "abc" + repeated(".", 9) +
                                 " \r\n" + kPipe + kLast + "averyveryverylongname...c\r\n" + kBranch + "\x8A\xBF" +
                                 repeated(".", 10) + "k\r\n" + kLast + "nocomment\r\n";
    EXPECT_EQ(listing(tree, 0), expected);
}

struct WidthCase {
    const char* name;
    NameWidth nameWidth;
    std::size_t dots[4]; // before the comments of ab, abc, kanji and z
};

// The measure of a name moves the dots of its group and nothing else; the
// byte count is the measure of every other listing.
TEST(FileTreeListingTest, NameWidthMeasurePlacesTheDotsOnly)
{
    const std::string kanji = "\x8A\xBF\x8E\x9A"; // 漢字
    FileTree tree;
    tree.appendChild(FileTree::kNone, "ab", "x");
    const auto parent = tree.appendChild(FileTree::kNone, "abc", "y");
    tree.appendChild(parent, kanji, "k");
    tree.appendChild(parent, "z", "w");
    tree.appendChild(FileTree::kNone, "nocomment"); // widens its group without a comment of its own

    // The top group is as wide as nocomment. At two columns a byte that is 18, so ab, now 4 wide,
    // gets 3 + 18 - 4 = 17 dots. A measure that finds all names equally wide leaves the least,
    // three.
    const WidthCase cases[] = {
        {"byte count", byteWidth, {10, 9, 3, 6}},
        {"two columns a byte", [](std::string_view name) { return 2 * name.size(); }, {17, 15, 3, 9}},
        {"one column a character",
         [](std::string_view name) { return name.size() == 4 && name[0] == '\x8A' ? std::size_t{2} : name.size(); },
         {10, 9, 3, 4}},
        {"every name alike", [](std::string_view) { return std::size_t{5}; }, {3, 3, 3, 3}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string expected = kBranch + "ab" + repeated(".", row.dots[0]) + "x\r\n" + kBranch + "abc" +
                                     repeated(".", row.dots[1]) + "y\r\n" + kPipe + kBranch + kanji +
                                     repeated(".", row.dots[2]) + "k\r\n" + kPipe + kLast + "z" +
                                     repeated(".", row.dots[3]) + "w\r\n" + kLast + "nocomment\r\n";
        EXPECT_EQ(listing(tree, 0, row.nameWidth), expected);
    }
    EXPECT_EQ(listing(tree, 0), listing(tree, 0, byteWidth));
}

// Each item's line made alone is its line in the listing: the prefix from
// every level above it, the dots of its own group, under any measure.
TEST(FileTreeListingTest, ALineMadeAloneIsTheItemsLineInTheListing)
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "\\Tool", "top");
    const auto bin = tree.appendChild(top, "bin", kExecutable);
    const auto deep = tree.appendChild(bin, "deep");
    tree.appendChild(deep, "\x8A\xBF\x8E\x9A.txt", kBody);
    tree.appendChild(deep, "z", "last of its group");
    tree.appendChild(bin, "tool.exe", kBody);
    tree.appendChild(top, "readme.txt", kManual);
    tree.appendChild(FileTree::kNone, "second top");
    const NameWidth measures[] = {byteWidth, [](std::string_view name) { return 3 * name.size(); }};
    for (const NameWidth& nameWidth : measures) {
        ReadMeBuffer whole(1 << 20);
        std::vector<ReadMeSpan> lines;
        // Given a list, writeFileTree also records where each item's line begins and ends, in the
        // order of the item indices.
        writeFileTree(whole, tree, "  ", nameWidth, &lines);
        const std::string listed = whole.take();
        ASSERT_EQ(lines.size(), tree.size());
        for (FileTree::Index item = 0; item < static_cast<FileTree::Index>(tree.size()); ++item) {
            SCOPED_TRACE(item);
            ReadMeBuffer alone(1 << 20);
            // The width of the group depends on the siblings, so it is worked out first, with the
            // measure the whole listing used; another measure would place other dots.
            writeFileTreeLine(alone, tree, item, "  ", nameWidth, groupWidthOf(tree, item, nameWidth));
            const ReadMeSpan& line = lines[static_cast<std::size_t>(item)];
            EXPECT_EQ(alone.take(), listed.substr(line.begin, line.end - line.begin));
        }
    }
}

// The listing is checked against the limit before its first line: that
// check must never refuse a listing that fits, however its names measure.
TEST(FileTreeListingTest, AListingFitsALimitOfExactlyItsSizeWhateverTheMeasure)
{
    FileTree tree;
    tree.appendChild(FileTree::kNone, "ab", "x");
    const auto parent = tree.appendChild(FileTree::kNone, "abc", "y");
    const auto child = tree.appendChild(parent, "\x8A\xBF\x8E\x9A", "k");
    tree.appendChild(child, "z", "");
    tree.appendChild(parent, "nocomment");

    const NameWidth measures[] = {byteWidth, [](std::string_view name) { return 2 * name.size(); },
                                  [](std::string_view) { return std::size_t{5}; }};
    for (const NameWidth& nameWidth : measures) {
        for (const std::size_t indent : {0, 3}) {
            // The finished listing's size is the tightest limit that has to pass, and one byte
            // less has to throw. A size worked out beforehand may therefore fall short of the real
            // one but must not exceed it.
            const std::string whole = listing(tree, indent, nameWidth);
            ReadMeBuffer exact(whole.size());
            writeFileTree(exact, tree, std::string(indent, ' '), nameWidth);
            EXPECT_EQ(exact.take(), whole);
            ReadMeBuffer oneShort(whole.size() - 1);
            EXPECT_THROW(writeFileTree(oneShort, tree, std::string(indent, ' '), nameWidth), ReadMeTooLarge);
        }
    }
}

// A deep tree's listing grows with the square of its depth: one that cannot
// fit is known from its items alone, and none of it is written.
TEST(FileTreeListingTest, AListingThatCannotFitIsRefusedBeforeItsFirstLine)
{
    // The prefix takes 2 bytes a level, so 2000 nested items need 2 * (1 + 2 + ... + 2000) =
    // 4,002,000 bytes for their prefixes alone, against a limit of 1,048,576.
    FileTree tree;
    FileTree::Index parent = FileTree::kNone;
    for (int level = 0; level < 2000; ++level)
        parent = tree.appendChild(parent, "d", level % 2 == 0 ? "c" : "");
    std::size_t given = 0;
    ReadMeBuffer out(std::size_t{1} << 20, [&given](std::string_view bytes) { given += bytes.size(); });
    try {
        writeFileTree(out, tree, "");
        FAIL() << "a listing of about 4 MiB fitted into 1 MiB";
    } catch (const ReadMeTooLarge& error) {
        EXPECT_EQ(error.excess(), (ReadMeExcess{std::size_t{1} << 20, TreeListingSize{2000, 2000}}));
    }
    // Both are checked because bytes could have stayed in the buffer or gone on to the sink.
    EXPECT_EQ(out.position(), 0u);
    EXPECT_EQ(given, 0u);
}

TEST(FileTreeListingTest, PrefixGrowsByTwoBytesPerLevel)
{
    FileTree tree;
    auto parent = tree.appendChild(FileTree::kNone, "0");
    for (int depth = 1; depth <= 3; ++depth)
        parent = tree.appendChild(parent, std::to_string(depth));
    // Each item is the last of its group, so the columns above it are blank and no pipe is drawn.
    const std::string expected = "   " + kLast + "0\r\n" + "     " + kLast + "1\r\n" + "       " + kLast + "2\r\n" +
                                 "         " + kLast + "3\r\n";
    EXPECT_EQ(listing(tree, 3), expected);
}

TEST(FileTreeListingTest, AMillionLevelsDeepTreeIsRefusedByTheSizeLimitNotTheStack)
{
    // The prefixes would add up to about 10^12 bytes, far past 256 MiB. A walk that nested one
    // call per level could run out of stack before it got to refuse.
    FileTree tree;
    FileTree::Index parent = FileTree::kNone;
    for (int i = 0; i < 1'000'000; ++i)
        parent = tree.appendChild(parent, "d");
    ReadMeBuffer out(std::size_t{256} << 20);
    EXPECT_THROW(writeFileTree(out, tree, ""), ReadMeTooLarge);
}

} // namespace
} // namespace pandolin

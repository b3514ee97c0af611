/*
 * Pins down the data behind a ReadMe layout: fixed item headings, lists stored as one joined
 * string, the numeric codes of sequence entries, and the sequence that pairs codes with display
 * names. The sequence holds two parallel lists, so its edits are checked on both. Its joined form
 * is tested by a round trip, and the last test shows where user items get their headings.
 */
#include "TestBytes.h"
#include "model/JoinedList.h"
#include "model/LayoutItems.h"
#include "model/LayoutSequence.h"
#include "model/Project.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

using test::bytes;

TEST(FixedHeadingTest, EveryHeadingIsEightBytesWithItsSpaces)
{
    for (int item = 0; item < kFixedHeadingCount; ++item)
        EXPECT_EQ(fixedHeading(item).size(), 8u) << "item " << item;
    // Whole headings are compared byte by byte, so a change to the padding inside one fails here
    // even if its length stays eight.
    EXPECT_EQ(fixedHeading(1), bytes({0x96, 0xBC, 0x20, 0x20, 0x20, 0x20, 0x8F, 0xCC}));
    EXPECT_EQ(fixedHeading(10), bytes({0xBF, 0xCC, 0xC4, 0x20, 0x8E, 0xED, 0x95, 0xCA}));
    EXPECT_EQ(fixedHeading(18), bytes({0x96, 0xC6, 0x81, 0x40, 0x81, 0x40, 0x90, 0xD3}));
    EXPECT_EQ(fixedHeading(19), bytes({0x92, 0x98, 0x20, 0x8D, 0xEC, 0x20, 0x8C, 0xA0}));
}

TEST(JoinedListTest, JoiningFollowsEveryEntryWithALineFeed)
{
    // The line feed ends an entry instead of standing between two, so the last one has it as well,
    // while an empty list gives an empty string.
    EXPECT_EQ(joinList({"1", "2", "50"}), bytes({0x31, 0x0A, 0x32, 0x0A, 0x35, 0x30, 0x0A}));
    EXPECT_EQ(joinList({"0", "50", "4"}), bytes({0x30, 0x0A, 0x35, 0x30, 0x0A, 0x34, 0x0A}));
    EXPECT_EQ(joinList({}), "");
}

TEST(JoinedListTest, SplittingDropsEmptyPieces)
{
    // Only the line feed separates: a carriage return before it stays in the entry. A last piece
    // without a line feed still counts, as "51" shows.
    const struct {
        std::string joined;
        std::vector<std::string> entries;
    } cases[] = {
        {"\n\na\n\nb", {"a", "b"}},
        {bytes({0x0A, 0x0A, 0x30, 0x0A}), {"0"}},
        {"51", {"51"}},
        {"", {}},
        {"\n\n\n", {}},
        {"x\r\ny\r\n", {"x\r", "y\r"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitList(c.joined), c.entries) << c.joined;
}

TEST(SequenceCodeTest, ReadsTheLeadingNumberLikePercentD)
{
    // Leading white space and one sign are accepted, and reading stops at the first character that
    // is no digit, so "4x" gives 4. Without a digit right after the sign there is no code.
    // 99999999999 does not fit an int and gives no code rather than a wrapped number.
    const struct {
        const char* entry;
        std::optional<int> code;
    } cases[] = {
        {"5", 5},
        {" 5", 5},
        {"+3", 3},
        {"4x", 4},
        {"\t50\n", 50},
        {"-1", -1},
        {"abc", {}},
        {"", {}},
        {"+", {}},
        {"x4", {}},
        {"007", 7},
        {"2147483647", 2147483647},
        {"99999999999", {}},
        {"- 4", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSequenceCode(c.entry), c.code) << '"' << c.entry << '"';
}

TEST(SequenceCodeTest, KnownCodesAreTheItemsAndTheThreeExtras)
{
    // Items run from 0 to 22 and the extras from 50 to 52; the values tried sit on both sides of
    // these limits.
    for (const int code : {0, 22, 50, 51, 52})
        EXPECT_TRUE(isKnownSequenceCode(code)) << code;
    for (const int code : {-1, 23, 49, 53})
        EXPECT_FALSE(isKnownSequenceCode(code)) << code;
}

TEST(LayoutSequenceTest, InsertRemoveAndClearKeepBothListsInStep)
{
    LayoutSequence sequence;
    // Position -1 appends, and so does one past the end, such as 99. Otherwise the entry goes
    // before the one now at that position: the codes grow from 0, 1 to 50, 0, 1, then 50, 51, 0,
    // 1, and last 52 at the end.
    sequence.insert(-1, "0", "a");
    sequence.insert(-1, "1", "b");
    sequence.insert(0, "50", "c");
    sequence.insert(1, "51", "d");
    sequence.insert(99, "52", "e");
    EXPECT_EQ(sequence.codes(), (std::vector<std::string>{"50", "51", "0", "1", "52"}));
    EXPECT_EQ(sequence.names(), (std::vector<std::string>{"c", "d", "a", "b", "e"}));

    sequence.remove(2);
    // There is no entry 17, so this call must leave both lists alone.
    sequence.remove(17);
    EXPECT_EQ(sequence.codes(), (std::vector<std::string>{"50", "51", "1", "52"}));
    EXPECT_EQ(sequence.names(), (std::vector<std::string>{"c", "d", "b", "e"}));

    sequence.clear();
    EXPECT_TRUE(sequence.codes().empty());
    EXPECT_TRUE(sequence.names().empty());
}

TEST(LayoutSequenceTest, MoveTakesABlockBeforeTheDestinationInBothLists)
{
    struct Case {
        int first, count, destination;
        std::vector<std::string> codes;
    };
    // The destination counts positions before the block is taken out, so 5 means the end of five
    // entries. With {1, 2, 4} the entries 1 and 2 land in front of 4. A destination from first to
    // first + count changes nothing. A block that runs past the end, as {4, 2, 0} does, is refused
    // whole, not shortened to entry 4.
    const Case cases[] = {
        {2, 2, 0, {"2", "3", "0", "1", "4"}}, // up to the top
        {1, 1, 0, {"1", "0", "2", "3", "4"}}, // one up
        {0, 2, 5, {"2", "3", "4", "0", "1"}}, // down to the end
        {1, 2, 4, {"0", "3", "1", "2", "4"}}, // one down
        {1, 2, 2, {"0", "1", "2", "3", "4"}}, // onto itself
        {1, 2, 3, {"0", "1", "2", "3", "4"}}, // just behind itself
        {4, 2, 0, {"0", "1", "2", "3", "4"}}, // past the end: nothing
        {0, 1, 6, {"0", "1", "2", "3", "4"}}, // destination past the end: nothing
    };
    for (const Case& c : cases) {
        // Names are built from the codes, so the loop below can tell whether a name travelled with
        // its code.
        LayoutSequence sequence({"0", "1", "2", "3", "4"}, {"a0", "a1", "a2", "a3", "a4"});
        sequence.move(c.first, c.count, c.destination);
        EXPECT_EQ(sequence.codes(), c.codes) << c.first << " " << c.count << " " << c.destination;
        for (std::size_t entry = 0; entry < c.codes.size(); ++entry)
            EXPECT_EQ(sequence.names()[entry], "a" + c.codes[entry]);
    }
}

TEST(LayoutSequenceTest, AnEmptyDisplayNameIsLostOnTheWayThroughTheJoinedForm)
{
    LayoutSequence sequence;
    sequence.insert(-1, "20", "");
    sequence.insert(-1, "1", "name");
    // The empty name leaves nothing but a line feed in the joined string, and splitting drops it.
    // Two codes then face one name, and "name", which belonged to "1", stands at position 0 beside
    // "20".
    const auto travelled = LayoutSequence::fromJoined(sequence.joinedCodes(), sequence.joinedNames());
    EXPECT_EQ(travelled.codes(), (std::vector<std::string>{"20", "1"}));
    EXPECT_EQ(travelled.names(), (std::vector<std::string>{"name"}));
}

TEST(ProjectHeadingsTest, UserItemsTakeTheirHeadingsFromTheUserItemNames)
{
    Project project;
    project.author.userItem1 = "one";
    project.author.userItem3 = "three";
    applyStandardHeadings(project);
    EXPECT_EQ(layoutItemHeading(project, 0), fixedHeading(0));
    EXPECT_EQ(layoutItemHeading(project, 20), "one");
    EXPECT_EQ(layoutItemHeading(project, 21), "");
    EXPECT_EQ(layoutItemHeading(project, 22), "three");

    // The stored heading for item 21 and the author's name for it now differ, and the author's
    // name wins. It takes effect without applying the standard headings again, both in the single
    // lookup and in the full list.
    project.author.userItem2 = "two";
    project.layout.itemNames[21] = "stored";
    EXPECT_EQ(layoutItemHeading(project, 21), "two");
    const auto headings = layoutItemHeadings(project);
    EXPECT_EQ(headings[0], fixedHeading(0));
    EXPECT_EQ(headings[21], "two");
}

} // namespace
} // namespace pandolin

/*
 * Checks the text generated from a project's layout sequence, a list of codes: 51 and 52 draw rule
 * lines, 50 writes an empty line, and the item codes write a heading block followed by a value of
 * the project. Layout arrays indexed by the item code give the line ends after the heading and the
 * indent. The text comes in a compatible and a clean style, and clean text can also leave empty
 * items out. Further tests cover the closing block, the size limit, what counts as empty, and
 * streaming, whose pieces must join to the same bytes.
 */
#include "TestBytes.h"
#include "TestProjects.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"
#include "storage/NewProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pandolin {
namespace {

using test::projectWithSequence;
using test::repeated;

const std::string kRule = repeated("_/", 40);
const std::string kCredit = "\x82\xB1\x82\xCC"
                            "ReadMe"
                            "\x82\xCD"
                            "Pandolin"
                            "\x82\xC5\x8D\xEC\x90\xAC\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42";
const std::string kDownload = "DownLoad"
                              "\x82\xCD\x82\xB1\x82\xBF\x82\xE7\x82\xA9\x82\xE7\x81\x41";

constexpr ReadMeStyle kCompatible{.compatible = true};

std::string closingBlock(const std::string& url)
{
    // The block begins with a line end of its own, so an empty line parts it from the items when
    // the text before has ended its line.
    return "\r\n" + kRule + "\r\n" + kCredit + "\r\n" + kDownload + url + "\r\n\r\n" + kRule + "\r\n";
}

// The ReadMe without its closing block, which every case checks is there.
std::string body(const Project& project, const ReadMeStyle& style = kCompatible)
{
    // Any address would do, as the block is cut off again and the cases compare just what the
    // sequence wrote.
    const std::string readMe = generateReadMe(project, "U", style);
    const std::string closing = closingBlock("U");
    EXPECT_GE(readMe.size(), closing.size());
    EXPECT_EQ(readMe.substr(readMe.size() - closing.size()), closing);
    return readMe.substr(0, readMe.size() - closing.size());
}

TEST(ReadMeGeneratorTest, WorkedExampleByteForByte)
{
    Project project = projectWithSequence({"51", "1", "50", "4", "51"});
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    // The name has an indent but no line count, so it stays on its heading's line, one space on.
    // The summary has a line count of 1 and starts below its heading.
    project.layout.itemIndent[1] = 1;
    project.layout.itemLines[4] = 1;
    project.layout.itemIndent[4] = 2;
    project.layout.line1 = "-";
    project.layout.line1Count = 20;
    project.name = "Tool";
    project.summary = "one\r\ntwo";

    const std::string hyphens = repeated("-", 20);
    // Compatible text splits a value at LF alone: the CR stays on its line and a CR LF is added.
    // So one ends in CR CR LF, while two, the last line, had no CR and ends in CR LF.
    const std::string expected = hyphens + "\r\n" + "[" + std::string(fixedHeading(1)) + "] Tool\r\n" + "\r\n" + "[" +
                                 std::string(fixedHeading(4)) + "]\r\n" + "  one\r\r\n" + "  two\r\n" + hyphens +
                                 "\r\n" + closingBlock("https://example.org/dl");
    EXPECT_EQ(generateReadMe(project, "https://example.org/dl", kCompatible), expected);
}

TEST(ReadMeGeneratorTest, EmptySequenceGivesTheClosingBlockOnly)
{
    EXPECT_EQ(generateReadMe(projectWithSequence({}), "U", kCompatible), closingBlock("U"));
}

// No address: no block; an empty one: the block without its download line.
TEST(ReadMeGeneratorTest, ClosingBlockFollowsTheAddressGiven)
{
    // Code 50 writes one line end, which stays the same throughout. A missing address takes the
    // whole block away, an empty one just the download line with its line end.
    const Project project = projectWithSequence({"50"});
    EXPECT_EQ(generateReadMe(project, std::nullopt), "\r\n");
    EXPECT_EQ(generateReadMe(project, ""), "\r\n\r\n" + kRule + "\r\n" + kCredit + "\r\n\r\n" + kRule + "\r\n");
    EXPECT_EQ(generateReadMe(project, "U"), "\r\n" + closingBlock("U"));
}

struct GeneratorCase {
    const char* what;
    // Applied to a new project, whose sequence is empty, so a case inserts its own codes and sets
    // just what differs from the defaults.
    std::function<void(Project&)> setUp;
    std::string expected;
};

TEST(ReadMeGeneratorTest, EdgeCases)
{
    const std::string h0 = std::string(fixedHeading(0));
    const std::string h4 = std::string(fixedHeading(4));
    const std::string h7 = std::string(fixedHeading(7));
    const std::string h8 = std::string(fixedHeading(8));
    const std::string h19 = std::string(fixedHeading(19));
    const GeneratorCase cases[] = {
        {"empty single-line value: indent and line end",
         [](Project& p) {
             // Position -1 appends, so the codes run in the order of the insert calls.
             p.sequence.insert(-1, "0", "");
             p.layout.itemLines[0] = 1;
             p.layout.itemIndent[0] = 2;
         },
         h0 + "\r\n  \r\n"},
        {"empty multi-line value: heading block only",
         [](Project& p) {
             p.sequence.insert(-1, "4", "");
             // The second item shows that nothing follows the empty one's heading, not even a line
             // end: both headings share a line.
             p.sequence.insert(-1, "0", "");
         },
         h4 + h0 + "\r\n"},
        {"line count 0 puts the first line on the heading's line",
         [](Project& p) {
             p.sequence.insert(-1, "4", "");
             p.layout.itemIndent[4] = 2;
             p.summary = "one\r\ntwo";
         },
         h4 + "  one\r\r\n  two\r\n"},
        {"blank lines inside a multi-line value",
         [](Project& p) {
             p.sequence.insert(-1, "4", "");
             // Each LF ends a line that keeps its CR, the blank one included. Nothing is written
             // for the empty rest after the last LF.
             p.summary = "a\r\n\r\nb\r\n";
         },
         h4 + "a\r\r\n\r\r\nb\r\r\n"},
        {"copyright indents its first line twice",
         [](Project& p) {
             p.sequence.insert(-1, "19", "");
             p.layout.itemLines[19] = 1;
             p.layout.itemIndent[19] = 3;
             p.author.copyright = "a\r\nb";
         },
         h19 + "\r\n      a\r\r\n   b\r\n"},
        {"empty copyright leaves the single indent",
         [](Project& p) {
             p.sequence.insert(-1, "19", "");
             p.layout.itemIndent[19] = 3;
         },
         h19 + "   "},
        {"history without rows: heading block only",
         [](Project& p) {
             p.sequence.insert(-1, "7", "");
             p.layout.itemLines[7] = 1;
         },
         h7 + "\r\n"},
        {"history rows: date, two spaces, version, text, blank line",
         [](Project& p) {
             p.sequence.insert(-1, "7", "");
             p.layout.itemLines[7] = 1;
             p.layout.itemIndent[7] = 1;
             // A row closes with a blank line. The second row has no text and goes from its
             // version straight to that line.
             p.history = {{"2026/12/01", "1.1", "x\r\ny"}, {"2026/11/01", "1.0", ""}};
         },
         h7 + "\r\n 2026/12/01  1.1\r\n x\r\r\n y\r\n\r\n 2026/11/01  1.0\r\n\r\n"},
        {"line 1 with count 0 and line 2 with an empty unit and the largest count write empty lines",
         [](Project& p) {
             p.sequence.insert(-1, "51", "");
             p.sequence.insert(-1, "52", "");
             p.layout.line1 = "=";
             // The largest count must not trip the size limit here, as 4,294,967,295 times an
             // empty unit is still nothing.
             p.layout.line2Count = 0xFFFFFFFF;
         },
         "\r\n\r\n"},
        {"repeated codes write the item each time",
         [](Project& p) {
             p.sequence.insert(-1, "1", "");
             p.sequence.insert(-1, "1", "");
             p.name = "N";
         },
         std::string(fixedHeading(1)) + "N\r\n" + std::string(fixedHeading(1)) + "N\r\n"},
        {"unknown codes write nothing; codes are read like %d",
         [](Project& p) {
             // The last three are read as 50, past a leading space or plus sign and up to the
             // first character that is no digit, and give the three line ends. abc and the empty
             // code hold no number and must not be taken for item 0.
             for (const char* c : {"23", "49", "53", "abc", "-1", "", " 50", "+50", "50x"})
                 p.sequence.insert(-1, c, "");
         },
         "\r\n\r\n\r\n"},
        {"file composition with an empty tree: heading block only",
         [](Project& p) {
             p.sequence.insert(-1, "8", "");
             p.layout.itemLines[8] = 2;
         },
         h8 + "\r\n\r\n"},
        {"file composition indents the tree",
         [](Project& p) {
             p.sequence.insert(-1, "8", "");
             p.layout.itemLines[8] = 1;
             p.layout.itemIndent[8] = 2;
             p.files.appendChild(FileTree::kNone, "/T");
         },
         h8 + "\r\n  \x84\xA4/T\r\n"},
        {"user items are headed by the current user item names",
         [](Project& p) {
             p.sequence.insert(-1, "21", "");
             p.author.userItem2 = "Extra";
             p.author.userText2 = "t";
             p.layout.bracketLeft = "<";
             p.layout.bracketRight = ">";
         },
         "<Extra>t\r\n"},
        {"line feeds inside a single-line value become CR LF, a lone CR stays",
         [](Project& p) {
             p.sequence.insert(-1, "1", "");
             p.name = "a\nb\rc";
         },
         std::string(fixedHeading(1)) + "a\r\nb\rc\r\n"},
    };
    for (const auto& c : cases) {
        Project project = newProject(nullptr);
        c.setUp(project);
        EXPECT_EQ(body(project), c.expected) << c.what;
    }
}

// The three things the clean text mends, each written both ways.
struct StyleCase {
    const char* what;
    std::function<void(Project&)> setUp;
    std::string clean;
    std::string compatible;
};

TEST(ReadMeGeneratorTest, CleanTextMendsWhatCompatibleTextKeeps)
{
    const std::string h0 = std::string(fixedHeading(0));
    const std::string h4 = std::string(fixedHeading(4));
    const std::string h7 = std::string(fixedHeading(7));
    const std::string h19 = std::string(fixedHeading(19));
    const StyleCase cases[] = {
        {"a multi-line value's lines end in one CR LF; a blank line inside holds no indent",
         [](Project& p) {
             p.sequence.insert(-1, "4", "");
             p.layout.itemLines[4] = 1;
             p.layout.itemIndent[4] = 2;
             p.summary = "one\r\n\r\ntwo\r\n";
         },
         h4 + "\r\n  one\r\n\r\n  two\r\n", h4 + "\r\n  one\r\r\n  \r\r\n  two\r\r\n"},
        {"history rows' texts too",
         [](Project& p) {
             p.sequence.insert(-1, "7", "");
             p.layout.itemLines[7] = 1;
             p.history = {{"d", "v", "x\r\ny"}};
         },
         h7 + "\r\nd  v\r\nx\r\ny\r\n\r\n", h7 + "\r\nd  v\r\nx\r\r\ny\r\n\r\n"},
        {"a CR LF inside a single-line value becomes one line end",
         [](Project& p) {
             p.sequence.insert(-1, "0", "");
             // Compatible text turns the LF into CR LF and leaves the CR before it, which gives CR
             // CR LF. Clean text takes the pair as one line end.
             p.dataName = "a\r\nb";
         },
         h0 + "a\r\nb\r\n", h0 + "a\r\r\nb\r\n"},
        {"the copyright is indented like every item",
         [](Project& p) {
             p.sequence.insert(-1, "19", "");
             p.layout.itemLines[19] = 1;
             p.layout.itemIndent[19] = 2;
             p.author.copyright = "a\r\nb";
         },
         h19 + "\r\n  a\r\n  b\r\n", h19 + "\r\n    a\r\r\n  b\r\n"},
        {"an empty single-line value writes nothing after the heading block",
         [](Project& p) {
             p.sequence.insert(-1, "0", "");
             // The empty line after the item makes visible where the item ends. Clean text has
             // just the heading's line end before it; compatible text has a line of two spaces as
             // well.
             p.sequence.insert(-1, "50", "");
             p.layout.itemLines[0] = 1;
             p.layout.itemIndent[0] = 2;
         },
         h0 + "\r\n\r\n", h0 + "\r\n  \r\n\r\n"},
        {"an empty copyright leaves no indent behind",
         [](Project& p) {
             p.sequence.insert(-1, "19", "");
             p.sequence.insert(-1, "0", "");
             p.layout.itemLines[19] = 1;
             p.layout.itemIndent[19] = 3;
             p.dataName = "N";
         },
         h19 + "\r\n" + h0 + "N\r\n", h19 + "\r\n   " + h0 + "N\r\n"},
        {"an empty item with line count 0 still ends its heading's line; a value of line breaks only is empty",
         [](Project& p) {
             p.sequence.insert(-1, "4", "");
             p.sequence.insert(-1, "7", "");
             p.sequence.insert(-1, "0", "");
             // Clean text finds nothing but line breaks here and treats the value as empty.
             // Compatible text writes a line holding the CR, and it does not end the heading line
             // of the history without rows, so the next heading joins it.
             p.summary = "\r\n";
             p.dataName = "N";
         },
         h4 + "\r\n" + h7 + "\r\n" + h0 + "N\r\n", h4 + "\r\r\n" + h7 + h0 + "N\r\n"},
    };
    for (const auto& c : cases) {
        Project project = newProject(nullptr);
        c.setUp(project);
        EXPECT_EQ(body(project, {}), c.clean) << c.what;
        EXPECT_EQ(body(project, kCompatible), c.compatible) << c.what;
    }
}

// Left out: the item's heading, its line ends and its indent. Rules and
// blank lines are no items and stay; compatible text ignores the choice.
TEST(ReadMeGeneratorTest, EmptyItemsAreLeftOutWhenChosen)
{
    // Of these items just 1 holds something: 4 gets line breaks only, 7 has no rows, 8 no tree,
    // and 0, 19 and 21 no text.
    Project project = projectWithSequence({"51", "0", "4", "50", "7", "8", "19", "21", "1", "51"});
    project.layout.line1 = "=";
    project.layout.line1Count = 3;
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    for (std::size_t item = 0; item < kLayoutItemCount; ++item) {
        // With a line end and an indent on every item, one that was left out only in part would
        // show up as stray lines or spaces.
        project.layout.itemLines[item] = 1;
        project.layout.itemIndent[item] = 2;
    }
    project.summary = "\r\n\r\n"; // line breaks only
    project.name = "N";
    const std::string leftOut = body(project, {.leaveOutEmptyItems = true});
    EXPECT_EQ(leftOut, "===\r\n\r\n[" + std::string(fixedHeading(1)) + "]\r\n  N\r\n===\r\n");
    EXPECT_EQ(body(project, {.compatible = true, .leaveOutEmptyItems = true}), body(project, kCompatible));
    const std::string kept = body(project, {});
    for (const int item : {0, 4, 7, 8, 19})
        EXPECT_NE(kept.find(std::string(fixedHeading(item))), std::string::npos) << item;
    // Item 21 has no name set, so its empty brackets are the sign that it was written.
    EXPECT_NE(kept.find("[]"), std::string::npos) << "the unnamed user item 21";
}

// Between two entries that write something, the line ends are the longest
// run the layout puts there: those that only separated left-out items go.
TEST(ReadMeGeneratorTest, LineEndsThatOnlySeparatedLeftOutItemsGo)
{
    struct RunCase {
        const char* what;
        std::vector<const char*> codes;
        std::string clean;
    };
    const std::string named = "[" + std::string(fixedHeading(1)) + "]N\r\n";
    // Left-out items split the line ends around them into runs, and the longest run is kept. 50,
    // 4, 50, 5, 50 has runs of 1, 1 and 1 and leaves one empty line; 50, 50, 4, 50 has runs of 2
    // and 1 and leaves two. An unknown code splits nothing, so 50, 99, 50 is one run of two.
    const std::vector<RunCase> cases = {
        {"one blank line where three separated empty items",
         {"1", "50", "4", "50", "5", "50", "1"},
         named + "\r\n" + named},
        {"the longest run stays", {"1", "50", "50", "4", "50", "1"}, named + "\r\n\r\n" + named},
        {"a run without left-out items is the layout's", {"1", "50", "50", "50", "1"}, named + "\r\n\r\n\r\n" + named},
        {"rules meet where only empty items stood", {"51", "4", "50", "5", "51"}, "===\r\n\r\n===\r\n"},
        {"before the first entry", {"50", "4", "50", "1"}, "\r\n" + named},
        {"after the last entry", {"1", "50", "4", "50", "5", "50"}, named + "\r\n"},
        {"a web address that is only its scheme", {"1", "50", "12", "50", "1"}, named + "\r\n" + named},
        {"an unknown code is no item", {"1", "50", "99", "50", "1"}, named + "\r\n\r\n" + named},
    };
    for (const auto& c : cases) {
        Project project = newProject(nullptr);
        for (const char* code : c.codes)
            project.sequence.insert(-1, code, "");
        project.layout.bracketLeft = "[";
        project.layout.bracketRight = "]";
        project.layout.line1 = "=";
        project.layout.line1Count = 3;
        project.name = "N";
        project.author.url = "http://";
        EXPECT_EQ(body(project, {.leaveOutEmptyItems = true}), c.clean) << c.what;
        // The choice must not change compatible text, so that text is compared with itself instead
        // of being spelled out for each case.
        const std::string compatible = body(project, kCompatible);
        EXPECT_EQ(body(project, {.compatible = true, .leaveOutEmptyItems = true}), compatible) << c.what;
    }
}

// Kept, the placeholder is written as it stands; compatible text too.
TEST(ReadMeGeneratorTest, SchemeOnlyAddressIsNothingToShow)
{
    Project project = projectWithSequence({"12"});
    project.author.url = "https://";
    // A bare scheme is text, so the item is not empty, yet it has nothing to show. Leaving items
    // out goes by the second answer, which is why the body is empty below.
    EXPECT_TRUE(layoutItemHasNothingToShow(project, kItemUrl));
    EXPECT_FALSE(layoutItemIsEmpty(project, kItemUrl));
    EXPECT_EQ(body(project, {.leaveOutEmptyItems = true}), "");
    EXPECT_NE(body(project, {}).find("https://"), std::string::npos);
    EXPECT_NE(body(project, kCompatible).find("https://"), std::string::npos);
    project.author.url = "https://example.jp/";
    EXPECT_FALSE(layoutItemHasNothingToShow(project, kItemUrl));
    EXPECT_NE(body(project, {.leaveOutEmptyItems = true}).find("https://example.jp/"), std::string::npos);
    project.author.mail = "mailto:";
    EXPECT_FALSE(layoutItemHasNothingToShow(project, 11)) << "only the web address item";
}

TEST(ReadMeGeneratorTest, AnItemIsEmptyWhenItHasNothingToShow)
{
    Project project = newProject(nullptr);
    project.summary = "\r\n";
    project.notes = " ";
    EXPECT_TRUE(layoutItemIsEmpty(project, 4));
    EXPECT_FALSE(layoutItemIsEmpty(project, 5)) << "a space is text";
    EXPECT_TRUE(layoutItemIsEmpty(project, kItemHistory));
    EXPECT_TRUE(layoutItemIsEmpty(project, kItemFileComposition));
    // The row and the tree item count by being there: a history row of three empty texts is enough
    // to make the item not empty.
    project.history = {{"", "", ""}};
    project.files.appendChild(FileTree::kNone, "/T");
    EXPECT_FALSE(layoutItemIsEmpty(project, kItemHistory));
    EXPECT_FALSE(layoutItemIsEmpty(project, kItemFileComposition));
}

TEST(ReadMeGeneratorTest, GeneratingLeavesTheProjectAsItWas)
{
    Project project = projectWithSequence({"20", "4"});
    project.author.userItem1 = "new name";
    const Project before = project;
    for (const ReadMeStyle style : {ReadMeStyle{}, kCompatible, ReadMeStyle{.leaveOutEmptyItems = true}})
        generateReadMe(project, "U", style);
    EXPECT_EQ(project, before);
}

// Every other part of the ReadMe keeps its bytes: only the tree's dots follow
// the measure of its names.
TEST(ReadMeGeneratorTest, NameWidthMeasureReachesTheFileTreeOnly)
{
    Project project = projectWithSequence({"1", "8"});
    project.name = "name";
    project.layout.itemLines[8] = 1;
    // abcd has 4 bytes and ef 2, so by bytes ef gets 3 + 4 - 2 = 5 dots. With each name taken as
    // one column, both get three.
    project.files.appendChild(FileTree::kNone, "abcd", "c");
    project.files.appendChild(FileTree::kNone, "ef", "d");
    const auto oneColumn = [](std::string_view) { return std::size_t{1}; };

    const std::string byBytes = generateReadMe(project, "U");
    const std::string byMeasure = generateReadMe(project, "U", {}, kMaxReadMeBytes, oneColumn);

    EXPECT_EQ(byBytes, generateReadMe(project, "U", {}, kMaxReadMeBytes, byteWidth));
    const std::string head = std::string(fixedHeading(1)) + "name\r\n" + std::string(fixedHeading(8)) + "\r\n";
    // The marks are literals of their own because a hex escape takes in every hex digit that
    // follows it: joined to abcd or ef, the escape would swallow the start of the name.
    EXPECT_EQ(byBytes, head +
                           "\x84\xA5"
                           "abcd...c\r\n"
                           "\x84\xA4"
                           "ef.....d\r\n" +
                           closingBlock("U"));
    EXPECT_EQ(byMeasure, head +
                             "\x84\xA5"
                             "abcd...c\r\n"
                             "\x84\xA4"
                             "ef...d\r\n" +
                             closingBlock("U"));
}

TEST(ReadMeGeneratorTest, HugeCountsAreRefusedBeforeTheLimit)
{
    Project project = projectWithSequence({"51"});
    project.layout.line1 = "ab";
    // Two characters times 4,294,967,295 make 8,589,934,590 bytes, more than 32 bits can count.
    // The size has to be worked out and refused before the line is built.
    project.layout.line1Count = 0xFFFFFFFF;
    EXPECT_THROW(generateReadMe(project, "U"), ReadMeTooLarge);

    project = projectWithSequence({"0"});
    project = projectWithSequence({"8"});
    project.files.appendChild(FileTree::kNone, "/T");
    project.layout.itemIndent[8] = 0xFFFFFFFF;
    EXPECT_THROW(generateReadMe(project, "U"), ReadMeTooLarge);

    project = projectWithSequence({"0"});
    project.layout.itemLines[0] = 1000;
    // The 1000 line ends after the heading take 2000 bytes, past the limit of 1500. Under 4000 the
    // text fits: 8 bytes of heading, those 2000, 2 for the line end of the empty value, and the
    // closing block.
    EXPECT_THROW(generateReadMe(project, "U", kCompatible, 1500), ReadMeTooLarge);
    EXPECT_EQ(generateReadMe(project, "U", kCompatible, 4000).size(), 8 + 2000 + 2 + closingBlock("U").size());
}

// A ReadMe of a few MiB: a tree of many items, names and comments of mixed
// lengths, and a multi-line value.
Project projectOfManyItems()
{
    Project project = projectWithSequence({"3", "8", "50"});
    project.notes = "one\r\n\r\ntwo";
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool", "the tool");
    // Comment lengths run from 0 to 6, so every seventh file has no comment and no dots. The
    // number of files makes the text large enough to be handed over in several pieces.
    for (int i = 0; i < 100000; ++i)
        project.files.appendChild(top, "file" + std::to_string(i) + ".txt", std::string(i % 7, 'c'));
    return project;
}

TEST(ReadMeGeneratorTest, AStreamedReadMeComesInPiecesEndingInLineEndsThatMakeTheWhole)
{
    const Project project = projectOfManyItems();
    std::vector<std::string> pieces;
    streamReadMe(project, "U", [&pieces](std::string_view piece) { pieces.emplace_back(piece); });

    ASSERT_GT(pieces.size(), 2u);
    std::string whole;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A piece cut in the middle of a line, or between CR and LF, fails here. The last one is
        // exempt, as it ends where the text does.
        if (i + 1 < pieces.size()) {
            EXPECT_TRUE(pieces[i].ends_with("\r\n")) << "piece " << i;
        }
        whole += pieces[i];
    }
    EXPECT_EQ(whole, generateReadMe(project, "U"));
}

TEST(ReadMeGeneratorTest, AStreamedReadMeCountsItsLimitOverAllPieces)
{
    const Project project = projectOfManyItems();
    const std::size_t size = generateReadMe(project, "U").size();
    std::size_t given = 0;
    // The sink counts into given by reference, so given has to be set back to 0 before the second
    // run.
    const ReadMeSink count = [&given](std::string_view piece) { given += piece.size(); };

    EXPECT_THROW(streamReadMe(project, "U", count, {}, size - 1), ReadMeTooLarge);
    // Pieces handed over before the throw cannot be called back: a caller may have received part
    // of the text by then, though not the whole.
    EXPECT_LT(given, size);
    given = 0;
    streamReadMe(project, "U", count, {}, size);
    EXPECT_EQ(given, size);
}

} // namespace
} // namespace pandolin

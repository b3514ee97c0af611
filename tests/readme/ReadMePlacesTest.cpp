#include "CaseName.h"
#include "ReadMeSpanChecks.h"
#include "TestProjects.h"
#include "readme/ReadMeGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pandolin {
namespace {

using test::bytesOf;
using test::expectLinesHold;
using test::projectWithSequence;

// A project with something in every kind of item: single- and multi-line
// values, the copyright, two releases, a tree with nested items and
// comments, and an empty item.
Project filledProject()
{
    Project project = projectWithSequence({"51", "1", "4", "50", "7", "8", "5", "19", "1", "52"});
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    for (std::size_t item = 0; item < kLayoutItemCount; ++item) {
        project.layout.itemLines[item] = 1;
        project.layout.itemIndent[item] = 2;
    }
    project.layout.line1 = "=";
    project.layout.line1Count = 4;
    project.layout.line2 = "-";
    project.layout.line2Count = 4;
    project.name = "Tool";
    project.summary = "one\r\n\r\ntwo";
    project.author.copyright = "(C) me\r\nall rights";
    project.history = {{"2026/12/01", "1.0", "first\r\nsecond line"}, {"2026/11/01", "0.9", "trial"}};
    const auto top = project.files.appendChild(FileTree::kNone, "/tool", "top");
    const auto bin = project.files.appendChild(top, "bin");
    project.files.appendChild(bin, "tool.exe", "program");
    project.files.appendChild(top, "ReadMe.txt", "this file");
    return project;
}

// The bytes an item writes do not depend on what stands around it, so each
// place must hold what the item's ReadMe alone holds.
std::string itemAlone(Project project, int item, const ReadMeStyle& style)
{
    project.sequence = LayoutSequence();
    project.sequence.insert(-1, sequenceCodeText(item), "");
    return generateReadMe(project, std::nullopt, style);
}

struct PlacesCase {
    const char* what;
    ReadMeStyle style;
    std::vector<int> placedItems;
};

class ReadMePlacesTest : public testing::TestWithParam<PlacesCase> {};

TEST_P(ReadMePlacesTest, EachPlaceCoversExactlyTheBytesItsItemWrote)
{
    const PlacesCase& param = GetParam();
    const Project project = filledProject();
    const PlacedReadMe placed = generatePlacedReadMe(project, "https://example.jp/", param.style);

    EXPECT_EQ(placed.bytes, generateReadMe(project, "https://example.jp/", param.style));
    std::vector<int> items;
    std::size_t previousEnd = 0;
    for (const ReadMeItemPlace& place : placed.places) {
        const std::string what = std::string(param.what) + ", item " + std::to_string(place.item);
        items.push_back(place.item);
        EXPECT_GE(place.span.begin, previousEnd) << what;
        previousEnd = place.span.end;
        EXPECT_EQ(bytesOf(placed.bytes, place.span), itemAlone(project, place.item, param.style)) << what;
        expectLinesHold(placed.bytes, place.span, what);
        for (const ReadMeSpan& part : place.parts)
            expectLinesHold(placed.bytes, part, what + " part");
    }
    EXPECT_EQ(items, param.placedItems);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ReadMePlacesTest,
    testing::Values(PlacesCase{"clean", {}, {1, 4, 7, 8, 5, 19, 1}},
                    PlacesCase{"compatible", {.compatible = true}, {1, 4, 7, 8, 5, 19, 1}},
                    // The empty notes (5) are left out, and so have no place.
                    PlacesCase{"empty items left out", {.leaveOutEmptyItems = true}, {1, 4, 7, 8, 19, 1}}),
    [](const auto& info) { return test::caseName(info.param.what); });

// Each row's part runs from its date to the blank line that ends it; the
// rows together are the item's text after its heading block.
TEST(ReadMePlacesTest, EachHistoryRowHasThePartOfItsOwnLines)
{
    const Project project = filledProject();
    const PlacedReadMe placed = generatePlacedReadMe(project, std::nullopt);
    const std::vector<ReadMeSpan> item = spansOf(placed.places, {kItemHistory});
    ASSERT_EQ(item.size(), 1u);
    const std::vector<ReadMeSpan> first = spansOf(placed.places, {kItemHistory, 0});
    const std::vector<ReadMeSpan> second = spansOf(placed.places, {kItemHistory, 1});
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(bytesOf(placed.bytes, first[0]), "  2026/12/01  1.0\r\n  first\r\n  second line\r\n\r\n");
    EXPECT_EQ(bytesOf(placed.bytes, second[0]), "  2026/11/01  0.9\r\n  trial\r\n\r\n");
    EXPECT_EQ(first[0].endLine - first[0].firstLine, 4u);
    EXPECT_EQ(second[0].firstLine, first[0].endLine);
    EXPECT_EQ(second[0].end, item[0].end);
    EXPECT_EQ(bytesOf(placed.bytes, byteSpan(item[0].begin, first[0].begin)),
              "[" + std::string(fixedHeading(7)) + "]\r\n");
    EXPECT_TRUE(spansOf(placed.places, {kItemHistory, 2}).empty());
}

// Tree item i is line i of the listing, whatever its depth.
TEST(ReadMePlacesTest, EachTreeItemHasTheLineThatDrawsIt)
{
    const Project project = filledProject();
    const PlacedReadMe placed = generatePlacedReadMe(project, std::nullopt);
    const std::vector<std::string> lines = {
        "  \x84\xA4/tool...top\r\n",
        "    \x84\xA5"
        "bin\r\n",
        "    \x84\xA0\x84\xA4tool.exe...program\r\n",
        "    \x84\xA4ReadMe.txt...this file\r\n",
    };
    std::size_t previousLine = 0;
    for (int item = 0; item < static_cast<int>(lines.size()); ++item) {
        const std::vector<ReadMeSpan> spans = spansOf(placed.places, {kItemFileComposition, item});
        ASSERT_EQ(spans.size(), 1u) << item;
        EXPECT_EQ(bytesOf(placed.bytes, spans[0]), lines[static_cast<std::size_t>(item)]) << item;
        EXPECT_EQ(spans[0].endLine, spans[0].firstLine + 1) << item;
        if (item > 0) {
            EXPECT_EQ(spans[0].firstLine, previousLine + 1) << item;
        }
        previousLine = spans[0].firstLine;
    }
    EXPECT_TRUE(spansOf(placed.places, {kItemFileComposition, 4}).empty());
}

// An item written twice is found twice; one the layout leaves out, never.
TEST(ReadMePlacesTest, APartIsFoundWhereverTheLayoutWritesItsItem)
{
    const Project project = filledProject();
    const PlacedReadMe placed = generatePlacedReadMe(project, std::nullopt);
    const std::vector<ReadMeSpan> name = spansOf(placed.places, {1});
    ASSERT_EQ(name.size(), 2u);
    EXPECT_EQ(bytesOf(placed.bytes, name[0]), bytesOf(placed.bytes, name[1]));
    EXPECT_LT(name[0].endLine, name[1].firstLine);
    EXPECT_TRUE(spansOf(placed.places, {0}).empty());
    EXPECT_TRUE(spansOf(placed.places, {kItemHistory, -7}).empty());
}

// With a line count of 0 the value starts on the heading's line, and an
// empty compatible value ends in the middle of a line: the next entry's
// place starts on that same line.
TEST(ReadMePlacesTest, PlacesThatShareALineBothHoldIt)
{
    Project project = projectWithSequence({"5", "4"});
    project.layout.itemLines[4] = 0;
    project.layout.itemLines[5] = 0;
    project.summary = "s";
    const PlacedReadMe placed = generatePlacedReadMe(project, std::nullopt, {.compatible = true});
    ASSERT_EQ(placed.places.size(), 2u);
    const ReadMeSpan notes = placed.places[0].span;
    const ReadMeSpan summary = placed.places[1].span;
    EXPECT_EQ(bytesOf(placed.bytes, notes), std::string(fixedHeading(5)));
    EXPECT_EQ(bytesOf(placed.bytes, summary), std::string(fixedHeading(4)) + "s\r\n");
    EXPECT_EQ(notes.firstLine, 0u);
    EXPECT_EQ(notes.endLine, 1u);
    EXPECT_EQ(summary.firstLine, 0u);
    EXPECT_EQ(summary.endLine, 1u);
}

} // namespace
} // namespace pandolin

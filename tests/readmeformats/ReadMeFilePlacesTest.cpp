#include "CaseName.h"
#include "ReadMeSpanChecks.h"
#include "TestProjects.h"
#include "readmeformats/ReadMeOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pandolin {
namespace {

using test::bytesOf;
using test::expectLinesHold;
using test::projectWithSequence;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Japanese text in single- and multi-line values, history rows that fit a
// table, a nested tree with comments.
Project filledProject()
{
    Project project = projectWithSequence({"51", "0", "1", "4", "7", "8", "5", "19", "0"});
    project.layout.line1 = "=";
    project.layout.line1Count = 4;
    for (std::size_t item = 0; item < kLayoutItemCount; ++item) {
        project.layout.itemLines[item] = 1;
        project.layout.itemIndent[item] = 2;
    }
    project.dataName = "tool.zip";
    project.name = "Tool";
    project.summary = "\x8A\xBF\x8E\x9A\r\n\r\nsecond"; // 漢字
    project.author.copyright = "(C) me\r\nall rights";
    project.history = {{"2026/12/01", "1.0", "first"}, {"2026/11/01", "0.9", "\x83\x65\x83\x58\x83\x67"}};
    const auto top = project.files.appendChild(FileTree::kNone, "/tool", "\x8F\xE3"); // 上
    project.files.appendChild(top, "bin", "programs");
    project.files.appendChild(top, "ReadMe.txt");
    return project;
}

// The file's bytes for the item alone, without a mark: what the item's
// place must hold in the whole file.
std::string itemAlone(Project project, int item, const ReadMeOutputOptions& options)
{
    project.sequence = LayoutSequence();
    project.sequence.insert(-1, sequenceCodeText(item), "");
    std::string bytes = readMeFileBytes(project, "", options);
    if (bytes.starts_with(kByteOrderMark))
        bytes.erase(0, kByteOrderMark.size());
    return bytes;
}

struct FileCase {
    const char* what;
    ReadMeOutputOptions options;
};

class ReadMeFilePlacesTest : public testing::TestWithParam<FileCase> {};

// Every text format: the bytes are the ones the file gets, and each place
// holds exactly the item's own text in the file's encoding and line ends.
TEST_P(ReadMeFilePlacesTest, PlacesFollowTheTextIntoTheFilesEncodingAndLineEnds)
{
    const FileCase& param = GetParam();
    const Project project = filledProject();
    const PlacedReadMe placed = placedReadMeFileBytes(project, "https://example.jp/", param.options);
    EXPECT_EQ(placed.bytes, readMeFileBytes(project, "https://example.jp/", param.options));
    std::vector<int> items;
    for (const ReadMeItemPlace& place : placed.places) {
        const std::string what = std::string(param.what) + ", item " + std::to_string(place.item);
        items.push_back(place.item);
        EXPECT_EQ(bytesOf(placed.bytes, place.span), itemAlone(project, place.item, param.options)) << what;
        expectLinesHold(placed.bytes, place.span, what);
        for (const ReadMeSpan& part : place.parts)
            expectLinesHold(placed.bytes, part, what + " part");
    }
    // Compatible text keeps the empty notes (5).
    const std::vector<int> expected =
        param.options.compatible ? std::vector<int>{0, 1, 4, 7, 8, 5, 19, 0} : std::vector<int>{0, 1, 4, 7, 8, 19, 0};
    EXPECT_EQ(items, expected) << param.what;
    const std::vector<ReadMeSpan> tree = spansOf(placed.places, {kItemFileComposition, 1});
    ASSERT_EQ(tree.size(), 1u);
    const std::string line = bytesOf(placed.bytes, tree[0]);
    EXPECT_NE(line.find("bin..."), std::string::npos) << param.what << ": " << line;
    EXPECT_TRUE(line.ends_with('\n')) << param.what;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ReadMeFilePlacesTest,
    testing::Values(FileCase{"Shift-JIS CR LF", {}},
                    // CR CR LF ends a compatible value's lines: the CRs fold into the line end.
                    FileCase{"compatible Shift-JIS LF", {.shiftJisLineEnd = ReadMeLineEnd::Lf, .compatible = true}},
                    FileCase{"compatible UTF-8 with a mark",
                             {.encoding = ReadMeEncoding::Utf8, .byteOrderMark = true, .compatible = true}},
                    FileCase{"UTF-8 LF", {.encoding = ReadMeEncoding::Utf8, .lineEnd = ReadMeLineEnd::Lf}}),
    [](const auto& info) { return test::caseName(info.param.what); });

// A hand-made bracket ending in CR, an empty compatible value after it and
// a line-end entry: the place ends between the CR and the line feed, which
// become one line end together and stay the next entry's.
TEST(ReadMeFilePlacesTest, APlaceEndingBetweenACrAndItsLineFeedEndsBeforeTheLineEnd)
{
    Project project = projectWithSequence({"5", "50", "1"});
    project.layout.bracketRight = "]\r";
    project.layout.itemLines[5] = 0;
    project.name = "N";
    for (const ReadMeEncoding encoding : {ReadMeEncoding::ShiftJis, ReadMeEncoding::Utf8}) {
        const ReadMeOutputOptions options{.encoding = encoding,
                                          .lineEnd = ReadMeLineEnd::Lf,
                                          .shiftJisLineEnd = ReadMeLineEnd::Lf,
                                          .compatible = true};
        const PlacedReadMe placed = placedReadMeFileBytes(project, "", options);
        EXPECT_EQ(placed.bytes, readMeFileBytes(project, "", options));
        ASSERT_EQ(placed.places.size(), 2u);
        EXPECT_EQ(placed.bytes.substr(placed.places[0].span.end, 1), "\n");
        EXPECT_EQ(placed.places[0].span.endLine, 1u);
        EXPECT_EQ(placed.places[1].span.firstLine, 1u);
    }
}

std::string utf8(const char* text)
{
    return text;
}

// Markdown: the title names the software, single-line items are list
// lines, the rest a heading with the blocks below it; history rows are
// table rows, tree items code lines.
TEST(ReadMeFilePlacesTest, MarkdownPlacesAreTheBlocksEachItemBecomes)
{
    const Project project = filledProject();
    const PlacedReadMe placed =
        placedReadMeFileBytes(project, "https://example.jp/", {.format = ReadMeFormat::Markdown});
    EXPECT_EQ(placed.bytes, readMeFileBytes(project, "https://example.jp/", {.format = ReadMeFormat::Markdown}));
    const auto only = [&](const ReadMePart& part) {
        const std::vector<ReadMeSpan> spans = spansOf(placed.places, part);
        EXPECT_EQ(spans.size(), 1u) << part.item << "/" << part.part;
        for (const ReadMeSpan& span : spans)
            expectLinesHold(placed.bytes, span, std::to_string(part.item));
        return spans.empty() ? std::string() : bytesOf(placed.bytes, spans[0]);
    };
    EXPECT_EQ(only({1}), "# Tool\n");
    EXPECT_EQ(only({4}), utf8("## 概要\n\n漢字\n\nsecond\n"));
    EXPECT_EQ(only({kItemHistory, 0}), "| 2026/12/01 | 1.0 | first |\n");
    EXPECT_EQ(only({kItemHistory, 1}), utf8("| 2026/11/01 | 0.9 | テスト |\n"));
    EXPECT_EQ(only({kItemFileComposition, 0}), utf8("└/tool...上\n"));
    EXPECT_EQ(only({kItemFileComposition, 2}), utf8("  └ReadMe.txt\n"));
    EXPECT_TRUE(only({kItemHistory}).starts_with(utf8("## 更新履歴\n\n| 日付 |")));
    EXPECT_TRUE(only({kItemFileComposition}).ends_with("```\n"));
    EXPECT_TRUE(only({19}).starts_with(utf8("## 著作権\n")));
    // The data name is in the list twice, as the layout names it twice.
    const std::vector<ReadMeSpan> dataName = spansOf(placed.places, {0});
    ASSERT_EQ(dataName.size(), 2u);
    EXPECT_EQ(bytesOf(placed.bytes, dataName[0]), utf8("- **データ名**: tool.zip\n"));
    EXPECT_EQ(dataName[0].endLine, dataName[0].firstLine + 1);
    // Empty notes have nothing to show.
    EXPECT_TRUE(spansOf(placed.places, {5}).empty());
}

// A name holding a line end is still one tree item: its part is its lines
// together, and every later item keeps its own part.
TEST(ReadMeFilePlacesTest, MarkdownTreeItemsKeepTheirPartsPastANameOfTwoLines)
{
    Project project = filledProject();
    project.files.appendChild(0, "two\r\nlines", "c");
    project.files.appendChild(0, "last");
    const PlacedReadMe placed = placedReadMeFileBytes(project, "", {.format = ReadMeFormat::Markdown});
    EXPECT_EQ(placed.bytes, readMeFileBytes(project, "", {.format = ReadMeFormat::Markdown}));
    const auto part = [&](int item) {
        const std::vector<ReadMeSpan> spans = spansOf(placed.places, {kItemFileComposition, item});
        EXPECT_EQ(spans.size(), 1u) << item;
        return spans.empty() ? std::string() : bytesOf(placed.bytes, spans[0]);
    };
    EXPECT_EQ(part(3), utf8("  ├two\nlines...c\n"));
    EXPECT_EQ(part(4), utf8("  └last\n"));
}

// A release that takes several lines is a heading and its text; its part
// holds both.
TEST(ReadMeFilePlacesTest, MarkdownReleasesAreTheirHeadingAndText)
{
    Project project = filledProject();
    project.history[0].text = "first\r\nsecond";
    const PlacedReadMe placed = placedReadMeFileBytes(project, "", {.format = ReadMeFormat::Markdown});
    const std::vector<ReadMeSpan> first = spansOf(placed.places, {kItemHistory, 0});
    const std::vector<ReadMeSpan> second = spansOf(placed.places, {kItemHistory, 1});
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(bytesOf(placed.bytes, first[0]), "### 2026/12/01 1.0\n\nfirst  \nsecond\n");
    EXPECT_EQ(bytesOf(placed.bytes, second[0]), utf8("### 2026/11/01 0.9\n\nテスト\n"));
}

} // namespace
} // namespace pandolin

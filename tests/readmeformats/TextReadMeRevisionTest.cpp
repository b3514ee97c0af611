/*
 * Checks that patching a ReadMe after an edit gives what writing the edited project from scratch
 * gives. Each case writes filledProject(), edits a copy, and asks for a revision from the old
 * project, the old places and the new project. applied() puts the replacements into the old bytes,
 * and expectRevisedIsWhole() compares the outcome with a fresh write. A second revision then
 * starts from the places the first one returned, so an offset left stale shows up there. The text
 * and Markdown suites share the edits in kEdits, each with its own column for whether a revision
 * is possible.
 */
#include "CaseName.h"
#include "TestProjects.h"
#include "readmeformats/MarkdownReadMe.h"
#include "readmeformats/TextReadMe.h"
#include "readmeformats/TextReadMeRevision.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace pandolin {
namespace {

using test::projectWithSequence;

// The summary twice, the tree between fields, a history, a user item; a
// tree whose lines have prefixes of pipes and gaps, groups of names of
// different widths, kanji that UTF-8 lines up by columns, items without a
// comment, one with backticks that make the Markdown's code fence longer.
Project filledProject()
{
    // "4" stands twice, so a changed summary has to be replaced in two places.
    Project project = projectWithSequence({"4", "51", "8", "1", "7", "20", "50", "4"});
    project.layout.line1 = "=";
    project.layout.line1Count = 4;
    project.layout.itemIndent[kItemFileComposition] = 2;
    project.layout.itemIndent[kItemHistory] = 1;
    project.name = "Tool";
    project.summary = "\x8A\xBF\x8E\x9A\r\nsecond"; // 漢字
    project.author.userItem1 = "Extra";
    project.author.userText1 = "extra text";
    project.history = {{"2026/12/01", "1.0", "first"}, {"2026/11/01", "0.9", "two\r\nlines"}};
    // The edits below address the tree by index, in the order of these calls: 0 is /tool, 1 bin, 2
    // the kanji file, 3 deep, 4 leaf.txt, 5 ReadMe.txt, and 6 to 75 are the numbered files. An
    // item put in between shifts every index after it.
    const auto top = project.files.appendChild(FileTree::kNone, "/tool", "\x8F\xE3"); // 上
    const auto bin = project.files.appendChild(top, "bin", "programs");
    project.files.appendChild(bin, "\x8A\xBF\x8E\x9A.exe", "kanji");
    const auto deep = project.files.appendChild(bin, "deep");
    project.files.appendChild(deep, "leaf.txt", "leaf");
    project.files.appendChild(top, "ReadMe.txt");
    // Seventy siblings give one edit enough comments to pass the point where replacing them is
    // given up. The first of them, item 6, has the backticks.
    for (int file = 0; file < 70; ++file)
        project.files.appendChild(top, "file" + std::to_string(file) + ".dat", file == 0 ? "````data" : "data");
    return project;
}

using Edit = std::function<void(Project&)>;

// The two flags say whether a revision is expected at all; a refusal is a valid answer, and the
// caller then has to write the ReadMe whole.
struct EditCase {
    const char* what;
    Edit edit;
    bool revises;
    bool revisesMarkdown;
    // Makes the text revision depend on the options too: an emptied item can be replaced where
    // empty items are kept, but not where they are left out.
    bool emptiesAnItem = false;
};

void setComment(Project& project, FileTree::Index item, const std::string& comment)
{
    project.files.setComment(item, comment);
}

const EditCase kEdits[] = {
    {"nothing", [](Project&) {}, true, true},
    {"a field", [](Project& p) { p.name = "Tool with a longer name"; }, true, true},
    {"a field named twice", [](Project& p) { p.summary = "short"; }, true, true},
    {"a field gains lines", [](Project& p) { p.summary += "\r\nthird\r\n\r\nfifth"; }, true, true},
    {"a history row", [](Project& p) { p.history[1].text = "one line"; }, true, true},
    {"a history row added",
     [](Project& p) {
         p.history.insert(p.history.begin(), {"2027/01/01", "2.0", "new"});
     },
     true, true},
    {"a user item's heading", [](Project& p) { p.author.userItem1 = "Another heading"; }, true, true},
    {"a comment deep in the tree", [](Project& p) { setComment(p, 4, "\x90\xE0\x96\xBE longer"); }, true, true}, // 説明
    {"a comment where there was none", [](Project& p) { setComment(p, 3, "now one"); }, true, true},
    {"a comment removed", [](Project& p) { setComment(p, 2, ""); }, true, true},
    {"comments of several items",
     [](Project& p) {
         // The first item, one in the middle and the last, so the replacements lie far apart and
         // each shifts the places behind it.
         setComment(p, 0, "top");
         setComment(p, 5, "read me");
         setComment(p, 75, "last");
     },
     true, true},
    {"more comments than are worth replacing",
     [](Project& p) {
         // Items 6 to 75, so 70 comments at once. The revision is refused, while the three of the
         // row before are still replaced one by one.
         for (FileTree::Index item = 6; item < 76; ++item)
             setComment(p, item, "changed");
     },
     false, false},
    {"a file name",
     [](Project& p) {
         // Rebuilds the tree in index order. A parent comes before its children, so item.parent is
         // already valid in the new tree and every item keeps its index.
         FileTree tree;
         for (const FileTreeItem& item : p.files.items())
             tree.appendChild(item.parent, item.text == "bin" ? "binaries" : item.text, item.comment);
         p.files = tree;
     },
     false, false},
    {"an item that comes",
     [](Project& p) {
         p.author.userText2 = "text";
         p.sequence.insert(-1, "21", "");
     },
     false, false},
    {"the layout", [](Project& p) { p.layout.bracketLeft = "<"; }, false, false},
    // Not when empty items are left out, nor in Markdown, which always does.
    {"an item emptied", [](Project& p) { p.author.userText1.clear(); }, true, false, true},
    {"a comment with a backtick", [](Project& p) { setComment(p, 4, "`code`"); }, true, true},
    {"a comment with a run of backticks that fences", [](Project& p) { setComment(p, 4, "```"); }, true, false},
    {"a comment that fenced no longer", [](Project& p) { setComment(p, 6, "data"); }, true, false},
    {"the title's field emptied", [](Project& p) { p.name.clear(); }, true, false, true},
};

struct OptionsCase {
    const char* what;
    ReadMeOutputOptions options;
};

// Each row sets only what differs from the defaults, so "empty items kept" is otherwise the same
// as the first row. The compatible row expects a refusal for every edit.
const OptionsCase kOptions[] = {
    {"Shift-JIS", {}},
    {"Shift-JIS with LF", {.shiftJisLineEnd = ReadMeLineEnd::Lf}},
    {"UTF-8 with a mark and LF",
     {.encoding = ReadMeEncoding::Utf8, .byteOrderMark = true, .lineEnd = ReadMeLineEnd::Lf}},
    {"UTF-8 with CR LF", {.encoding = ReadMeEncoding::Utf8}},
    {"empty items kept", {.leaveOutEmptyItems = false}},
    {"compatible", {.compatible = true}},
};

// Offsets count in the old bytes, so the replacements are applied from the last to the first. If
// bytes 2 to 4 became five bytes first, a replacement meant for 10 would have to go to 13. This
// needs replacements that are sorted by position and do not overlap.
std::string applied(std::string bytes, const std::vector<ByteReplacement>& replacements)
{
    for (auto it = replacements.rbegin(); it != replacements.rend(); ++it) {
        EXPECT_LE(it->end, bytes.size());
        bytes.replace(it->begin, it->end - it->begin, it->bytes);
    }
    return bytes;
}

// The revision made the ReadMe that the edited project makes whole, and
// knows where its places lie, so that the next revision starts right.
void expectRevisedIsWhole(const PlacedReadMe& revised, const PlacedReadMe& whole)
{
    EXPECT_EQ(revised.bytes, whole.bytes);
    EXPECT_EQ(revised.places, whole.places);
    EXPECT_EQ(revised.generatedBytes, whole.generatedBytes);
}

// Every edit runs with every set of options: 20 edits and 6 option sets make 120 tests.
class TextReadMeRevisionTest : public testing::TestWithParam<std::tuple<EditCase, OptionsCase>> {};

TEST_P(TextReadMeRevisionTest, ReplacesThePlacesOfWhatChangedOrSaysItCannot)
{
    const auto& [edit, options] = GetParam();
    const Project before = filledProject();
    const PlacedReadMe readMe = placedTextReadMe(before, std::nullopt, options.options);
    Project after = before;
    edit.edit(after);

    const std::optional<TextReadMeRevision> revision =
        revisedTextReadMe(before, readMe.places, readMe.generatedBytes, after, options.options);

    const bool itemGoes = edit.emptiesAnItem && options.options.leaveOutEmptyItems;
    // Fails in both directions: for a refusal where a revision is possible, and for a revision
    // where the ReadMe has to be written whole. "an item emptied" expects a value only with "empty
    // items kept".
    ASSERT_EQ(revision.has_value(), edit.revises && !options.options.compatible && !itemGoes);
    if (!revision)
        return;
    PlacedReadMe revised{applied(readMe.bytes, revision->replacements), revision->places, revision->generatedBytes};
    expectRevisedIsWhole(revised, placedTextReadMe(after, std::nullopt, options.options));

    // And on from there: the next key in a field after the tree.
    Project next = after;
    // The earlier edit may have changed the length of the tree, so the name's place has moved
    // since the first write. After "the title's field emptied" the name becomes just "x".
    next.name += "x";
    const std::optional<TextReadMeRevision> again =
        revisedTextReadMe(after, revised.places, revised.generatedBytes, next, options.options);
    ASSERT_TRUE(again.has_value());
    expectRevisedIsWhole({applied(revised.bytes, again->replacements), again->places, again->generatedBytes},
                         placedTextReadMe(next, std::nullopt, options.options));
}

INSTANTIATE_TEST_SUITE_P(Edits, TextReadMeRevisionTest,
                         testing::Combine(testing::ValuesIn(kEdits), testing::ValuesIn(kOptions)),
                         [](const auto& info) {
                             // googletest takes only letters, digits and underscores in a test
                             // name, so the blanks and commas have to go through caseName().
                             return test::caseName(std::string(std::get<0>(info.param).what) + ", " +
                                                   std::get<1>(info.param).what);
                         });

// The same edits of a Markdown ReadMe, which ends with a closing block.
class MarkdownReadMeRevisionTest : public testing::TestWithParam<EditCase> {};

// Both whole writes get this address but the revision does not, so whatever the writer makes of it
// has to survive from the old bytes.
constexpr std::string_view kDownloadUrl = "https://example.jp/tool.zip";

TEST_P(MarkdownReadMeRevisionTest, ReplacesThePlacesOfWhatChangedOrSaysItCannot)
{
    const EditCase& edit = GetParam();
    const Project before = filledProject();
    const PlacedReadMe readMe = placedMarkdownReadMe(before, kDownloadUrl);
    Project after = before;
    edit.edit(after);

    const std::optional<TextReadMeRevision> revision =
        revisedMarkdownReadMe(before, readMe.places, readMe.generatedBytes, after);

    // No options here, so the table's flag alone decides; it already says false for the edits that
    // empty an item.
    ASSERT_EQ(revision.has_value(), edit.revisesMarkdown);
    if (!revision)
        return;
    PlacedReadMe revised{applied(readMe.bytes, revision->replacements), revision->places, revision->generatedBytes};
    expectRevisedIsWhole(revised, placedMarkdownReadMe(after, kDownloadUrl));

    // The same second step as in the text test: it starts from the returned places, not from those
    // of the first write.
    Project next = after;
    next.name += "x";
    const std::optional<TextReadMeRevision> again =
        revisedMarkdownReadMe(after, revised.places, revised.generatedBytes, next);
    ASSERT_TRUE(again.has_value());
    expectRevisedIsWhole({applied(revised.bytes, again->replacements), again->places, again->generatedBytes},
                         placedMarkdownReadMe(next, kDownloadUrl));
}

INSTANTIATE_TEST_SUITE_P(Edits, MarkdownReadMeRevisionTest, testing::ValuesIn(kEdits),
                         [](const auto& info) { return test::caseName(info.param.what); });

// Only the bytes of what changed are given again: a field's place, not the
// tree after it.
TEST(TextReadMeRevision, ReplacesNoMoreThanThePlaceThatChanged)
{
    const Project before = filledProject();
    const PlacedReadMe readMe = placedTextReadMe(before, std::nullopt, {});
    Project after = before;
    after.name = "Other";
    after.files.setComment(4, "changed");

    const std::optional<TextReadMeRevision> revision =
        revisedTextReadMe(before, readMe.places, readMe.generatedBytes, after, {});

    ASSERT_TRUE(revision.has_value());
    // The name was edited first, yet its replacement comes second: they are sorted by position,
    // and the name stands after the tree. Stops here on another count, as both are indexed below.
    ASSERT_EQ(revision->replacements.size(), 2u);
    // Indent, no next item after the top, one after bin, none after deep.
    EXPECT_EQ(revision->replacements[0].bytes, "    \x84\xA0  \x84\xA4leaf.txt...changed\r\n");
    const std::string& name = revision->replacements[1].bytes;
    EXPECT_TRUE(name.ends_with("Other\r\n")) << name;
    // A limit on length: the name's line fits in it, while a replacement that took in neighbouring
    // items would not.
    EXPECT_LT(name.size(), 40u);
}

} // namespace
} // namespace pandolin

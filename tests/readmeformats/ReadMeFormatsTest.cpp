/*
 * Walks the table that readMeFormats() returns instead of naming its rows, so a format added there
 * is tested without a change here. The first test follows the lookups from a row to its name and
 * back. The second writes one sample project through readMeFileBytes() and placedReadMeFileBytes()
 * under two contrasting sets of text choices and compares the results. The last checks the
 * separate rule that gets a format from a file name.
 */
#include "ReadMeSpanChecks.h"
#include "TestProjects.h"
#include "readmeformats/ReadMeFormats.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Every ReadMe format's description, each row checked: what the profile and
// the command line call it, what the save dialog proposes, and what its
// writer makes whatever the text choices are.

namespace pandolin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The name is plain ASCII, so its bytes are alike in Shift-JIS and UTF-8 and one search finds it
// in both. The summary has kanji and a CR LF, so a wrong encoding or line end changes the bytes.
Project titledProject()
{
    Project project = test::projectWithSequence({"1", "4", "51", "8"});
    project.name = "Tool";
    project.summary = "\x8A\xBF\x8E\x9A\r\nsecond"; // 漢字
    project.layout.line1 = "-";
    project.layout.line1Count = 3;
    const auto top = project.files.appendChild(FileTree::kNone, "/tool", "\x8F\xE3"); // 上
    project.files.appendChild(top, "bin", "programs");
    return project;
}

TEST(ReadMeFormatsTest, EachFormatIsDescribedOnceAndFoundByItsName)
{
    std::set<std::string_view> names;
    std::set<std::string> controls;
    for (const ReadMeFormatDescription& format : readMeFormats()) {
        const std::string what(format.name);
        // Compares addresses: describe() has to return the table's own row, not an equal copy.
        EXPECT_EQ(&describe(format.format), &format) << what;
        EXPECT_EQ(readMeFormatNamed(format.name), format.format) << what;
        EXPECT_EQ(nameOf(format.format), format.name) << what;
        // insert() gives false in second for a name that an earlier row has already used.
        EXPECT_TRUE(names.insert(format.name).second) << what;
        EXPECT_TRUE(controls.insert(format.controlName).second) << what;
        EXPECT_FALSE(std::string(format.label).empty()) << what;
        // The suffix is held without its dot: "md" has to match a file name ending in ".md" and a
        // filter holding "(*.md)".
        EXPECT_TRUE(std::string(format.fileName).ends_with(std::string(".") + format.suffix)) << what;
        EXPECT_NE(std::string(format.filter).find(std::string("(*.") + format.suffix + ")"), std::string::npos) << what;
        EXPECT_NE(readMeFormatNames("|", "|").find(what), std::string::npos) << what;
    }
    // A name has to match exactly, so neither another case nor a trailing blank is forgiven.
    for (const std::string_view unknown : {"", "TEXT", "htm", "text "})
        EXPECT_EQ(readMeFormatNamed(unknown), std::nullopt) << unknown;
    // The second separator stands only before the last name, the first between the others.
    const std::string listed = readMeFormatNames(", ", " or ");
    EXPECT_TRUE(listed.starts_with(std::string(readMeFormats().front().name))) << listed;
    EXPECT_TRUE(listed.ends_with(" or " + std::string(readMeFormats().back().name))) << listed;
}

// The writer's placed bytes are the streamed ones, every place within them;
// a format with fixed choices writes them whatever the text choices say,
// and the text format follows its choices.
TEST(ReadMeFormatsTest, EachFormatsWriterPlacesWhatItStreamsInItsOwnEncoding)
{
    const Project project = titledProject();
    const ReadMeOutputOptions shiftJis{};
    const ReadMeOutputOptions utf8Mark{.encoding = ReadMeEncoding::Utf8, .byteOrderMark = true};
    for (const ReadMeFormatDescription& format : readMeFormats()) {
        // Stays empty for a format without fixed choices, as the loop goes on before it is set.
        std::string previous;
        for (ReadMeOutputOptions options : {shiftJis, utf8Mark}) {
            options.format = format.format;
            const std::string what = std::string(format.name) + (options.byteOrderMark ? ", UTF-8" : ", Shift-JIS");
            const std::string bytes = readMeFileBytes(project, "https://example.jp/", options);
            const PlacedReadMe placed = placedReadMeFileBytes(project, "https://example.jp/", options);
            EXPECT_EQ(placed.bytes, bytes) << what;
            EXPECT_FALSE(placed.places.empty()) << what;
            for (const ReadMeItemPlace& place : placed.places)
                test::expectLinesHold(placed.bytes, place.span, what);
            EXPECT_NE(bytes.find("Tool"), std::string::npos) << what;
            // Fixed choices win over those passed in.
            const ReadMeEncoding encoding = format.fixed ? format.fixed->encoding : options.encoding;
            EXPECT_EQ(fileEncoding(options), encoding) << what;
            if (!format.fixed)
                continue;
            EXPECT_EQ(bytes.starts_with(kByteOrderMark), format.fixed->byteOrderMark) << what;
            // The summary's own CR LF has to be converted too, or an LF format would still hold a
            // CR.
            EXPECT_EQ(bytes.find('\r') == std::string::npos, format.fixed->lineEnd == ReadMeLineEnd::Lf) << what;
            // Only the second round has something to compare: its UTF-8 choices against the
            // Shift-JIS ones before.
            if (!previous.empty()) {
                EXPECT_EQ(bytes, previous) << what << ": the text choices changed the bytes";
            }
            previous = bytes;
        }
    }
}

TEST(ReadMeFormats, AFileNamesSuffixSaysItsFormat)
{
    // Case is ignored and only the last suffix counts, so "README.md.txt" is text. ".md" is a name
    // without a suffix, and an unknown suffix falls back to text.
    const struct {
        const char* name;
        ReadMeFormat format;
    } cases[] = {
        {"README.md", ReadMeFormat::Markdown}, {"notes.markdown", ReadMeFormat::Markdown},
        {"README.MD", ReadMeFormat::Markdown}, {"ReadMe.txt", ReadMeFormat::Text},
        {"ReadMe", ReadMeFormat::Text},        {"README.md.txt", ReadMeFormat::Text},
        {".md", ReadMeFormat::Text},           {"ReadMe.html", ReadMeFormat::Text},
        {"readmd", ReadMeFormat::Text},        {"x.markdown.bak", ReadMeFormat::Text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatForFileName(c.name), c.format) << c.name;
}

} // namespace
} // namespace pandolin

/*
 * Turns sample projects into Markdown and checks the result in two ways: as exact text, and as
 * HTML after rendering it the way GitHub does. The rendered form is reduced to its element names
 * and its visible text, which shows whether project text was taken for markup. Project texts go in
 * as Shift-JIS and come out as UTF-8, so expected headings are converted before they are compared.
 * The last group repeats one check for many texts that mean something in Markdown or HTML.
 */
#include "MarkdownRendering.h"
#include "TestProjects.h"
#include "platform/MarkdownReadMe.h"
#include "platform/ReadMeOutput.h"
#include "platform/ShiftJis.h"

#include <gtest/gtest.h>

#include <QSet>

namespace pandolin {
namespace {

using test::projectWithSequence;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

std::string heading(int item)
{
    return utf8(fromShiftJis(fixedHeading(item)).text);
}

// The lines of a Shift-JIS project text, joined by CR LF.
std::string projectLines(std::initializer_list<std::string> lines)
{
    // No line end is put in while text is still empty, so none comes first. The lines "one",
    // "two", "", "three" give "one\r\ntwo\r\n\r\nthree".
    std::string text;
    for (const auto& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

test::RenderedHtml rendered(const std::string& markdown)
{
    test::RenderedHtml html = test::renderGitHubMarkdown(markdown);
    // EXPECT is used because gtest's ASSERT macros need a function that returns void; after a
    // failed rendering the caller's checks still run on what came back.
    EXPECT_TRUE(html.error.isEmpty()) << utf8(html.error);
    return html;
}

// The elements the layout makes, and no others.
void expectOnlyLayoutElements(const QString& html)
{
    // Headings are h2 in this layout, so a project text that turned into an h1, a list or a link
    // shows up as a foreign element.
    static const QSet<QString> layoutElements{"h2",    "p",     "br",    "hr", "pre", "code",
                                              "table", "thead", "tbody", "tr", "th",  "td"};
    for (const QString& name : test::elementNames(html))
        EXPECT_TRUE(layoutElements.contains(name)) << "element <" << utf8(name) << "> in\n" << utf8(html);
    // An HTML comment is not an element and would slip past the loop, so it is looked for on its
    // own.
    EXPECT_FALSE(html.contains(QLatin1String("<!--"))) << utf8(html);
}

Project smallProject()
{
    // Codes 51 and 52 give a horizontal rule each, 50 is a line end that leaves no trace in
    // Markdown, and the others are items. The brackets, indents and line counts set below are
    // there to show that the Markdown form ignores them.
    Project project = projectWithSequence({"51", "1", "50", "4", "7", "8", "52"});
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    project.layout.itemIndent[1] = 1;
    project.layout.itemLines[4] = 1;
    project.layout.itemIndent[4] = 2;
    project.layout.line1 = "-";
    project.layout.line1Count = 20;
    project.name = "Tool";
    project.summary = projectLines({"one", "two", "", "three"});
    project.history.push_back({"2024/01/02", "1.00", projectLines({"first", "second"})});
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool");
    project.files.appendChild(top, "a.txt", "x");
    return project;
}

TEST(MarkdownReadMeTest, TheLayoutAsMarkdown)
{
    // The same kind of line break is written in different ways. In a paragraph it is a backslash
    // at the line's end, and the empty summary line starts a new paragraph. In the history table
    // it is <br>, because a table row must stay on one source line. The two rules in a row near
    // the end are the one from code 52 and the one that opens the closing block.
    const std::string expected = "---\n"
                                 "\n"
                                 "## " +
                                 heading(1) +
                                 "\n"
                                 "\n"
                                 "Tool\n"
                                 "\n"
                                 "## " +
                                 heading(4) +
                                 "\n"
                                 "\n"
                                 "one\\\n"
                                 "two\n"
                                 "\n"
                                 "three\n"
                                 "\n"
                                 "## " +
                                 heading(7) +
                                 "\n"
                                 "\n"
                                 "| 日付 | Version | 更新履歴 |\n"
                                 "| --- | --- | --- |\n"
                                 "| 2024/01/02 | 1.00 | first<br>second |\n"
                                 "\n"
                                 "## " +
                                 heading(8) +
                                 "\n"
                                 "\n"
                                 "```\n"
                                 "└/Tool\n"
                                 "  └a.txt...x\n"
                                 "```\n"
                                 "\n"
                                 "---\n"
                                 "\n"
                                 "---\n"
                                 "\n"
                                 "このReadMeはPandolinで作成しました。\\\n"
                                 "DownLoadはこちらから、https://example.org/dl\n"
                                 "\n"
                                 "---\n";
    EXPECT_EQ(markdownReadMe(smallProject(), "https://example.org/dl"), expected);
}

TEST(MarkdownReadMeTest, RenderedTheLayoutMakesItsElementsInOrder)
{
    const auto html = rendered(markdownReadMe(smallProject(), "U"));
    // The first br comes from "one" and "two" in the summary, the one after the three td from the
    // history text inside the last cell, and the last from the closing block.
    EXPECT_EQ(test::elementNames(html.html).join(' ').toStdString(),
              "hr h2 p h2 p br p h2 table thead tr th th th tbody tr td td td br h2 pre code hr hr p br hr");
}

// Line counts, indents, brackets and line-end entries shape the text ReadMe only.
TEST(MarkdownReadMeTest, IndentsLineCountsAndLineEndEntriesChangeNothing)
{
    const Project plain = smallProject();
    Project shaped = smallProject();
    shaped.sequence = {};
    // With the 50s left out, this is the same order of codes as in smallProject: 51, 1, 4, 7, 8,
    // 52.
    for (const char* code : {"50", "51", "50", "50", "1", "50", "4", "7", "50", "8", "52", "50"})
        shaped.sequence.insert(-1, code, "");
    shaped.layout.itemLines.fill(3);
    shaped.layout.itemIndent.fill(6);
    shaped.layout.bracketLeft = "<<";
    // A count of zero still leaves the rule for code 51 in place, since the Markdown does not
    // depend on how long the text line would be.
    shaped.layout.line1Count = 0;
    EXPECT_EQ(markdownReadMe(shaped, "U"), markdownReadMe(plain, "U"));
}

// The file tree is the UTF-8 text ReadMe's, dots placed by display columns.
TEST(MarkdownReadMeTest, TheFileTreeIsTheUtf8TextReadMesListing)
{
    Project project = projectWithSequence({"8"});
    project.layout.itemLines[8] = 1;
    project.layout.bracketLeft.clear();
    project.layout.bracketRight.clear();
    // These names differ in how bytes, characters and columns relate. The four half-width katakana
    // take 4 columns but 12 bytes in UTF-8, while the two kanji take 4 columns and 6 bytes.
    // Padding counted in UTF-8 bytes or in characters would put the dots in different places.
    FileTree& files = project.files;
    files.appendChild(FileTree::kNone, "readme.txt", "a");
    files.appendChild(FileTree::kNone, "\xB6\xC0\xB6\xC5", "b");                    // ｶﾀｶﾅ
    const auto kanji = files.appendChild(FileTree::kNone, "\x8A\xBF\x8E\x9A", "c"); // 漢字
    files.appendChild(kanji, "\x81\xCD\x83\xBF\x84\x9F", "\x90\xE0\x96\xBE");       // ∀α─ 説明
    files.appendChild(kanji, "x", "e");
    files.appendChild(FileTree::kNone, "nocomment");

    // UTF-8, bare line feeds and no closing block make this output comparable with Markdown built
    // without an address.
    const std::string text = readMeFileBytes(
        project, "U", {.encoding = ReadMeEncoding::Utf8, .lineEnd = ReadMeLineEnd::Lf, .closingBlock = false});
    // Everything up to the first line feed is dropped as the heading, so the settings above must
    // keep the heading on a single line.
    const std::string listing = text.substr(text.find('\n') + 1);
    EXPECT_EQ(markdownReadMe(project, std::nullopt), "## " + heading(8) + "\n\n```\n" + listing + "```\n");
}

TEST(MarkdownReadMeTest, NoLineOfTheFileTreeClosesItsCodeBlock)
{
    Project project = projectWithSequence({"8", "1"});
    // A fence of three backticks would be closed by the line of four inside this name, and "# b"
    // would then become a heading. Item 1 follows the tree so that its h2 and p prove that the
    // block ends where it should.
    project.files.appendChild(FileTree::kNone, "a\n````\n# b", "``` c");
    project.name = "after";
    const auto html = rendered(markdownReadMe(project, std::nullopt));
    EXPECT_EQ(test::elementNames(html.html).join(' ').toStdString(), "h2 pre code h2 p");
    EXPECT_TRUE(test::visibleText(html.html).contains(QStringLiteral("└a\n````\n# b...``` c\n")));
}

// Every place a project text reaches: the text a reader sees holds it as it
// is, and it makes no element of its own.
class HostileText : public testing::TestWithParam<std::string> {};

TEST_P(HostileText, ShowsAsItselfWherever)
{
    const std::string hostile = GetParam();
    // This order matters to the searches below: item 20 comes last, so its heading and text stand
    // directly before the closing block.
    Project project = projectWithSequence({"1", "4", "7", "8", "20"});
    project.name = hostile;
    project.summary = projectLines({"before", hostile, "after"});
    project.history.push_back({hostile, hostile, projectLines({"before", hostile, "after"})});
    project.files.appendChild(FileTree::kNone, "/Tool", hostile);
    project.author.userItem1 = hostile;
    project.author.userText1 = hostile;

    // The address is hostile as well, since it is printed in the closing block like any other
    // text.
    const auto html = rendered(markdownReadMe(project, hostile));
    expectOnlyLayoutElements(html.html);
    const std::string text = utf8(test::visibleText(html.html));
    // The search is for the exact text with its line ends, so lost leading or trailing spaces fail
    // too. For "*a*" taken as emphasis the reader would see a bare "a", and the check above would
    // meet an element it does not allow.
    EXPECT_NE(text.find(heading(1) + "\n" + hostile + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(heading(4) + "\nbefore\n" + hostile + "\nafter\n"), std::string::npos) << text;
    // The date, version and text cells.
    EXPECT_NE(text.find(hostile + "\n" + hostile + "\nbefore\n" + hostile + "\nafter\n"), std::string::npos) << text;
    // Inside a code block Markdown does not process backslash escapes, so escaping that is right
    // for a paragraph would show up here as extra characters.
    EXPECT_NE(text.find("└/Tool..." + hostile + "\n"), std::string::npos) << text;
    // The user item's heading and text, then the closing block.
    EXPECT_NE(text.find("\n" + hostile + "\n" + hostile + "\n\nこのReadMe"), std::string::npos) << text;
    EXPECT_NE(text.find("DownLoadはこちらから、" + hostile + "\n"), std::string::npos) << text;
}

// Several of these depend on what stands around them. "===" under the line "before" would make
// that line a heading, "a\\" ends in a backslash that could escape whatever follows it, and "[r]:
// u" alone in a paragraph would be read as a link definition and vanish from the page. "&amp;"
// must appear as those five characters, not as a single ampersand.
INSTANTIATE_TEST_SUITE_P(MarkdownReadMeTest, HostileText,
                         testing::Values("*a*", "_a_", "~~a~~", "`a`", "# h", "h #", "1. x", "1) x", "- x", "+ x",
                                         "> q", "<b>x</b>", "<http://a.b>", "[l](u)", "![i](u)", "[r]: u", "| p |",
                                         "a | b", "\\", "a\\", "\\*", "    x", "x    ", "\tx", "---", "===", "***",
                                         "```", "~~~", "<!-- c -->", "&amp;", "&#42;", "$x$",
                                         "<script>alert(1)</script>"));

} // namespace
} // namespace pandolin

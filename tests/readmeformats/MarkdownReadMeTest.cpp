/*
 * Checks the Markdown README made from a project: first as exact text, then as the HTML that five
 * Markdown renderers make of it, and at the end with a linter. Projects hold Shift-JIS bytes with
 * CR LF line ends while the README is UTF-8 with LF, so texts pass through small conversion
 * helpers on their way in and out. The hostile-text tests build the same project twice, once
 * around a plain marker word and once around a difficult text, and derive the expected page from
 * the marker's page. Documents for a renderer go out in one batch and come back by position, so
 * the loop that builds them and the loop that reads the pages must run in the same order.
 */
#include "MarkdownRendering.h"
#include "TestProjects.h"
#include "readmeformats/MarkdownAddresses.h"
#include "readmeformats/MarkdownOutput.h"
#include "readmeformats/MarkdownReadMe.h"
#include "readmeformats/MarkdownText.h"
#include "readmeformats/ReadMeOutput.h"
#include "encoding/ShiftJis.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pandolin {
namespace {

using test::MarkdownRenderer;
using test::projectWithSequence;

// Comparisons go through UTF-8 strings so that a failing check prints readable Japanese.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Turns a literal into the bytes a project stores. A character that Shift-JIS lacks fails the
// running test here, since a substitute in its place would make the later comparison check a
// different text.
std::string shiftJis(const QString& text)
{
    const ShiftJisText converted = toShiftJis(text);
    EXPECT_EQ(converted.replaced, 0) << utf8(text);
    return converted.bytes;
}

// The lines of a project text, joined by CR LF.
std::string projectLines(std::initializer_list<QString> lines)
{
    // Joining happens before the conversion. An empty string in the list becomes an empty line,
    // which the README treats as a paragraph break.
    QStringList all(lines);
    return shiftJis(all.join(QStringLiteral("\r\n")));
}

// A project with one short value in most kinds of item. Two tests share it: one pins its full
// README, the other changes the text layout around it and expects the same README.
Project smallProject()
{
    // The registered name has its place in this sequence but is left unset, so the README shows no
    // line for it.
    Project project = projectWithSequence({"51", "0", "1", "2", "50", "4", "7", "8", "52", "9", "12"});
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    // The indent, the line count and the brackets above matter to the text ReadMe; the expected
    // Markdown shows no trace of them.
    project.layout.itemIndent[4] = 2;
    project.layout.itemLines[4] = 1;
    project.name = "Tool";
    project.dataName = "tool.zip";
    // The empty third line splits the summary into two paragraphs, "one" with "two" and then
    // "three" alone.
    project.summary = projectLines({"one", "two", "", "three"});
    project.history.push_back({"2024/01/02", "1.00", "first"});
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool");
    project.files.appendChild(top, "a.txt", "x");
    project.author.authorName = "Me";
    project.author.url = "https://example.org/";
    return project;
}

TEST(MarkdownReadMeTest, TheLayoutReadsAsAReadme)
{
    // The name becomes the title, and short values next to each other become one bullet list.
    // "one" ends in two spaces, Markdown's hard line break, because "two" must stay on its own
    // line; "two" ends its paragraph and needs none. The rule entry 51 at the head of the sequence
    // leaves nothing, 52 becomes the rule before the author's items, and the last rule sets off
    // the closing block.
    EXPECT_EQ(markdownReadMe(smallProject(), "https://example.org/dl"),
              "# Tool\n"
              "\n"
              "- **データ名**: tool.zip\n"
              "\n"
              "## 概要\n"
              "\n"
              "one  \n"
              "two\n"
              "\n"
              "three\n"
              "\n"
              "## 更新履歴\n"
              "\n"
              "| 日付 | Version | 更新履歴 |\n"
              "| --- | --- | --- |\n"
              "| 2024/01/02 | 1.00 | first |\n"
              "\n"
              "## ファイル構成\n"
              "\n"
              "```text\n"
              "└/Tool\n"
              "  └a.txt...x\n"
              "```\n"
              "\n"
              "---\n"
              "\n"
              "- **制作者名**: Me\n"
              "- **URL**: <https://example.org/>\n"
              "\n"
              "---\n"
              "\n"
              "このReadMeはPandolinで作成しました。  \n"
              "DownLoadはこちらから、<https://example.org/dl>\n");
}

// A row whose text has several lines cannot be one table row.
TEST(MarkdownReadMeTest, AHistoryWithSeveralLinesIsAHeadingPerRelease)
{
    // One entry with several lines is enough to turn the whole history into headings, the one-line
    // entries included.
    Project project = projectWithSequence({"7"});
    project.history.push_back({"2024/02/01", "1.10", projectLines({"second", "", "fixes"})});
    project.history.push_back({"", "1.00", "first"});
    // With neither date nor version there is no heading to write, so this text follows the
    // previous release as a plain paragraph. The entry before it lacks just the date, and its
    // heading is the version without a leading space.
    project.history.push_back({"", "", "no date, no version"});
    EXPECT_EQ(markdownReadMe(project, std::nullopt), "# ReadMe\n"
                                                     "\n"
                                                     "## 更新履歴\n"
                                                     "\n"
                                                     "### 2024/02/01 1.10\n"
                                                     "\n"
                                                     "second\n"
                                                     "\n"
                                                     "fixes\n"
                                                     "\n"
                                                     "### 1.00\n"
                                                     "\n"
                                                     "first\n"
                                                     "\n"
                                                     "no date, no version\n");
}

// The closing block: none, the credit line alone, or with the address.
TEST(MarkdownReadMeTest, TheClosingBlockAsAsked)
{
    // The second argument decides the block: no value means no block, an empty one the credit line
    // alone, and a filled one the credit line followed by the download address.
    Project project = projectWithSequence({"1"});
    project.name = "Tool";
    EXPECT_EQ(markdownReadMe(project, std::nullopt), "# Tool\n");
    // With nothing but a title above it, the credit line follows without a rule. Once the summary
    // below adds a section, a rule separates the two.
    EXPECT_EQ(markdownReadMe(project, ""), "# Tool\n\nこのReadMeはPandolinで作成しました。\n");
    project.summary = "s";
    project.sequence.insert(-1, "4", "");
    EXPECT_EQ(markdownReadMe(project, shiftJis(QStringLiteral("www.example.jp/ツール"))),
              "# Tool\n\n## 概要\n\ns\n\n---\n\nこのReadMeはPandolinで作成しました。  \n"
              "DownLoadはこちらから、[www\\.example.jp/ツール](<http://www.example.jp/ツール>)\n");
}

// The first two values are stored as they stand, so they must be plain ASCII; the expected text is
// the whole README.
struct TitleCase {
    const char* name;
    const char* dataName;
    const char* expected;
};

class Title : public testing::TestWithParam<TitleCase> {};

// The title names the software once: the item it comes from is not repeated.
TEST_P(Title, NamesTheSoftwareOnce)
{
    Project project = projectWithSequence({"0", "1", "2"});
    project.name = GetParam().name;
    project.dataName = GetParam().dataName;
    // The registered name stays the same in all cases and does not become the title, so a list
    // remains below the title to show which items were taken out of it.
    project.regName = "R";
    EXPECT_EQ(markdownReadMe(project, std::nullopt), GetParam().expected);
}

// The title falls back from the name to the data name and then to the word ReadMe. A name of a
// space and a tab counts as empty, so the third case equals the second. A line break in the name
// becomes one space, since a heading is a single line: "a" CR LF "b" gives "# a b".
INSTANTIATE_TEST_SUITE_P(MarkdownReadMeTest, Title,
                         testing::Values(TitleCase{"Tool", "tool.zip",
                                                   "# Tool\n\n- **データ名**: tool.zip\n- **登録名**: R\n"},
                                         TitleCase{"", "tool.zip", "# tool.zip\n\n- **登録名**: R\n"},
                                         TitleCase{" \t", "tool.zip", "# tool.zip\n\n- **登録名**: R\n"},
                                         TitleCase{"", "", "# ReadMe\n\n- **登録名**: R\n"},
                                         TitleCase{"a\r\nb", "", "# a b\n\n- **登録名**: R\n"}));

// The codes are the layout entries in order, and the expected text is the whole README they
// produce.
struct SequenceCase {
    std::vector<const char*> codes;
    const char* expected;
};

class Sequence : public testing::TestWithParam<SequenceCase> {};

// Empty items go with their headings; rules stand only between two blocks,
// one at a time, so none opens the file and no two pair up.
TEST_P(Sequence, WritesOnlyWhatHasSomethingToShow)
{
    Project project = newProject(nullptr);
    // Inserting at -1 appends, so the entries keep the order of the case.
    for (const char* code : GetParam().codes)
        project.sequence.insert(-1, code, "");
    project.name = "T";
    project.summary = "s";
    // Spaces, tabs and line breaks alone count as empty, so item 5 disappears together with its
    // heading.
    project.notes = " \r\n\t";
    // The first user item has a heading without a text and is dropped; the second has a text
    // without a heading and is kept, as a paragraph with no heading above it.
    project.author.userItem1 = "U";
    project.author.userItem2 = "";
    project.author.userText2 = "no heading";
    EXPECT_EQ(markdownReadMe(project, std::nullopt), GetParam().expected);
}

// In the first case the rules before and after the summary have a block on one side only and
// vanish. In the second, 51 and 52 have nothing but empty items between them, so one rule is left
// between the two summaries. In the third, the empty items, the rule and the codes 99 and x leave
// no output, and just the text of 21 remains. An empty sequence still gives a title.
INSTANTIATE_TEST_SUITE_P(MarkdownReadMeTest, Sequence,
                         testing::Values(SequenceCase{{"51", "52", "4", "51", "51", "52"}, "# T\n\n## 概要\n\ns\n"},
                                         SequenceCase{{"4", "51", "5", "7", "8", "20", "52", "4"},
                                                      "# T\n\n## 概要\n\ns\n\n---\n\n## 概要\n\ns\n"},
                                         SequenceCase{{"0", "2", "3", "51", "21", "99", "x"}, "# T\n\nno heading\n"},
                                         SequenceCase{{}, "# T\n"}));

// The heading as the layout stores it, padded with spaces to a fixed width, and the heading a
// README shows.
struct HeadingCase {
    QString heading;
    QString expected;
};

class Heading : public testing::TestWithParam<HeadingCase> {};

TEST_P(Heading, LosesItsAlignmentPadding)
{
    EXPECT_EQ(utf8(withoutPadding(GetParam().heading)), utf8(GetParam().expected));
}

// Padding between two Japanese characters goes away altogether, whether it is made of ASCII or
// ideographic spaces. Where a Latin letter stands on either side, one ordinary space stays,
// because it separates words: "User" and "Guide" keep one of the two spaces between them. Padding
// at either end is removed.
INSTANTIATE_TEST_SUITE_P(MarkdownReadMeTest, Heading,
                         testing::Values(HeadingCase{u"名    称"_qs, u"名称"_qs},
                                         HeadingCase{u"免　　責"_qs, u"免責"_qs},
                                         HeadingCase{u"Ｕ Ｒ Ｌ"_qs, u"ＵＲＬ"_qs},
                                         HeadingCase{u"ｿﾌﾄ 種別"_qs, u"ｿﾌﾄ種別"_qs},
                                         HeadingCase{u"User 　Guide"_qs, u"User Guide"_qs},
                                         HeadingCase{u"　Version 履歴 \t"_qs, u"Version 履歴"_qs}));

// Line counts, indents, brackets and line-end entries shape the text ReadMe only.
TEST(MarkdownReadMeTest, IndentsLineCountsAndLineEndEntriesChangeNothing)
{
    const Project plain = smallProject();
    Project shaped = smallProject();
    // Insertion appends, so the old entries must go first or the items would appear twice.
    shaped.sequence = {};
    // Without the 50s this is the sequence of smallProject entry for entry; a change to that
    // sequence has to be repeated here.
    for (const char* code : {"50", "51", "50", "0", "50", "1", "2", "50", "4", "7", "50", "8", "52", "9", "50", "12"})
        shaped.sequence.insert(-1, code, "");
    shaped.layout.itemLines.fill(3);
    shaped.layout.itemIndent.fill(6);
    shaped.layout.bracketLeft = "<<";
    // A count of 0 concerns the characters of the text ReadMe's rule; the Markdown rule must still
    // be there.
    shaped.layout.line1Count = 0;
    // The two READMEs are compared with each other, so this test holds whatever the exact format
    // is.
    EXPECT_EQ(markdownReadMe(shaped, "U"), markdownReadMe(plain, "U"));
}

// The file tree is the UTF-8 text ReadMe's, dots placed by display columns.
TEST(MarkdownReadMeTest, TheFileTreeIsTheUtf8TextReadMesListing)
{
    Project project = projectWithSequence({"8"});
    // One line break after a heading without brackets puts the listing directly on the second line
    // of the text ReadMe, which the cut below relies on.
    project.layout.itemLines[8] = 1;
    project.layout.bracketLeft.clear();
    project.layout.bracketRight.clear();
    FileTree& files = project.files;
    files.appendChild(FileTree::kNone, "readme.txt", "a");
    // These names differ in how bytes relate to columns. A half-width katakana letter is one byte
    // in Shift-JIS, three in UTF-8 and one column wide, while a kanji is two bytes, three bytes
    // and two columns. Dots counted from UTF-8 bytes would therefore not line up.
    files.appendChild(FileTree::kNone, "\xB6\xC0\xB6\xC5", "b");                    // ｶﾀｶﾅ
    const auto kanji = files.appendChild(FileTree::kNone, "\x8A\xBF\x8E\x9A", "c"); // 漢字
    files.appendChild(kanji, "\x81\xCD\x83\xBF\x84\x9F", "\x90\xE0\x96\xBE");       // ∀α─ 説明
    files.appendChild(kanji, "x", "e");
    files.appendChild(FileTree::kNone, "nocomment");

    // The closing block is turned off because everything after the heading is taken as the
    // listing.
    const std::string text = readMeFileBytes(
        project, "U", {.encoding = ReadMeEncoding::Utf8, .lineEnd = ReadMeLineEnd::Lf, .closingBlock = false});
    // Cutting after the first line feed removes the heading line and leaves the tree's lines, each
    // with its own line end.
    const std::string listing = text.substr(text.find('\n') + 1);
    EXPECT_EQ(markdownReadMe(project, std::nullopt), "# ReadMe\n\n## ファイル構成\n\n```text\n" + listing + "```\n");
}

// A tree of many pieces, its names in Japanese and with backticks (some of
// them Shift-JIS trail bytes): written a piece at a time, the file holds the
// same listing as the UTF-8 text ReadMe, and no piece holds the whole.
TEST(MarkdownReadMeTest, ALargeTreeIsWrittenAPieceAtATime)
{
    // The same setup as in the smaller tree test: the heading fills exactly one line, so the rest
    // of the text is the listing.
    Project project = projectWithSequence({"8"});
    project.layout.itemLines[8] = 1;
    project.layout.bracketLeft.clear();
    project.layout.bracketRight.clear();
    FileTree& files = project.files;
    // ``チ``: a run of two backticks, or three bytes 0x60 in a row.
    const auto top = files.appendChild(FileTree::kNone, "/Tool", "``\x83\x60``");
    // The count is large enough for the tree to need more than two pieces. One name in seven has a
    // comment, so lines with and without dots alternate, and the number in each name would reveal
    // a lost or repeated line.
    for (int i = 0; i < 150000; ++i) {
        const std::string number = std::to_string(i);
        files.appendChild(top, "\x83\x60\x83\x60" + number, i % 7 == 0 ? "\x90\xE0\x96\xBE" : ""); // チチ 説明
    }
    const std::string text = readMeFileBytes(
        project, "U", {.encoding = ReadMeEncoding::Utf8, .lineEnd = ReadMeLineEnd::Lf, .closingBlock = false});
    const std::string listing = text.substr(text.find('\n') + 1);

    std::string written;
    std::vector<std::size_t> pieces;
    // The pieces are joined in the order they arrive, and their sizes are kept apart to check that
    // the output really was divided.
    streamReadMeFile(project, "", {.format = ReadMeFormat::Markdown}, [&](std::string_view piece) {
        written += piece;
        pieces.push_back(piece.size());
        // A piece that ends with a line feed cuts no line, and so no multi-byte character, in two.
        EXPECT_TRUE(piece.ends_with('\n'));
    });
    EXPECT_GT(pieces.size(), 2u);
    // The bound of 4 MiB keeps the memory for one piece independent of the size of the tree.
    EXPECT_LT(*std::max_element(pieces.begin(), pieces.end()), std::size_t{4} << 20);
    // The fence stays at three backticks because the longest run in the text is two; counting
    // Shift-JIS bytes would find three and lengthen it. The comparison is made inside EXPECT_TRUE
    // so that a failure prints the first 200 bytes instead of two texts of several megabytes and
    // their difference.
    EXPECT_TRUE(written == "# ReadMe\n\n## ファイル構成\n\n```text\n" + listing + "```\n") << written.substr(0, 200);
}

// Past the limit nothing more goes out: the pieces before it did.
TEST(MarkdownReadMeTest, TheOutputStopsAtItsLimit)
{
    // A line is 1048577 bytes, so the limit below is 2097155. Two lines fit with one byte to
    // spare, and the third would bring the total to 3145731.
    const std::string line = std::string(std::size_t{1} << 20, 'x') + "\n";
    std::vector<std::size_t> pieces;
    MarkdownOutput out(2 * line.size() + 1, [&](std::string_view piece) { pieces.push_back(piece.size()); });
    out.text(line);
    out.text(line);
    EXPECT_THROW(out.text(line), ReadMeTooLarge);
    // Both lines were handed on whole before the exception, and no part of the third was.
    EXPECT_EQ(pieces, (std::vector<std::size_t>{line.size(), line.size()}));
}

TEST(MarkdownReadMeTest, NoLineOfTheFileTreeClosesItsCodeBlock)
{
    Project project = projectWithSequence({"8", "4"});
    // The name holds line feeds and has a line of four backticks, so a fence of three or four
    // would end there and "# b" would become a heading. The fence has to be longer than the
    // longest run inside it.
    project.files.appendChild(FileTree::kNone, "a\n````\n# b", "``` c");
    project.summary = "after";
    const auto html = test::renderGitHubMarkdown(markdownReadMe(project, std::nullopt));
    ASSERT_TRUE(html.error.isEmpty()) << utf8(html.error);
    const test::HtmlPage page = test::readHtml(html.html);
    // A block closed too early would add a heading or a paragraph here, and one left open would
    // swallow the summary that follows. The pre and its code element count as one block, hence six
    // elements but five blocks.
    EXPECT_EQ(utf8(page.elements.join(' ')), "h1 h2 pre code h2 p");
    ASSERT_EQ(page.blocks.size(), 5);
    EXPECT_EQ(utf8(page.blocks[2].text), "└a\n````\n# b...``` c\n");
}

// A line of text and the addresses in it from left to right; the target differs from the text
// where a scheme has to be added.
struct AddressCase {
    QString line;
    std::vector<std::pair<QString, QString>> addresses; // text, target
};

class Addresses : public testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, AreFoundAsWrittenAndAsSitesLinkThem)
{
    const AddressCase& c = GetParam();
    QStringList found;
    // Start and length count QString units within the line, so the slice shows exactly what would
    // become the link's text.
    for (const MarkdownAddress& address : addressesIn(c.line))
        found.append(c.line.sliced(address.start, address.length) + QStringLiteral(" -> ") + address.target);
    // Both sides become one list of lines, so a missing address, an extra one and a wrong order
    // all fail the same comparison, with the full lists printed.
    QStringList expected;
    for (const auto& [text, target] : c.addresses)
        expected.append(text + QStringLiteral(" -> ") + target);
    EXPECT_EQ(utf8(found.join('\n')), utf8(expected.join('\n'))) << utf8(c.line);
}

// The tilde, the underscore and the hash sign are ordinary in an address but have a meaning in
// Markdown, so this one is used both for finding addresses and for rendering them.
const QString kTilde = QStringLiteral("https://example.jp/~user/a_b.html#top");

INSTANTIATE_TEST_SUITE_P(
    MarkdownReadMeTest, Addresses,
    testing::Values(
        AddressCase{kTilde + u"　次"_qs, {{kTilde, kTilde}}},
        AddressCase{u"詳しくはhttps://x.jp/a?b=1&c=2を見て"_qs, {{"https://x.jp/a?b=1&c=2", "https://x.jp/a?b=1&c=2"}}},
        AddressCase{"(see HTTP://X.JP/a_(b)).", {{"HTTP://X.JP/a_(b)", "HTTP://X.JP/a_(b)"}}},
        AddressCase{"xhttp://a.jp https:// http://-a 1https://b.jp", {{"https://b.jp", "https://b.jp"}}},
        AddressCase{"www.a.jp, awww.b.jp www. (www.c.jp)",
                    {{"www.a.jp", "http://www.a.jp"}, {"www.c.jp", "http://www.c.jp"}}},
        AddressCase{"a|https://a.jp/x|y<z", {{"https://a.jp/x", "https://a.jp/x"}}},
        AddressCase{"mail: a.b+c@d-e.jp. @x a@b x@y.z_ p@q.r@s.t",
                    {{"a.b+c@d-e.jp", "mailto:a.b+c@d-e.jp"}, {"q.r@s.t", "mailto:q.r@s.t"}}},
        AddressCase{
            "mailto:a@b.jp xmpp:c@d.jp/r xmailto:e@f.jp",
            {{"mailto:a@b.jp", "mailto:a@b.jp"}, {"xmpp:c@d.jp/r", "xmpp:c@d.jp/r"}, {"e@f.jp", "mailto:e@f.jp"}}},
        AddressCase{"https://a.jp/&amp; https://b.jp/&lt;x;",
                    {{"https://a.jp/", "https://a.jp/"}, {"https://b.jp/&lt;x", "https://b.jp/&lt;x"}}},
        AddressCase{"o'brien@example.jp 'q@r.jp' a!b@c.jp",
                    {{"o'brien@example.jp", "mailto:o'brien@example.jp"},
                     {"q@r.jp", "mailto:q@r.jp"},
                     {"a!b@c.jp", "mailto:a!b@c.jp"}}},
        AddressCase{u"https://ja.wikipedia.org/wiki/日本語、https://x.jp/東京_(駅)。https://x.jp/?id=2を見て"_qs,
                    {{u"https://ja.wikipedia.org/wiki/日本語"_qs, u"https://ja.wikipedia.org/wiki/日本語"_qs},
                     {u"https://x.jp/東京_(駅)"_qs, u"https://x.jp/東京_(駅)"_qs},
                     {"https://x.jp/?id=2", "https://x.jp/?id=2"}}},
        AddressCase{"https://x.jp/a_ www.example.com\\ https://y.jp\\z",
                    {{"https://x.jp/a_", "https://x.jp/a_"},
                     {"www.example.com", "http://www.example.com"},
                     {"https://y.jp", "https://y.jp"}}}));

// A text placed in every field the README shows: in every renderer each
// block shows exactly the text written there, the page holds exactly the
// elements that a plain word makes, and a link appears only on an address,
// showing it and leading to it.
struct HostileCase {
    QString text;
    // The links one occurrence of the text makes, in order. An empty list means that the text must
    // not turn into a link anywhere.
    std::vector<std::pair<QString, QString>> links; // text, target
};

// Plain ASCII letters, so Markdown gives the word no meaning, and it can be counted and replaced
// in the rendered blocks.
const QString kMarker = QStringLiteral("MARK");
// A run this long needs an even longer fence in the file tree and tests the escaping of a very
// long text elsewhere.
const QString kBacktickRun(10000, QLatin1Char('`'));
// Put before the text in the user's heading, so that this heading can be told from the other
// blocks, as its padding is removed while theirs is not.
const QString kUserItemPrefix = QStringLiteral("項目");

// Each text has to exist in Shift-JIS, because it passes through a project. The list is built on
// the first call and stays alive, so the reference can be kept.
const std::vector<HostileCase>& hostileCases()
{
    static const std::vector<HostileCase> cases{
        {kTilde, {{kTilde, kTilde}}},
        {kTilde + u"　\\*x\\*"_qs, {{kTilde, kTilde}}},
        {u"https://x.jp/a|b&c　<b>太字</b>"_qs, {{"https://x.jp/a", "https://x.jp/a"}}},
        {"https://x.jp/&#32;", {{"https://x.jp/&#32", "https://x.jp/&#32"}}},
        {"ftp://x.jp/ file:///etc/passwd www. 1www.x.jp javascript:alert(1)", {}},
        {"www.example.jp/a_b", {{"www.example.jp/a_b", "http://www.example.jp/a_b"}}},
        {"o'brien@example.jp", {{"o'brien@example.jp", "mailto:o'brien@example.jp"}}},
        {u"https://ja.wikipedia.org/wiki/日本語"_qs,
         {{u"https://ja.wikipedia.org/wiki/日本語"_qs, u"https://ja.wikipedia.org/wiki/日本語"_qs}}},
        {"https://example.jp/a_", {{"https://example.jp/a_", "https://example.jp/a_"}}},
        {"www.example.com\\", {{"www.example.com", "http://www.example.com"}}},
        {"a@b.jp a\\@c.jp mailto:d@e.jp x@y_z.jp",
         {{"a@b.jp", "mailto:a@b.jp"}, {"mailto:d@e.jp", "mailto:d@e.jp"}, {"x@y_z.jp", "mailto:x@y_z.jp"}}},
        {"</p>", {}},
        {"<script>alert(1)</script>", {}},
        {"<img src=x onerror=alert(1)>", {}},
        {"<!-- c -->", {}},
        {"&lt;b&gt; &amp; &#42; &copy;", {}},
        {":smile: :+1: 10:30 :--", {}},
        {":--", {}},
        {"---", {}},
        {"===", {}},
        {"***", {}},
        {"- x", {}},
        {"+ x", {}},
        {"1. x", {}},
        {"1) x", {}},
        {"> q", {}},
        {"# h", {}},
        {"h #", {}},
        {"[x]: http://evil", {{"http://evil", "http://evil"}}},
        {"[x] [^1] [^1]: n", {}},
        {"[l](http://evil) ![i](http://evil)", {{"http://evil", "http://evil"}, {"http://evil", "http://evil"}}},
        {"*a* _a_ **a** ~~a~~ ~a~", {}},
        {"`a` ``` ~~~", {}},
        {"| p | q |", {}},
        {"a | b", {}},
        {"\\", {}},
        {"a\\", {}},
        {"\\*", {}},
        {"$x$ $$y$$", {}},
        {"    x", {}},
        {"x    ", {}},
        {"\tx\ty\t", {}},
        {u"　x　"_qs, {}},
        {u"　"_qs, {}},
        {u"全角　空白"_qs, {}},
        {u"ﾊﾝｶｸ＠ｶﾅ・ー～"_qs, {}},
        {kBacktickRun, {}},
    };
    return cases;
}

// The history is a table while every cell is one line, else a heading per
// release: both are made.
Project hostileProject(const QString& text, bool releases)
{
    const std::string h = shiftJis(text);
    Project project = projectWithSequence(
        {"51", "0", "1", "2", "3", "9", "10", "11", "12", "51", "4", "5", "6", "13", "7", "8", "20", "52", "52"});
    project.name = h;
    project.dataName = h;
    project.regName = h;
    project.date = h;
    project.author.authorName = h;
    project.author.softwareType = h;
    project.author.mail = h;
    project.author.url = h;
    // The text stands in the middle of a paragraph here, last in the notes and first in the usage.
    // Position matters in Markdown: "===" or "---" under a line of text makes it a heading, while
    // "- x" or "# h" acts at the start of a line.
    project.summary = projectLines({QStringLiteral("before"), text, QStringLiteral("after")});
    project.notes = projectLines({QStringLiteral("before"), text});
    project.usage = projectLines({text, QStringLiteral("after")});
    project.author.devEnvironment = h;
    project.history.push_back({h, h, h});
    // This entry with three lines is what forces headings. It stands between the two others, so a
    // release written before it and one written after it are both covered.
    if (releases)
        project.history.push_back({"d", "v", projectLines({QStringLiteral("before"), text, QStringLiteral("after")})});
    project.history.push_back({h, h, h});
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool", h);
    // The text is a comment on the first line of the tree and a file name on the second, so it is
    // tested on both sides of the dots.
    project.files.appendChild(top, h, "c");
    project.author.userItem1 = shiftJis(kUserItemPrefix + text);
    project.author.userText1 = h;
    return project;
}

// What a heading shows of a name padded for the text ReadMe.
QString unpadded(const QString& heading)
{
    static const QRegularExpression edges(QStringLiteral("^[ \\t\\x{3000}]+|[ \\t\\x{3000}]+$"));
    static const QRegularExpression between(QStringLiteral("(?<=[^\\x00-\\x7F])[ \\t\\x{3000}]+(?=[^\\x00-\\x7F])"));
    static const QRegularExpression inside(QStringLiteral("[ \\t\\x{3000}]+"));
    return QString(heading).remove(edges).remove(between).replace(inside, QStringLiteral(" "));
}

// Replaces each tab by the spaces up to the next multiple of four columns. In "a", tab, "b" the
// tab stands at column 1 and becomes three spaces; a tab at column 4 becomes four. A line feed
// starts again at column 0.
QString withTabsExpanded(const QString& text)
{
    QString expanded;
    qsizetype column = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\t')) {
            const qsizetype spaces = 4 - column % 4;
            expanded += QString(spaces, QLatin1Char(' '));
            column += spaces;
        } else {
            expanded += c;
            column = c == QLatin1Char('\n') ? 0 : column + 1;
        }
    }
    return expanded;
}

// One line per block, printed when the number of blocks differs, since the blocks cannot be
// matched up then.
QString describe(const test::HtmlPage& page)
{
    QStringList lines;
    for (const test::HtmlBlock& block : page.blocks)
        lines.append(block.element + QStringLiteral(": ") + block.text);
    return lines.join(QLatin1Char('\n'));
}

class RenderedHostileTexts : public testing::TestWithParam<MarkdownRenderer> {
protected:
    void expectShownAsWritten(const HostileCase& c, const test::HtmlPage& plain, const test::HtmlPage& hostile);
};

// Compares a page with the one the marker word gives: first the elements, then the text of each
// block, then the links. A failed ASSERT leaves this function but not the test, so the remaining
// texts are still checked.
void RenderedHostileTexts::expectShownAsWritten(const HostileCase& c, const test::HtmlPage& plain,
                                                const test::HtmlPage& hostile)
{
    QStringList elements = hostile.elements;
    // The text may hold addresses and the marker holds none, so links are taken out of the
    // comparison of elements and checked on their own below.
    elements.removeAll(QStringLiteral("a"));
    EXPECT_EQ(utf8(elements.join(' ')), utf8(plain.elements.join(' ')));
    ASSERT_EQ(hostile.blocks.size(), plain.blocks.size()) << utf8(describe(hostile));
    qsizetype places = 0;
    for (qsizetype i = 0; i < plain.blocks.size(); ++i) {
        const test::HtmlBlock& block = plain.blocks[i];
        // The marker's block gives the surroundings, such as a label or the lines before and
        // after, and the text takes the marker's place in it.
        QString expected = QString(block.text).replace(kMarker, c.text);
        if (block.element == QLatin1String("pre")) {
            // pandoc and Python-Markdown read every tab as spaces, in code
            // blocks too, where no character reference can stand for it.
            if (GetParam() == MarkdownRenderer::Pandoc || GetParam() == MarkdownRenderer::PythonMarkdown)
                expected = withTabsExpanded(expected);
            EXPECT_EQ(utf8(hostile.blocks[i].text), utf8(expected));
            // Nothing in a code block becomes a link, so its markers must not be counted as
            // places.
            continue;
        }
        // Counts the spots where the text can make links; a table row or a paragraph may hold
        // several in one block.
        places += block.text.count(kMarker);
        if (block.text == kUserItemPrefix + kMarker)
            expected = unpadded(expected);
        // Spaces that start a line show as no-break spaces (see
        // LeadingSpacesShowOnThePage).
        const QString shown = QString(hostile.blocks[i].text).replace(QChar(0xA0), QLatin1Char(' '));
        EXPECT_EQ(utf8(test::asShown(shown)), utf8(test::asShown(expected))) << "in <" << utf8(block.element) << ">";
    }
    const auto& links = c.links;
    // Each place must show all the links of the text, so a text with two links at ten places needs
    // twenty. With an empty list the page must have none, and the loop below, which divides by the
    // size of that list, does not run.
    ASSERT_EQ(hostile.links.size(), places * static_cast<qsizetype>(links.size()));
    for (qsizetype i = 0; i < hostile.links.size(); ++i) {
        // The links come in page order, so the list repeats from place to place: of two links per
        // place, the link at index 5 is the second one of the third place.
        const auto& expected = links[static_cast<std::size_t>(i) % links.size()];
        EXPECT_EQ(utf8(hostile.links[i].text), utf8(expected.first));
        // A renderer may write Japanese letters in a target as percent escapes, so the target is
        // decoded before the comparison.
        EXPECT_EQ(utf8(QUrl::fromPercentEncoding(hostile.links[i].target.toUtf8())), utf8(expected.second));
    }
}

TEST_P(RenderedHostileTexts, ShowAsWrittenWhereverTheyStand)
{
    const MarkdownRenderer renderer = GetParam();
    // The whole batch goes to the renderer in one call. For each form of the history it holds the
    // marker's page and then one page per text.
    std::vector<std::string> documents;
    // Python-Markdown takes seconds for every long run of escaped characters
    // in a paragraph (its inline patterns rescan the text), which has nothing
    // to do with raw HTML; it is spared the run of backticks.
    std::vector<HostileCase> cases = hostileCases();
    if (renderer == MarkdownRenderer::PythonMarkdown)
        std::erase_if(cases, [](const HostileCase& c) { return c.text == kBacktickRun; });
    for (const bool releases : {false, true}) {
        documents.push_back(markdownReadMe(hostileProject(kMarker, releases), shiftJis(kMarker)));
        for (const HostileCase& c : cases)
            documents.push_back(markdownReadMe(hostileProject(c.text, releases), shiftJis(c.text)));
    }
    const test::RenderedHtml rendered = test::renderMarkdown(renderer, documents);
    ASSERT_TRUE(rendered.error.isEmpty()) << utf8(rendered.error);

    // Runs on across both forms of the history. With n texts the second marker page is at index n
    // + 1, so the loops here must match those that filled the batch, down to the shortened list.
    qsizetype page = 0;
    for (const bool releases : {false, true}) {
        SCOPED_TRACE(releases ? "history as releases" : "history as a table");
        const test::HtmlPage plain = test::readHtml(rendered.html[page++]);
        // The marker's page is checked too, since all the others are measured against it.
        EXPECT_TRUE(plain.tagProblems.isEmpty()) << utf8(plain.tagProblems.join('\n'));
        for (const HostileCase& c : cases) {
            // Names the text in each failure, cut to 80 characters for the sake of the long run of
            // backticks.
            SCOPED_TRACE(utf8(c.text.left(80)));
            const test::HtmlPage hostile = test::readHtml(rendered.html[page++]);
            EXPECT_TRUE(hostile.tagProblems.isEmpty()) << utf8(hostile.tagProblems.join('\n'));
            expectShownAsWritten(c, plain, hostile);
        }
    }
}

// Characters that no Shift-JIS project holds, in the text functions alone.
TEST_P(RenderedHostileTexts, InvisibleAndDirectionCharactersStayInPlace)
{
    const QStringList texts{u"\u200Bx\u200B"_qs, u"\u202Eabc\u202C"_qs, u"\uFEFFx\uFEFF"_qs, u"\u00A0x\u00A0"_qs,
                            u"\u2003x\u2003"_qs};
    std::vector<std::string> documents;
    // The text stands on its own line between two others, so a character at its start or end that
    // a renderer trims, or takes for a line break, shows up.
    for (const QString& text : texts)
        documents.push_back(utf8(markdownParagraphs(QStringLiteral("before\n") + text + QStringLiteral("\nafter"))));
    const test::RenderedHtml rendered = test::renderMarkdown(GetParam(), documents);
    ASSERT_TRUE(rendered.error.isEmpty()) << utf8(rendered.error);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const test::HtmlPage page = test::readHtml(rendered.html[i]);
        // All three lines must stay in one paragraph.
        ASSERT_EQ(page.blocks.size(), 1);
        EXPECT_EQ(utf8(test::asShown(page.blocks.front().text)),
                  utf8(QStringLiteral("before\n") + texts[i] + QStringLiteral("\nafter")));
    }
}

INSTANTIATE_TEST_SUITE_P(MarkdownReadMeTest, RenderedHostileTexts,
                         testing::Values(MarkdownRenderer::CmarkGfm, MarkdownRenderer::MarkdownIt,
                                         MarkdownRenderer::CommonMarkJs, MarkdownRenderer::Pandoc,
                                         MarkdownRenderer::PythonMarkdown),
                         [](const testing::TestParamInfo<MarkdownRenderer>& info) {
                             // GoogleTest accepts letters, digits and underscores in the name of a
                             // parameter, so all but the letters is removed from the renderer's
                             // name.
                             return utf8(test::rendererName(info.param).remove(QRegularExpression("[^A-Za-z]")));
                         });

// How a text's lines show, in every renderer: each line on a line of its
// own, its leading spaces kept, lines numbered 1, 2, ... in order as an
// ordered list apart from the text around it.
struct LinesCase {
    QString text;
    // The expected blocks below the title and the summary's heading, which the test skips.
    QStringList blocks; // "element: text as shown"
};

// Stands for the leading spaces of a line, which HTML would otherwise drop.
const QString kNbsp(QChar(0xA0));

// A list needs at least two lines, has to start at 1 and goes up by one: "2. a", "1. a" alone and
// "1. a" before "3. b" all stay text. In the case with a second "2." the list ends after b, and
// "2. c" becomes a paragraph. A number with a bracket makes no list. Marks inside an item, such as
// "- a" after "1.", are shown and not read as Markdown.
const std::vector<LinesCase>& linesCases()
{
    static const std::vector<LinesCase> cases{
        {"one\ntwo\n\nthree", {"p: one\ntwo", "p: three"}},
        {"  two\n    four\nnone", {"p: " + kNbsp.repeated(2) + "two\n" + kNbsp.repeated(4) + "four\nnone"}},
        {u"1. 起動します。\n2. 選びます。"_qs, {u"li: 起動します。"_qs, u"li: 選びます。"_qs}},
        {u"手順\n1. a\n2. b\n以上です。"_qs, {u"p: 手順"_qs, "li: a", "li: b", u"p: 以上です。"_qs}},
        {"1. a\n2. b\n2. c", {"li: a", "li: b", "p: 2. c"}},
        {"1. a\n3. b", {"p: 1. a\n3. b"}},
        {"2. a\n3. b", {"p: 2. a\n3. b"}},
        {"1. a", {"p: 1. a"}},
        {"1) a\n2) b", {"p: 1) a\n2) b"}},
        {"1. - a\n2. # b", {"li: - a", "li: # b"}},
    };
    return cases;
}

class RenderedLines : public testing::TestWithParam<MarkdownRenderer> {};

TEST_P(RenderedLines, ShowAsTheAuthorWroteThem)
{
    std::vector<std::string> documents;
    for (const LinesCase& c : linesCases()) {
        Project project = projectWithSequence({"4"});
        // The cases are written with plain line feeds; a project's text has CR LF.
        project.summary = shiftJis(QString(c.text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        documents.push_back(markdownReadMe(project, std::nullopt));
    }
    const test::RenderedHtml rendered = test::renderMarkdown(GetParam(), documents);
    ASSERT_TRUE(rendered.error.isEmpty()) << utf8(rendered.error);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const LinesCase& c = linesCases()[i];
        const test::HtmlPage page = test::readHtml(rendered.html[static_cast<qsizetype>(i)]);
        QStringList blocks;
        // The first two blocks are the title and the heading of the summary, the same in each
        // case.
        for (const test::HtmlBlock& block : page.blocks.mid(2))
            blocks.append(block.element + QStringLiteral(": ") + test::asShown(block.text));
        EXPECT_EQ(utf8(blocks.join(QLatin1Char('|'))), utf8(c.blocks.join(QLatin1Char('|')))) << utf8(c.text) << "\n"
                                                                                              << documents[i];
        // A bullet list has li blocks as well, so the text comparison alone would accept the wrong
        // kind of list. An ol element must be there exactly when the case expects items.
        const bool listed = !c.blocks.filter(QRegularExpression(QStringLiteral("^li: "))).isEmpty();
        EXPECT_EQ(page.elements.contains(QStringLiteral("ol")), listed) << utf8(c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(MarkdownReadMeTest, RenderedLines,
                         testing::Values(MarkdownRenderer::CmarkGfm, MarkdownRenderer::MarkdownIt,
                                         MarkdownRenderer::CommonMarkJs, MarkdownRenderer::Pandoc,
                                         MarkdownRenderer::PythonMarkdown),
                         [](const testing::TestParamInfo<MarkdownRenderer>& info) {
                             return utf8(test::rendererName(info.param).remove(QRegularExpression("[^A-Za-z]")));
                         });

struct WidthCase {
    QString text;
    QString expected;
};

class Widths : public testing::TestWithParam<WidthCase> {};

TEST_P(Widths, AreTheOnesAReadmeIsWrittenIn)
{
    EXPECT_EQ(utf8(withStandardWidths(GetParam().text)), utf8(GetParam().expected));
}

// Half-width katakana become full-width, and a separate voicing mark joins its letter, so ｶ and ﾞ
// give the one character ガ. Full-width Latin letters and digits become ASCII. Full-width brackets,
// the circled number, the wave dash and the ideographic space stay, which a general compatibility
// normalization would change too.
INSTANTIATE_TEST_SUITE_P(MarkdownReadMeTest, Widths,
                         testing::Values(WidthCase{u"ﾌｧｲﾙ構成"_qs, u"ファイル構成"_qs},
                                         WidthCase{u"ｶﾞｲﾄﾞとﾊﾟｽ"_qs, u"ガイドとパス"_qs},
                                         WidthCase{u"ＵＲＬ"_qs, "URL"}, WidthCase{u"Ｍａｉｌ"_qs, "Mail"},
                                         WidthCase{u"第１版｢ｱ｣"_qs, u"第1版「ア」"_qs},
                                         WidthCase{u"（株）①～　ＡＢ"_qs, u"（株）①～　AB"_qs}));

// The program's headings and labels read as a README's; the author's own
// headings and texts stay as written.
Project projectOfHeadings()
{
    // Items 10, 11, 12 and 8 have the program's own headings, 20 has a heading by the user, and 4
    // is renamed through the layout below, so both kinds stand in one README.
    Project project = projectWithSequence({"10", "11", "12", "8", "20", "4"});
    // A half-width value under one of the program's headings: the heading changes width and the
    // value must not.
    project.author.softwareType = shiftJis(u"ﾌﾘｰｿﾌﾄ"_qs);
    project.author.mail = "a@b.jp";
    project.author.url = "https://b.jp/";
    project.files.appendChild(FileTree::kNone, "a");
    project.author.userItem1 = shiftJis(u"ﾒﾓ"_qs);
    project.author.userText1 = "m";
    // A layout name replaces the program's heading and counts as the author's, so its half-width
    // letters stay.
    project.layout.itemNames[4] = shiftJis(u"ｶﾞｲﾄﾞ"_qs);
    project.summary = "s";
    return project;
}

TEST(MarkdownReadMeTest, TheProgramsHeadingsAreInAReadmesWidths)
{
    // ソフト種別 comes out full-width beside the unchanged ﾌﾘｰｿﾌﾄ, and the user's ﾒﾓ and ｶﾞｲﾄﾞ keep
    // their width. The mail address and the URL stand in angle brackets, which make them links
    // without a separate text.
    EXPECT_EQ(markdownReadMe(projectOfHeadings(), std::nullopt), utf8(u"# ReadMe\n\n"
                                                                      "- **ソフト種別**: ﾌﾘｰｿﾌﾄ\n"
                                                                      "- **Mail**: <a@b.jp>\n"
                                                                      "- **URL**: <https://b.jp/>\n\n"
                                                                      "## ファイル構成\n\n```text\n└a\n```\n\n"
                                                                      "## ﾒﾓ\n\nm\n\n"
                                                                      "## ｶﾞｲﾄﾞ\n\ns\n"_qs));
}

TEST_P(RenderedLines, TheProgramsHeadingsShowInAReadmesWidths)
{
    const test::RenderedHtml rendered =
        test::renderMarkdown(GetParam(), {markdownReadMe(projectOfHeadings(), std::nullopt)});
    ASSERT_TRUE(rendered.error.isEmpty()) << utf8(rendered.error);
    QStringList blocks;
    // The loop binds directly to a member of the temporary page, which keeps the page alive until
    // the loop ends.
    for (const test::HtmlBlock& block : test::readHtml(rendered.html.front()).blocks)
        blocks.append(block.element + QStringLiteral(": ") + test::asShown(block.text));
    EXPECT_EQ(utf8(blocks.join(QLatin1Char('|'))),
              utf8(u"h1: ReadMe|li: ソフト種別: ﾌﾘｰｿﾌﾄ|li: Mail: a@b.jp|li: URL: https://b.jp/|"
                   "h2: ファイル構成|pre: └a|h2: ﾒﾓ|p: m|h2: ｶﾞｲﾄﾞ|p: s"_qs));
}

// A new project with every field filled, as an author writes one.
Project filledProject()
{
    Project project = newProject(nullptr);
    project.name = shiftJis(u"サンプル ツール"_qs);
    project.dataName = "sample100.zip";
    project.regName = "Sample";
    project.date = "2026/12/01";
    // An ideographic space opens the first line and an address stands in the middle of the second,
    // both common in such texts.
    project.summary = projectLines(
        {u"　ファイルを整理する道具です。"_qs, u"詳しくは https://example.jp/sample/ を見てください。"_qs});
    project.notes = projectLines({u"使う前に必ずバックアップを取ってください。"_qs, u"  字下げした行です。"_qs});
    // The first two lines make an ordered list; the empty line and the sentence after it check
    // that the list is properly closed.
    project.usage = projectLines({u"1. 起動します。"_qs, u"2. フォルダを選びます。"_qs, "", u"以上です。"_qs});
    project.history.push_back({"2026/12/01", "1.00", shiftJis(u"最初の公開版。"_qs)});
    // Both entries have one line, so the linter sees the history as a table.
    project.history.push_back({"2026/11/01", "0.90", shiftJis(u"試用版。"_qs)});
    const auto top = project.files.appendChild(FileTree::kNone, "/sample", "");
    project.files.appendChild(top, "sample.exe", shiftJis(u"本体"_qs));
    project.files.appendChild(top, "readme.txt", shiftJis(u"この説明書"_qs));
    project.folderPath = "/sample";
    AuthorInfo& author = project.author;
    // The members in this list are texts of several lines; each gets the same two lines, which
    // also brings a hard line break into each of these items. The one-line values are set
    // separately below.
    for (std::string AuthorInfo::*field :
         {&AuthorInfo::runCondition, &AuthorInfo::disclaimer, &AuthorInfo::devEnvironment,
          &AuthorInfo::testedEnvironment, &AuthorInfo::reprint, &AuthorInfo::runEnvironment, &AuthorInfo::userText1,
          &AuthorInfo::userText2, &AuthorInfo::userText3, &AuthorInfo::copyright})
        author.*field = projectLines({u"一行目の説明です。"_qs, u"二行目の説明です。"_qs});
    author.authorName = shiftJis(u"作者 太郎"_qs);
    author.softwareType = shiftJis(u"フリーソフト"_qs);
    author.mail = "taro@example.jp";
    author.url = "https://example.jp/";
    // Padded headings, as authors align them for the text ReadMe; the README has to close the
    // gaps.
    author.userItem1 = shiftJis(u"謝　　辞"_qs);
    author.userItem2 = shiftJis(u"既 定 値"_qs);
    author.userItem3 = shiftJis(u"連 絡 先"_qs);
    project.sequence = {};
    // Each item from 0 to 22 appears once, with rules between the groups and one at the end, where
    // it meets the closing block's rule and must not double it.
    for (int code : {0, 1, 2, 3, 51, 4, 5, 6, 7, 8, 51, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 19, 51})
        project.sequence.insert(-1, std::to_string(code), "");
    return project;
}

// An error means that the linter could not do its work and ends the check at once. Findings come
// as a nonzero exit code and are printed with the Markdown they refer to.
void expectLintClean(const std::string& markdown)
{
    const test::LintReport report = test::lintMarkdown(markdown);
    ASSERT_TRUE(report.error.isEmpty()) << utf8(report.error);
    EXPECT_EQ(report.exitCode, 0) << utf8(report.output) << "\n" << markdown;
}

TEST(MarkdownReadMeTest, ANewProjectWithEveryFieldFilledIsLintClean)
{
    // The closing block is checked with the download address and, in the next line, with the
    // credit line alone, as the two end the file differently.
    expectLintClean(markdownReadMe(filledProject(), "https://example.jp/download/"));
    expectLintClean(markdownReadMe(filledProject(), ""));
}

TEST(MarkdownReadMeTest, TheSamplesReadmeIsLintClean)
{
    // The directory is a string macro, joined to the file name at compile time. Binary mode hands
    // the linter the bytes as stored, line ends included.
    std::ifstream file(PANDOLIN_EXAMPLES "/README.md", std::ios::binary);
    ASSERT_TRUE(file) << PANDOLIN_EXAMPLES "/README.md";
    std::ostringstream text;
    text << file.rdbuf();
    expectLintClean(text.str());
}

} // namespace
} // namespace pandolin

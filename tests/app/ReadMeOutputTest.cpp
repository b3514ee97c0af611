/*
 * Tests how a ReadMe is turned into file bytes, without starting the application. Small projects
 * are built in memory and passed to readMeFileBytes with various options. The results are compared
 * with literal text, with the bytes generateReadMe gives, or by the columns at which comments
 * start in both encodings. The last test sends a very large project through streamReadMeFile,
 * which hands out the ReadMe in pieces, and joins them again.
 */
#include "encoding/DisplayColumns.h"
#include "readmeformats/ReadMeOutput.h"
#include "encoding/ShiftJis.h"
#include "readme/ReadMeGenerator.h"
#include "storage/NewProject.h"
#include "QtTestRegistry.h"

#include <QHash>
#include <QTest>

#include <map>

using namespace pandolin;

namespace {

const ReadMeOutputOptions kUtf8Lf{ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf};
constexpr std::size_t kTreeIndent = 2;

Project projectWithSequence(std::initializer_list<const char*> codes)
{
    // The position -1 appends, so the items keep the order of the codes. An empty list gives a
    // text ReadMe without items, which is empty unless a closing block is written.
    Project project = newProject(nullptr);
    for (const char* code : codes)
        project.sequence.insert(-1, code, "");
    return project;
}

// A file composition whose comments are "#" and a letter, so that each one
// can be found in either encoding.
Project treeProject()
{
    Project project = projectWithSequence({"8"});
    project.layout.itemLines[8] = 1;
    project.layout.itemIndent[8] = kTreeIndent;
    FileTree& files = project.files;
    // The names mix characters of one and two columns. The last entry has no comment, so its line
    // has no "#" and commentColumns() passes over it.
    files.appendChild(FileTree::kNone, "readme.txt", "#a");
    files.appendChild(FileTree::kNone, "\xB6\xC0\xB6\xC5", "#b");                    // ｶﾀｶﾅ
    const auto kanji = files.appendChild(FileTree::kNone, "\x8A\xBF\x8E\x9A", "#c"); // 漢字
    files.appendChild(kanji, "\x81\xCD\x83\xBF\x84\x9F", "#d");                      // ∀α─
    files.appendChild(kanji, "x", "#e");
    files.appendChild(FileTree::kNone, "nocomment");
    return project;
}

std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The rest after the last separator is kept even when empty: "a\nb\n" split at "\n" gives "a",
    // "b" and an empty string.
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Each comment's letter and the column its "#" starts at, columns counted by
// the given measure of the text before it.
template <typename Measure>
std::map<char, int> commentColumns(const std::vector<std::string>& lines, Measure columnsBefore)
{
    std::map<char, int> columns;
    for (const std::string& line : lines) {
        // The first "#" in the line is taken, so names must not contain one, and a letter used
        // twice would overwrite its earlier column.
        const auto mark = line.find('#');
        if (mark != std::string::npos)
            columns[line[mark + 1]] = columnsBefore(line.substr(0, mark));
    }
    return columns;
}

// What a Japanese fixed-pitch font gives each character the tree draws.
int utf8Columns(const std::string& utf8)
{
    // ASCII counts 1 without the table. A character not listed counts 100, so a gap in the table
    // spoils the comparison at once instead of shifting it by one.
    static const QHash<char32_t, int> wide = {
        {U'├', 2}, {U'└', 2}, {U'│', 2},      {U'漢', 2}, {U'字', 2}, {U'∀', 2},
        {U'α', 2}, {U'─', 2}, {U'\uFFFD', 2}, {U'ｶ', 1},  {U'ﾀ', 1},  {U'ﾅ', 1},
    };
    int columns = 0;
    for (const char32_t character : QString::fromStdString(utf8).toUcs4()) {
        if (character >= 0x80 && !wide.contains(character))
            qWarning("no width for U+%04X", static_cast<unsigned>(character));
        columns += character < 0x80 ? 1 : wide.value(character, 100);
    }
    return columns;
}

// A ReadMe of several pieces: a tree of Japanese names, then a history whose
// texts end their lines in CR CR LF in the compatible text, so that pieces
// end inside both.
Project projectOfManyPieces()
{
    Project project = projectWithSequence({"8", "7"});
    const auto top = project.files.appendChild(FileTree::kNone, "/\x8A\xBF\x8E\x9A", "#top"); // /漢字
    // The growing numbers and the comments of 0 to 4 letters vary the length of the lines, so the
    // ends of pieces can fall at different places, also within two-byte characters.
    for (int i = 0; i < 60000; ++i)
        project.files.appendChild(top, "\xB6\xC0" + std::to_string(i) + "\x83\x63", std::string(i % 5, 'c'));
    // The text holds a CR LF, a lone CR and a final CR LF, which must come out right wherever a
    // piece ends.
    for (int i = 0; i < 60000; ++i)
        project.history.push_back({"2026/12/16", std::to_string(i), "\x8A\x54\r\nx\ry\r\n"});
    return project;
}

} // namespace

class ReadMeOutputTest : public QObject {
    Q_OBJECT

private slots:
    void shiftJisIsTheGeneratorsBytesWhateverElseIsChosen();
    void compatibleTextCombinesWithEveryLineEnd();
    void closingBlockIsWrittenWhenSwitchedOnOrGivenAnAddress();
    void utf8CommentsStartAtTheColumnsOfTheShiftJisForm();
    void utf8TreeAlignsNamesWhoseBytesAreNoShiftJis();
    void utf8ReadMeIsTheTextWithTheChosenLineEnd_data();
    void utf8ReadMeIsTheTextWithTheChosenLineEnd();
    void lineEndRunsBecomeOneLineEnd_data();
    void lineEndRunsBecomeOneLineEnd();
    void byteOrderMarkOnlyWhenAsked();
    void invalidShiftJisBytesBecomeTheReplacementCharacter();
    void aReadMeWrittenInPiecesIsTheWholeRewritten();
};

void ReadMeOutputTest::shiftJisIsTheGeneratorsBytesWhateverElseIsChosen()
{
    Project project = treeProject();
    project.sequence.insert(-1, "4", "");
    // The lone CR and the byte 0x80, which starts no Shift-JIS character, would show if the bytes
    // were decoded and encoded again on the way.
    project.summary = "one\r\ntwo\rthree\x80";
    for (const bool compatible : {false, true}) {
        const std::string expected = generateReadMe(project, "U", {.compatible = compatible});
        for (const bool bom : {false, true}) {
            for (const auto lineEnd : {ReadMeLineEnd::CrLf, ReadMeLineEnd::Lf}) {
                // The line end set here is the one for UTF-8. Shift-JIS has shiftJisLineEnd, left
                // at CR LF, so neither this value nor the mark may affect the bytes.
                const ReadMeOutputOptions options{.byteOrderMark = bom, .lineEnd = lineEnd, .compatible = compatible};
                QCOMPARE(readMeFileBytes(project, "U", options), expected);
            }
        }
    }
}

// The compatible text's CR CR LF is the Shift-JIS bytes with CR LF only: with
// LF, and in UTF-8, every line ends in one line end, as the clean text's do.
void ReadMeOutputTest::compatibleTextCombinesWithEveryLineEnd()
{
    Project project = projectWithSequence({"19", "4"});
    // In the compatible text this indent comes out as two spaces before the value, in the clean
    // text as one.
    project.layout.itemIndent[19] = 1;
    project.author.copyright = "c";
    project.summary = "a\r\nb";
    const auto bytes = [&project](ReadMeOutputOptions options) { return readMeFileBytes(project, {}, options); };
    const std::string h19(fixedHeading(19));
    const std::string h4(fixedHeading(4));
    // The summary's CR LF becomes CR CR LF, while the line ends the generator adds, as after "c",
    // stay CR LF.
    QCOMPARE(bytes({.compatible = true}), h19 + "  c\r\n" + h4 + "a\r\r\nb\r\n");
    QCOMPARE(bytes({.shiftJisLineEnd = ReadMeLineEnd::Lf, .compatible = true}), h19 + "  c\n" + h4 + "a\nb\n");
    QCOMPARE(bytes({.encoding = ReadMeEncoding::Utf8, .compatible = true}),
             std::string("著 作 権  c\r\n概    要a\r\nb\r\n"));
    QCOMPARE(bytes({.encoding = ReadMeEncoding::Utf8, .lineEnd = ReadMeLineEnd::Lf, .compatible = true}),
             std::string("著 作 権  c\n概    要a\nb\n"));
    QCOMPARE(bytes({}), h19 + " c\r\n" + h4 + "a\r\nb\r\n");
    QCOMPARE(bytes({.shiftJisLineEnd = ReadMeLineEnd::Lf}), h19 + " c\n" + h4 + "a\nb\n");
}

// Switched on, the block is written without an address too; switched off,
// not even with one; left alone, it follows the address.
void ReadMeOutputTest::closingBlockIsWrittenWhenSwitchedOnOrGivenAnAddress()
{
    const Project project = projectWithSequence({});
    // closingBlock has three states: true, false and unset, where unset lets the address decide.
    const std::string withAddress = readMeFileBytes(project, "U", {.closingBlock = true});
    const std::string withoutAddress = readMeFileBytes(project, {}, {.closingBlock = true});
    QVERIFY(withAddress.find("DownLoad") != std::string::npos);
    QVERIFY(withoutAddress.find("DownLoad") == std::string::npos);
    QCOMPARE(withoutAddress.substr(0, 4), std::string("\r\n_/"));
    QCOMPARE(readMeFileBytes(project, "U", {}), withAddress);
    QCOMPARE(readMeFileBytes(project, {}, {}), std::string());
    QCOMPARE(readMeFileBytes(project, "U", {.closingBlock = false}), std::string());
    QCOMPARE(readMeFileBytes(project, {}, {.format = ReadMeFormat::Text}), std::string());
    // Markdown has its title whatever else it holds.
    QVERIFY(readMeFileBytes(project, {}, {.format = ReadMeFormat::Markdown}).find("Pandolin") == std::string::npos);
    // The credit line carries this name, so finding it stands for finding the closing block.
    QVERIFY(readMeFileBytes(project, "U", {.format = ReadMeFormat::Markdown}).find("Pandolin") != std::string::npos);
}

void ReadMeOutputTest::utf8CommentsStartAtTheColumnsOfTheShiftJisForm()
{
    const Project project = treeProject();
    const auto shiftJisLines = split(readMeFileBytes(project, "U", {}), "\r\n");
    const auto utf8Lines = split(readMeFileBytes(project, "U", kUtf8Lf), "\n");

    // In Shift-JIS the tree's characters take as many bytes as columns, one for ASCII and
    // half-width katakana and two for the others, so the byte count is the column.
    const auto byBytes = commentColumns(shiftJisLines, [](const std::string& before) { return int(before.size()); });
    const auto byColumns = commentColumns(utf8Lines, utf8Columns);
    // The top group's widest name is "readme.txt" (10), the inner one ∀α─ (6).
    const std::map<char, int> expected = {{'a', 15 + kTreeIndent},
                                          {'b', 15 + kTreeIndent},
                                          {'c', 15 + kTreeIndent},
                                          {'d', 13 + kTreeIndent},
                                          {'e', 13 + kTreeIndent}};
    // Three dots follow the widest name. At the top that is 2 for the branch, 10 and 3, giving 15;
    // one level down 4 for the branches, 6 and 3, giving 13. The indent of 2 is added to both, and
    // the two encodings must agree.
    QCOMPARE(byBytes, expected);
    QCOMPARE(byColumns, expected);
}

// A byte that is no Shift-JIS character takes one byte but, as U+FFFD, two
// columns: the UTF-8 form places its dots by the columns.
void ReadMeOutputTest::utf8TreeAlignsNamesWhoseBytesAreNoShiftJis()
{
    Project project = projectWithSequence({"8"});
    project.layout.itemLines[8] = 1;
    project.files.appendChild(FileTree::kNone, "ab\x80", "#a");
    project.files.appendChild(FileTree::kNone, "abcd", "#b");
    const auto lines = split(readMeFileBytes(project, "U", kUtf8Lf), "\n");
    // Both are 2 for the branch, 4 for the name and 3 dots. Measured by its 3 bytes, the name
    // ending in 0x80 would get 4 dots, and its comment would start at 10 instead of 9.
    const std::map<char, int> expected = {{'a', 2 + 4 + 3}, {'b', 2 + 4 + 3}};
    QCOMPARE(commentColumns(lines, utf8Columns), expected);
}

void ReadMeOutputTest::utf8ReadMeIsTheTextWithTheChosenLineEnd_data()
{
    QTest::addColumn<int>("lineEnd");
    QTest::addColumn<QByteArray>("newline");
    QTest::newRow("lf") << int(ReadMeLineEnd::Lf) << QByteArray("\n");
    QTest::newRow("crlf") << int(ReadMeLineEnd::CrLf) << QByteArray("\r\n");
}

// A multi-line value (CR CR LF in the Shift-JIS form), a lone CR kept, and
// the closing block, all as UTF-8 text.
void ReadMeOutputTest::utf8ReadMeIsTheTextWithTheChosenLineEnd()
{
    QFETCH(int, lineEnd);
    QFETCH(QByteArray, newline);
    Project project = projectWithSequence({"4"});
    project.layout.itemNames[4] = "\x8A\x54\x97\x76"; // 概要
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    project.layout.itemLines[4] = 1;
    project.layout.itemIndent[4] = 1;
    project.summary = "\x83\x63\x81\x5B\x83\x8B\r\nx\ry"; // ツール, x CR y
    const std::string nl = newline.toStdString();
    std::string underscores;
    for (int i = 0; i < 40; ++i)
        underscores += "_/";
    // The CR between x and y stays, as no LF follows it. After it come the end of the value and
    // the blank line that opens the closing block, hence nl twice.
    const std::string expected = std::string("[概要]") + nl + std::string(" ツール") + nl + " x\ry" + nl + nl +
                                 underscores + nl + std::string("このReadMeはPandolinで作成しました。") + nl +
                                 std::string("DownLoadはこちらから、U") + nl + nl + underscores + nl;
    QCOMPARE(QByteArray::fromStdString(
                 readMeFileBytes(project, "U", {ReadMeEncoding::Utf8, false, static_cast<ReadMeLineEnd>(lineEnd)})),
             QByteArray::fromStdString(expected));
}

void ReadMeOutputTest::lineEndRunsBecomeOneLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withLf");
    QTest::addColumn<QString>("withCrLf");
    QTest::newRow("cr cr lf") << "a\r\r\nb"
                              << "a\nb"
                              << "a\r\nb";
    QTest::newRow("cr lf") << "a\r\nb\r\n"
                           << "a\nb\n"
                           << "a\r\nb\r\n";
    QTest::newRow("lone lf") << "a\nb"
                             << "a\nb"
                             << "a\r\nb";
    QTest::newRow("lone cr stays") << "a\rb\r"
                                   << "a\rb\r"
                                   << "a\rb\r";
    // The first CR has b after it and stays; the three before the LF go into the line end.
    QTest::newRow("cr before a cr lf run") << "a\rb\r\r\r\n"
                                           << "a\rb\n"
                                           << "a\rb\r\n";
    // A run ends at its LF, so two line ends in a row stay two and the blank line isn't lost.
    QTest::newRow("blank lines") << "\r\n\r\n"
                                 << "\n\n"
                                 << "\r\n\r\n";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void ReadMeOutputTest::lineEndRunsBecomeOneLineEnd()
{
    QFETCH(QString, text);
    QFETCH(QString, withLf);
    QFETCH(QString, withCrLf);
    QCOMPARE(withLineEnds(text, ReadMeLineEnd::Lf), withLf);
    QCOMPARE(withLineEnds(text, ReadMeLineEnd::CrLf), withCrLf);
}

void ReadMeOutputTest::byteOrderMarkOnlyWhenAsked()
{
    const Project project = projectWithSequence({});
    // With no items, the mark is followed at once by the blank line of the closing block.
    const std::string with = readMeFileBytes(project, "U", {ReadMeEncoding::Utf8, true, ReadMeLineEnd::Lf});
    const std::string without = readMeFileBytes(project, "U", kUtf8Lf);
    QCOMPARE(with.substr(0, 4), std::string("\xEF\xBB\xBF\n"));
    QCOMPARE(without.substr(0, 3), std::string("\n_/"));
    QCOMPARE(with.substr(3), without);
}

void ReadMeOutputTest::invalidShiftJisBytesBecomeTheReplacementCharacter()
{
    Project project = projectWithSequence({"1"});
    project.layout.itemNames[1] = "";
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    project.name = "a\x80"
                   "b\x82"; // a byte no character starts with, a lead byte with nothing after it
    const std::string readMe = readMeFileBytes(project, "U", kUtf8Lf);
    // One byte each for a, b and the line end and three for each U+FFFD make 9. The line end after
    // the lead byte must not be taken as its second half.
    QCOMPARE(readMe.substr(0, 9), std::string("a\xEF\xBF\xBD"
                                              "b\xEF\xBF\xBD\n"));
}

// Each piece is rewritten alone: no character and no run of line ends may
// come out differently from the whole text converted at once.
void ReadMeOutputTest::aReadMeWrittenInPiecesIsTheWholeRewritten()
{
    const Project project = projectOfManyPieces();
    const ReadMeStyle compatible{.compatible = true};
    // The UTF-8 text is generated with displayColumns as the measure, which places the dots by
    // columns and not by bytes, and is converted in one go.
    const QString wholeText =
        fromShiftJis(generateReadMe(project, "U", compatible, kMaxReadMeBytes, displayColumns)).text;
    // Line ends can be replaced directly in the bytes: no second byte of a Shift-JIS character is
    // CR or LF.
    std::string shiftJisWithLf;
    appendWithLineEnds(generateReadMe(project, "U", compatible), ReadMeLineEnd::Lf, shiftJisWithLf);
    const std::vector<std::pair<ReadMeOutputOptions, std::string>> cases = {
        {{.encoding = ReadMeEncoding::Utf8, .lineEnd = ReadMeLineEnd::Lf, .compatible = true},
         withLineEnds(wholeText, ReadMeLineEnd::Lf).toStdString()},
        {{.encoding = ReadMeEncoding::Utf8, .byteOrderMark = true, .compatible = true},
         "\xEF\xBB\xBF" + withLineEnds(wholeText, ReadMeLineEnd::CrLf).toStdString()},
        {{.shiftJisLineEnd = ReadMeLineEnd::Lf, .compatible = true}, shiftJisWithLf},
    };
    for (const auto& [options, expected] : cases) {
        std::string written;
        int pieces = 0;
        streamReadMeFile(project, "U", options, [&](std::string_view piece) {
            written += piece;
            ++pieces;
        });
        // At least three pieces, so that one of them has a seam on both sides.
        QVERIFY(pieces > 2);
        // The sizes come first, as they print well on failure; the texts are too long for that.
        QCOMPARE(written.size(), expected.size());
        QVERIFY(written == expected);
    }
}

PANDOLIN_TEST_MAIN(ReadMeOutputTest);
#include "ReadMeOutputTest.moc"

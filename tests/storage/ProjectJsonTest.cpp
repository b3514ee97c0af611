/*
 * Checks the JSON form of a project from both sides: the text the writer gives and the project the
 * reader builds from it. A small project and its golden text pin the format, and tests derive
 * variants by replacing parts of that text. Larger generated projects check that the writer's
 * pieces join to the whole text and that a reader fed from a source agrees with one given the text
 * whole. Faulty texts all go through one helper that turns a JsonError into its English text, so
 * place and wording are compared together. Table rows at the end each become a test of their own.
 */
#include "Latin1TestCodec.h"
#include "TestBytes.h"
#include "storage/JsonError.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectJson.h"
#include "wording/EnglishFaultText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pandolin {
namespace {

// Shared by all tests here. The tests rely on it pairing byte 0xE9 with é, having no character for
// bytes 0x80 and 0x85, and having no byte for U+0100. The expected errors say Shift-JIS with this
// codec too.
const test::Latin1TestCodec kCodec;

// Every kind of value: a text with CR LF, escapes, a byte that is no
// character (0x85), the largest number, history and a two-level tree.
Project tinyProject()
{
    Project project;
    project.name = "Caf\xE9";
    // The text ends with a line break, so the JSON array has three entries, the last one empty.
    // Dropping that entry would lose the final CR LF on the way back.
    project.summary = "one\r\ntwo\r\n";
    // A lone CR or LF does not split a text into lines: this stays one JSON string with \r and \n
    // escapes. Byte 0x85 is written as the lone surrogate U+DC00 + 0x85 = U+DC85, which the reader
    // turns back into the byte.
    project.notes = "tab\there \"quoted\" back\\slash lone\rCR lone\nLF \x85";
    project.author.authorName = "me";
    // This sets the first of 23 numbers and the next line the last of another list, so a shifted
    // or reversed list shows in the golden text. The value is 2^32 - 1, the top of the accepted
    // range.
    project.layout.itemLines[0] = 4294967295u;
    project.layout.itemIndent[22] = 2;
    project.layout.line1Count = 60;
    project.layout.line1 = "=";
    project.sequence.insert(-1, "0", "Name");
    project.sequence.insert(-1, "50", "EOL");
    project.history = {{"2026/12/01", "1.1", "fixed\r\nthings"}};
    // The returned index is the parent of the next item. The JSON keeps no nesting, just level
    // numbers in tree order: 1 for this item and 2 for the one below it.
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool", "the tool");
    project.files.appendChild(top, "a.txt", "");
    applyStandardHeadings(project);
    return project;
}

// Backslashes here belong to the JSON, since a raw string leaves them alone. No keys stand for
// outputs or a download address, which tinyProject does not set, and the text must read without
// them. Keep this definition above kBadJson: that table copies from it during start-up, and
// objects of one source file are initialized in the order they are defined.
const std::string kTinyProjectJson = R"json(
{
  "format": "pandolin-project",
  "version": 1,
  "author": {
    "run_conditions": "",
    "disclaimer": "",
    "mail": "",
    "development_environment": "",
    "tested_on": "",
    "author": "me",
    "reprint": "",
    "software_type": "",
    "url": "",
    "run_environment": "",
    "user_item1": "",
    "user_item2": "",
    "user_item3": "",
    "user_text1": "",
    "user_text2": "",
    "user_text3": "",
    "copyright": ""
  },
  "notes": "tab\there \"quoted\" back\\slash lone\rCR lone\nLF \udc85",
  "data_name": "",
  "date": "",
  "usage": "",
  "name": "Café",
  "summary": [
    "one",
    "two",
    ""
  ],
  "registered_name": "",
  "folder_path": "",
  "item_lines": [4294967295, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "item_indents": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2],
  "item_reserved": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "sequence_codes": [
    "0",
    "50"
  ],
  "sequence_names": [
    "Name",
    "EOL"
  ],
  "bracket_left": "",
  "bracket_right": "",
  "line1_text": "=",
  "line2_text": "",
  "line1_count": 60,
  "line2_count": 0,
  "history": [
    {
      "date": "2026/12/01",
      "text": [
        "fixed",
        "things"
      ],
      "version": "1.1"
    }
  ],
  "files": [
    {"level": 1, "name": "/Tool", "comment": "the tool"},
    {"level": 2, "name": "a.txt", "comment": ""}
  ]
}
)json";

std::string goldenJson()
{
    // Without the cut the text would not match the writer's byte for byte, and every line number
    // in an error would be one too high.
    return kTinyProjectJson.substr(1); // after the raw string's first line break
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Replaces the first match alone. If the golden text changes and the part is gone, the
    // expectation names it and the replace below throws std::out_of_range, so a test cannot go on
    // with an unaltered text.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The comparison is byte for byte, so key order, indentation and the final line break are part of
// the format. A deliberate change to the writer needs the golden text changed with it.
TEST(ProjectJsonTest, TinyProjectGivesTheGoldenText)
{
    EXPECT_EQ(writeProjectJson(tinyProject(), kCodec), goldenJson());
}

TEST(ProjectJsonTest, GoldenTextReadsBackAsTheProjectAndWritesAgainUnchanged)
{
    // Comparing the project catches a value the reader loses, and writing it again catches one
    // that it changes in a way the comparison of projects would not show.
    const Project read = readProjectJson(goldenJson(), kCodec);
    EXPECT_EQ(read, tinyProject());
    EXPECT_EQ(writeProjectJson(read, kCodec), goldenJson());
}

TEST(ProjectJsonTest, KeysMayComeInAnyOrderOrEscapedAndATextMayBeAStringOrLines)
{
    // The name is taken out here and put back at the front two steps later. Leaving it in both
    // places would be an error, as a repeated key is refused.
    std::string json = replaced(goldenJson(), "  \"name\": \"Café\",\n", "");
    json = replaced(json, "\"author\": \"me\"", "\"\\u0061uthor\": \"m\\u0065\"");
    json = replaced(json, "{\n", "{\n  \"name\": [\"Caf\\u00e9\"],\n");
    // One string with CR LF escapes must give the same bytes as the three lines, which the reader
    // joins with CR LF.
    json = replaced(json, "[\n    \"one\",\n    \"two\",\n    \"\"\n  ]", "\"one\\r\\ntwo\\r\\n\"");
    // An empty array of lines stands for the empty text. The level comes last here, so the reader
    // cannot place the file in the tree before it has seen the whole object.
    json = replaced(json, "{\"level\": 2, \"name\": \"a.txt\", \"comment\": \"\"}",
                    "{\"comment\": [], \"name\": \"a.txt\", \"level\": 2}");
    EXPECT_EQ(readProjectJson(json, kCodec), tinyProject());
}

// The project file joins each list with line feeds, so entries that are
// empty or hold a line feed must come back as they were to give its bytes.
TEST(ProjectJsonTest, AFileInAnyOtherFormThanTheWrittenOneReadsTheSame)
{
    // Exactly what the writer gives for a file. The variants below depart from it in key order,
    // spacing, a text given as lines, or an escape in a key or a value, and none may change the
    // result.
    const std::string written = R"({"level": 1, "name": "/Tool", "comment": "the tool"})";
    const Project expected = readProjectJson(kTinyProjectJson, kCodec);
    for (const std::string other : {
             R"({"level": 1, "comment": "the tool", "name": "/Tool"})",
             R"({"level":1,"name":"/Tool","comment":"the tool"})",
             R"( { "level" : 1 , "name" : "/Tool" , "comment" : ["the tool"] } )",
             R"({"level": 1, "name": ["/Tool"], "comment": "the tool"})",
             R"({"\u006cevel": 1, "name": "/Tool", "comment": "the tool"})",
             R"({"level": 1, "name": "/T\u006fol", "comment": "the tool"})",
         }) {
        // Just the first file is altered; the second keeps the written form at level 2. It must
        // still end up below the first, so a reader that handles the two forms differently has to
        // keep the same parent and level across both.
        const Project read = readProjectJson(replaced(std::string(kTinyProjectJson), written, other), kCodec);
        EXPECT_EQ(read.files, expected.files) << other;
    }
}

// Any entry the project file can hold, a CR and the escaped bytes too.
TEST(ProjectJsonTest, SequenceEntriesComeBackAsTheyAre)
{
    // The two lists differ in length, and the first entry ends in a CR. Joined by line feeds in
    // the project file, that entry gives "1\r\n22", where the CR must stay part of the entry and
    // not be taken for half of a line end.
    Project project = tinyProject();
    project.sequence = LayoutSequence({"1\r", "22", "\x80"}, {"a b", "\r"});
    const Project read = readProjectJson(writeProjectJson(project, kCodec), kCodec);
    EXPECT_EQ(read.sequence, project.sequence);
    EXPECT_EQ(writeProjectFile(read), writeProjectFile(project));
    // Goes through the project file as well, to show that its own reader gives back the same
    // entries and not merely that both projects write the same bytes.
    EXPECT_EQ(readProjectFile(writeProjectFile(read)).sequence, project.sequence);
}

TEST(ProjectJsonTest, TreeOfAHundredThousandLevelsRoundTrips)
{
    // Depth this great would exhaust the stack if reading or writing recursed once per level. The
    // last item then climbs from level 100000 to level 1 in a single step.
    Project project;
    FileTree::Index parent = FileTree::kNone;
    for (int level = 0; level < 100000; ++level)
        parent = project.files.appendChild(parent, "d", "");
    project.files.appendChild(FileTree::kNone, "top", "back at level 1");
    const std::string json = writeProjectJson(project, kCodec);
    EXPECT_EQ(writeProjectFile(readProjectJson(json, kCodec)), writeProjectFile(project));
}

TEST(ProjectJsonTest, TextWrittenInPiecesIsTheWholeTextCutBeforeLineBreaks)
{
    // Enough files to make the writer hand over its text in more than two pieces, which the
    // assertion below makes sure of. The quote and the é in each comment need an escape and a
    // two-byte character.
    Project project = tinyProject();
    for (int i = 0; i < 50000; ++i)
        project.files.appendChild(FileTree::kNone, "file" + std::to_string(i) + ".txt",
                                  "caf\xE9 \"" + std::to_string(i));
    std::vector<std::string> pieces;
    // Each piece is copied into a string, so the test does not depend on the view staying valid
    // after the call.
    writeProjectJson(project, kCodec, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });

    ASSERT_GT(pieces.size(), 2u);
    std::string whole;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The first piece starts with the opening brace. Any later one must start with the line
        // feed that ends the line before, so no line is split between two pieces.
        if (i > 0) {
            EXPECT_TRUE(pieces[i].starts_with('\n')) << "piece " << i;
        }
        whole += pieces[i];
    }
    EXPECT_EQ(whole, writeProjectJson(project, kCodec));
}

// A source that gives the text a few bytes at a time, so that every token
// of it is cut somewhere.
JsonReader::Source inPiecesOf(std::string_view json, std::size_t piece)
{
    // The source holds a view, not a copy, so the text must outlive it. Its position lives in the
    // lambda, so one source serves one reading. A text of 10 bytes in pieces of 7 gives 7, then 3,
    // then 0, which marks the end. The count is also held to the room the reader offers.
    return [json, piece, at = std::size_t{0}](char* into, std::size_t room) mutable {
        const std::size_t count = std::min({piece, room, json.size() - at});
        json.copy(into, count, at);
        at += count;
        return count;
    };
}

// The English text of the error reading json gives, read whole or from a
// source in pieces; "" when it reads.
std::string errorReading(const std::string& json, std::size_t piece = 0)
{
    // A piece of 0 picks the overload that takes the whole text; otherwise the size passed along
    // is 0, so errors must come out right without knowing the length. Exceptions other than
    // JsonError are let through and fail the test.
    try {
        if (piece == 0)
            readProjectJson(json, kCodec);
        else
            readProjectJson(inPiecesOf(json, piece), 0, kCodec, JsonLineEnds::AsGiven);
    } catch (const JsonError& error) {
        return englishText(error);
    }
    return {};
}

// Files enough that a reader of a source lets go of what it read several
// times, the files written and with a line end in a name on the way.
std::string largeFilesJson(std::size_t files)
{
    // One file at level 1 holds all the others at level 2. Names 1000, 2000 and so on contain a CR
    // LF, and each comment is one byte that becomes two in UTF-8, so small pieces can cut inside a
    // character.
    Project project;
    const auto top = project.files.appendChild(FileTree::kNone, "/Top", "top");
    for (std::size_t i = 1; i < files; ++i)
        project.files.appendChild(top, "file " + std::to_string(i) + (i % 1000 == 0 ? "\r\nx" : ""), "\xE9");
    return writeProjectJson(project, kCodec);
}

TEST(ProjectJsonTest, AProjectReadFromASourceInPiecesIsTheProjectReadWhole)
{
    const std::string large = largeFilesJson(150000);
    // Guards the test's own premise: the text must exceed 8 MiB, so that even pieces of 1 MiB take
    // at least nine calls. If the written form gets shorter, raise the number of files.
    ASSERT_GT(large.size(), std::size_t{2} * (4 << 20));
    // The second text starts with a UTF-8 byte order mark, which both ways of reading must skip,
    // even when it arrives one byte at a time.
    for (const std::string& json : {goldenJson(), "\xEF\xBB\xBF" + goldenJson(), large}) {
        const Project whole = readProjectJson(json, kCodec);
        for (const std::size_t piece : {1, 7, 1 << 20}) {
            // The large text skips pieces of one byte, which would take millions of calls; pieces
            // of 7 still cut its tokens at shifting places.
            if (json.size() > 100000 && piece < 7)
                continue;
            EXPECT_EQ(readProjectJson(inPiecesOf(json, piece), json.size(), kCodec, JsonLineEnds::AsGiven), whole)
                << piece;
        }
    }
}

// A string is scanned several bytes at a time for its end, an escape or a
// control character: each is found at every place in and across the steps,
// read whole and from a source in pieces.
TEST(ProjectJsonTest, TheEndOfAStringAnEscapeAndAControlCharacterAreFoundAtEveryPlace)
{
    const std::string json = writeProjectJson(Project{}, kCodec);
    const std::string nameLine = "\n  \"name\": \"\",";
    const std::size_t at = json.find(nameLine);
    ASSERT_NE(at, std::string::npos);
    // Builds each text from the same untouched JSON, so the offset found once stays right for all
    // of them.
    const auto withName = [&](const std::string& name) {
        return std::string(json).replace(at, nameLine.size(), "\n  \"name\": \"" + name + "\",");
    };
    // The filler around the tested character adds up to 19 bytes, so the character moves through
    // offsets 0 to 19 while the length of the string stays the same.
    for (std::size_t before = 0; before < 20; ++before) {
        const std::string a(before, 'a');
        const std::string b(19 - before, 'b');
        EXPECT_EQ(readProjectJson(withName(a + b), kCodec).name, a + b);
        EXPECT_EQ(readProjectJson(withName(a + "\\\"" + b), kCodec).name, a + "\"" + b) << before;
        EXPECT_EQ(readProjectJson(withName(a + "\xC3\xA9" + b), kCodec).name, a + "\xE9" + b) << before;
        // 0 reads the text whole, 3 cuts it often, and 1 MiB is more than the whole text. The
        // characters include 0x1F, the last one before the space.
        for (const std::size_t piece : {0, 3, 1 << 20}) {
            for (const char control : {'\t', '\x01', '\x1F'}) {
                EXPECT_TRUE(errorReading(withName(a + control + b), piece)
                                .ends_with("column " + std::to_string(12 + before) +
                                           ": a control character inside a string must be written as an escape"))
                    << before << " " << piece;
            }
        }
    }
}

// What is wrong far into a large text is named at the same line and column
// as when the text is read whole.
TEST(ProjectJsonTest, AFaultReadFromASourceNamesTheSamePlace)
{
    const std::string large = largeFilesJson(150000);
    const std::size_t lastFile = large.rfind("{\"level\": 1");
    // Cutting 3 bytes from the end removes the last line break, brace and line feed, so another
    // key can follow the closed list of files. Cutting 40 ends the text inside the last file. The
    // last case puts a byte order mark before the fault.
    const std::string cases[] = {
        large.substr(0, lastFile) + "{\"level\": 3, \"name\": \"\", \"comment\": \"\"}]}",
        large.substr(0, lastFile) + "{\"level\": 1, \"name\": \"\\ud800\", \"comment\": \"\"}]}",
        large.substr(0, large.size() - 3) + ", \"colour\": 1}",
        large.substr(0, large.size() - 40),
        "\xEF\xBB\xBF{\n  \"notes\": 5\n}",
    };
    for (const std::string& json : cases) {
        const std::string whole = errorReading(json);
        // Without this, a text that reads without error would give "" each way and pass the
        // comparisons.
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(errorReading(json, 7), whole);
        EXPECT_EQ(errorReading(json, 1 << 20), whole);
    }
}

// A row of the table: the name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The error is the complete English text, place included.
struct BadJson {
    const char* name;
    std::string json;
    std::string error;
};

class ProjectJsonErrorTest : public ::testing::TestWithParam<BadJson> {};

// Compares the full message, so changed wording in the English texts breaks rows here even when
// the reader still finds the same fault at the same place.
TEST_P(ProjectJsonErrorTest, NamesLineColumnAndWhat)
{
    EXPECT_EQ(errorReading(GetParam().json), GetParam().error);
    // The same read from a source a byte at a time.
    EXPECT_EQ(errorReading(GetParam().json, 1), GetParam().error);
}

// Rows can be fragments, because missing keys are noticed at the closing brace and an earlier
// fault is named first. Columns count characters from 1: after "é" the key "x" is at column 16,
// though at byte 17. A wrong type or range is named where the value starts: 18 characters and 23
// times "0, " put the surplus number at column 88. A file's level may be at most one more than
// that of the file before, and the first must be 1. Lines of an address are joined with CR LF, so
// U+000D is the first character refused.
const BadJson kBadJson[] = {
    {"Empty", "", "line 1, column 1: the project must be an object, not the end of the text"},
    {"UnknownKey", R"({"format": "pandolin-project", "colour": 1})",
     R"(line 1, column 32: unknown key "colour" in the project)"},
    {"UnknownKeyOfAFile", R"({"files": [{"level": 1, "nam": ""}]})",
     R"(line 1, column 25: unknown key "nam" in file 1)"},
    {"MissingKey", R"({"files": [{"level": 1, "name": "a"}]})",
     R"(line 1, column 36: the key "comment" is missing from file 1)"},
    {"MissingKeyOfTheProject", "{\n  \"version\": 1\n}",
     R"(line 3, column 1: the key "format" is missing from the project)"},
    {"RepeatedKey", R"({"version": 1, "version": 1})",
     R"(line 1, column 16: the key "version" appears twice in the project)"},
    {"WrongTypeOfText", "{\n  \"notes\": 5\n}",
     R"(line 2, column 12: "notes" of the project must be a string or an array of lines, not a number)"},
    {"WrongTypeOfLine", R"({"author": {"mail": ["a", null]}})",
     R"(line 1, column 27: a line of "mail" of the author must be a string, not true, false or null)"},
    {"NestingDeeperThanTheFormat", "{\"notes\": " + std::string(100000, '['),
     R"(line 1, column 12: a line of "notes" of the project must be a string, not an array)"},
    {"FileNotAnObject", R"({"files": [[{}]]})", "line 1, column 12: file 1 must be an object, not an array"},
    {"NumberOutOfRange", R"({"line1_count": 4294967296})",
     R"(line 1, column 17: the number 4294967296 is out of range for "line1_count" of the project (0 to 4294967295))"},
    {"NegativeNumber", R"({"item_lines": [0, -1]})",
     R"(line 1, column 20: the number -1 is out of range for "item_lines" of the project (0 to 4294967295))"},
    {"HugeNumber", R"({"line2_count": 123456789012345678901234567890})",
     R"(line 1, column 17: the number 123456789012345678901234... is out of range for "line2_count" of the project (0 to 4294967295))"},
    {"Fraction", R"({"line1_count": 1.5})", "line 1, column 17: expected a whole number, without fraction or exponent"},
    {"LeadingZero", R"({"line1_count": 01})", "line 1, column 17: a number may not start with 0"},
    {"TooFewItemNumbers", R"({"item_lines": [1, 2]})",
     R"(line 1, column 22: "item_lines" of the project holds 2 numbers instead of 23)"},
    {"TooManyItemNumbers", "{\"item_indents\": [" + test::repeated("0, ", 23) + "7]}",
     R"(line 1, column 88: "item_indents" of the project holds more than 23 numbers)"},
    {"BadEscape", R"({"notes": "a\x"})", R"(line 1, column 13: bad escape "\x" in a string)"},
    {"ShortUnicodeEscape", R"({"notes": "\u12"})",
     R"(line 1, column 16: \u must be followed by four hexadecimal digits)"},
    {"LoneHighSurrogate", R"({"notes": "ab\ud800"})",
     R"(line 1, column 11: "notes" of the project holds the lone surrogate U+D800, which is no escaped byte (\udc80 to \udcff))"},
    {"EscapeOfAnAsciiByte", R"({"date": "\udc41"})",
     R"(line 1, column 10: "date" of the project holds the lone surrogate U+DC41, which is no escaped byte (\udc80 to \udcff))"},
    {"CharacterTheEncodingCannotHold", R"({"history": [{"date": "", "text": ["ok", "\u0100"]}]})",
     R"(line 1, column 42: "text" of history row 1 holds the character Ā (U+0100) on line 2, which Shift-JIS cannot hold)"},
    {"InvalidUtf8", "{\"notes\": \"\xC3(\"}", "line 1, column 12: invalid UTF-8"},
    {"EncodedSurrogate", "{\"notes\": \"\xED\xB2\x80\"}", "line 1, column 12: invalid UTF-8"},
    {"RawControlCharacter", "{\"notes\": \"a\tb\"}",
     "line 1, column 13: a control character inside a string must be written as an escape"},
    {"UnterminatedString", R"({"notes": "abc)", "line 1, column 11: the text ends inside a string"},
    {"CutShort", R"({"notes": "a")", "line 1, column 14: expected a comma or '}', found the end of the text"},
    {"TrailingComma", R"({"version": 1,})", "line 1, column 15: expected a key in double quotes"},
    {"ColumnsCountCharacters", R"({"notes": "é", "x": 1})", R"(line 1, column 16: unknown key "x" in the project)"},
    {"OtherFormat", R"({"format": "other"})", R"(line 1, column 12: "format" must be "pandolin-project")"},
    {"LaterVersion", R"({"version": 2})", "line 1, column 13: version 2 is not known; this program reads version 1"},
    {"FirstFileBelowTheTop", R"({"files": [{"level": 2}]})",
     R"(line 1, column 22: the number 2 is out of range for "level" of file 1 (1 to 1))"},
    {"FileTwoLevelsDown", R"({"files": [{"level": 1, "name": "", "comment": ""}, {"level": 3}]})",
     R"(line 1, column 63: the number 3 is out of range for "level" of file 2 (1 to 2))"},
    // Files in the form the writer gives them, with a fault in or after it.
    {"UnencodableNameOfAWrittenFile", R"({"files": [{"level": 1, "name": "\u0100", "comment": ""}]})",
     R"(line 1, column 33: "name" of file 1 holds the character Ā (U+0100), which Shift-JIS cannot hold)"},
    {"UnencodableCommentOfAWrittenFile", R"({"files": [{"level": 1, "name": "a", "comment": "\u0100"}]})",
     R"(line 1, column 49: "comment" of file 1 holds the character Ā (U+0100), which Shift-JIS cannot hold)"},
    {"KeyAfterAWrittenFile", R"({"files": [{"level": 1, "name": "a", "comment": "", "x": 1}]})",
     R"(line 1, column 53: unknown key "x" in file 1)"},
    {"KeyRepeatedAfterAWrittenFile", R"({"files": [{"level": 1, "name": "a", "comment": "", "level": 1}]})",
     R"(line 1, column 53: the key "level" appears twice in file 1)"},
    // The project file keeps a list joined by line feeds and drops empty
    // entries: it could not give these back as they are.
    {"SequenceEntryWithALineFeed", R"({"sequence_codes": ["1\n4", "9"]})",
     R"(line 1, column 21: an entry of "sequence_codes" of the project holds a line feed, which the project file cannot hold)"},
    {"EmptySequenceEntry", R"({"sequence_names": ["a", ""]})",
     R"(line 1, column 26: an entry of "sequence_names" of the project is empty, which the project file cannot hold)"},
    // The outputs' choices are names from a short list, or true and false.
    {"UnknownFormatOfAnOutput", R"({"outputs": [{"format": "html"}]})",
     R"(line 1, column 25: "format" of output 1 is "html"; it must be one of text, markdown)"},
    {"UnknownEncodingOfAnOutput", R"({"outputs": [{"encoding": "utf-16"}]})",
     R"(line 1, column 27: "encoding" of output 1 is "utf-16"; it must be one of shift_jis, utf-8)"},
    {"UnknownLineEndOfAnOutput", R"({"outputs": [{"shift_jis_line_end": "cr"}]})",
     R"(line 1, column 37: "shift_jis_line_end" of output 1 is "cr"; it must be one of crlf, lf)"},
    {"NameInAnotherCase", R"({"outputs": [{"line_end": "CRLF"}]})",
     R"(line 1, column 27: "line_end" of output 1 is "CRLF"; it must be one of crlf, lf)"},
    {"ChoiceOfNull", R"({"outputs": [{"compatible": null}]})",
     R"(line 1, column 29: "compatible" of output 1 is "null"; it must be one of true, false)"},
    {"ChoiceAsANumber", R"({"outputs": [{"byte_order_mark": 1}]})",
     R"(line 1, column 34: "byte_order_mark" of output 1 must be true, false or null, not a number)"},
    {"MissingChoiceOfAnOutput", R"({"outputs": [{"file_name": "a"}]})",
     R"(line 1, column 31: the key "format" is missing from output 1)"},
    {"UnknownKeyOfAnOutput", R"({"outputs": [{"colour": 1}]})",
     R"(line 1, column 15: unknown key "colour" in output 1)"},
    {"OutputsNotAnArray", R"({"outputs": {}})", R"(line 1, column 13: "outputs" must be an array, not an object)"},
    {"DownloadAddressAsANumber", R"({"download_url": 1})",
     R"(line 1, column 18: "download_url" of the project must be a string or an array of lines, not a number)"},
    // A download address is held to the rule of every address, as given
    // (the reader of these rows keeps line ends as given).
    {"TabInTheDownloadAddress", R"({"download_url": "https://example.com/\tx"})",
     R"(line 1, column 18: "download_url" of the project holds U+0009, a control character or one that Shift-JIS cannot hold)"},
    {"LineFeedInTheDownloadAddress", R"({"download_url": ["https://example.com/", "x"]})",
     R"(line 1, column 18: "download_url" of the project holds U+000D, a control character or one that Shift-JIS cannot hold)"},
    {"DeleteInTheDownloadAddress", R"({"download_url": "a\u007f"})",
     R"(line 1, column 18: "download_url" of the project holds U+007F, a control character or one that Shift-JIS cannot hold)"},
    {"EscapedByteInTheDownloadAddress", R"({"download_url": "a\udc80"})",
     R"(line 1, column 18: "download_url" of the project holds U+DC80, a control character or one that Shift-JIS cannot hold)"},
    {"TrailingGarbage", kTinyProjectJson.substr(1) + "x",
     "line 67, column 1: unexpected text after the end of the project"},
};

// Names each test after its row instead of its index, so a failure points to the row and adding
// one in the middle does not rename the rest.
INSTANTIATE_TEST_SUITE_P(Kinds, ProjectJsonErrorTest, ::testing::ValuesIn(kBadJson),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pandolin

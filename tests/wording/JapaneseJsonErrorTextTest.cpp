/*
 * Feeds damaged project JSON to the reader and checks the Japanese wording of the error it throws:
 * the line and column it begins with, the names it quotes and the absence of other English. A
 * table drives the main test, which also gathers the kinds of fault met, so that a kind without a
 * case is noticed. Two smaller tests cover what the table does not: the item a field belongs to,
 * and a fault built by hand.
 */
#include "encoding/ShiftJisTextCodec.h"
#include "storage/ProjectJson.h"
#include "wording/EnglishFaultText.h"
#include "wording/JapaneseFaultText.h"

#include "EnglishLeft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <variant>

namespace pandolin {
namespace {

// Turns the expected exception into a value. If the reader accepts the text, the logic_error
// escapes and fails the test, so a case that has stopped being an error cannot pass unnoticed.
JsonError errorReading(const std::string& json)
{
    try {
        readProjectJson(json, ShiftJisTextCodec(), JsonLineEnds::Settled);
    } catch (const JsonError& error) {
        return error;
    }
    throw std::logic_error("read without error: " + json);
}

struct BadJson {
    const char* name;
    std::string json;
    QString place;     // the line and column the text begins with
    QStringList names; // names from the file the text must show
};

// A whole project, and the place just after it, where text is left over.
const std::string kWholeProject = writeProjectJson(Project(), ShiftJisTextCodec()) + "\n";
// The whole project ends in a line feed, so the leftover x stands at column 1 of the next line:
// its number is the count of line feeds plus one. This must stay below kWholeProject and above
// kBadJson, as variables in one source file are initialised in the order of their definitions.
const QString kAfterTheProject =
    QString::fromUtf8("%1 行 1 桁目: ").arg(std::count(kWholeProject.begin(), kWholeProject.end(), '\n') + 1);

// Columns count from 1. In {"notes" 1} the brace is column 1, the key takes 2 to 8 and the space
// 9, so the missing colon is reported at 10, where the 1 stands. A fault in a string's content may
// be placed at its opening quote: U+0100 is reported at column 42, and the text adds that it is in
// the second line of the field. In item_indents the values start at column 19 and lie three apart,
// so the 7 at column 88 is the twenty-fourth.
const std::vector<BadJson> kBadJson = {
    {"ProjectNotAnObject", "", "1 行 1 桁目: ", {}},
    {"MissingColon", R"({"notes" 1})", "1 行 10 桁目: ", {}},
    {"MissingComma", R"({"summary": ["a" "b"]})", "1 行 18 桁目: ", {}},
    {"CutShort", R"({"notes": "a")", "1 行 14 桁目: ", {}},
    {"KeyNotQuoted", R"({"version": 1,})", "1 行 15 桁目: ", {}},
    {"EndInsideEscape", R"({"notes": "a\)", "1 行 13 桁目: ", {}},
    {"ShortUnicodeEscape", R"({"notes": "\u12"})", "1 行 16 桁目: ", {}},
    {"BadEscape", R"({"notes": "a\x"})", "1 行 13 桁目: ", {"\\x"}},
    {"InvalidUtf8", "{\"notes\": \"\xC3(\"}", "1 行 12 桁目: ", {}},
    {"UnterminatedString", R"({"notes": "abc)", "1 行 11 桁目: ", {}},
    {"RawControlCharacter", "{\"notes\": \"a\tb\"}", "1 行 13 桁目: ", {}},
    {"MinusAlone", R"({"line1_count": -})", "1 行 18 桁目: ", {}},
    {"LeadingZero", R"({"line1_count": 01})", "1 行 17 桁目: ", {}},
    {"Fraction", R"({"line1_count": 1.5})", "1 行 17 桁目: ", {}},
    {"TrailingGarbage", kWholeProject + "x", kAfterTheProject, {}},
    {"UnknownKey", R"({"format": "pandolin-project", "colour": 1})", "1 行 32 桁目: ", {"colour"}},
    {"RepeatedKey", R"({"version": 1, "version": 1})", "1 行 16 桁目: ", {"version"}},
    {"MissingKey", R"({"files": [{"level": 1, "name": "a"}]})", "1 行 36 桁目: ", {"comment"}},
    {"FileNotAnObject", R"({"files": [[{}]]})", "1 行 12 桁目: ", {}},
    {"HistoryNotAnArray", R"({"history": 1})", "1 行 13 桁目: ", {"history"}},
    {"NumberNotANumber", R"({"line1_count": "7"})", "1 行 17 桁目: ", {"line1_count"}},
    {"LineNotAString", R"({"author": {"mail": ["a", null]}})", "1 行 27 桁目: ", {"mail"}},
    {"TextNotAString", "{\n  \"notes\": 5\n}", "2 行 12 桁目: ", {"notes"}},
    {"OtherFormat", R"({"format": "other"})", "1 行 12 桁目: ", {"format", "pandolin-project"}},
    {"LaterVersion", R"({"version": 2})", "1 行 13 桁目: ", {}},
    {"NumberOutOfRange", R"({"files": [{"level": 2}]})", "1 行 22 桁目: ", {"level"}},
    {"CharacterTheEncodingCannotHold",
     R"({"history": [{"date": "", "text": ["ok", "\u0100"]}]})",
     "1 行 42 桁目: ",
     {"text", "Shift-JIS", "2 行目", "U+0100"}},
    {"TooManyItemNumbers",
     "{\"item_indents\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7]}",
     "1 行 88 桁目: ",
     {"item_indents"}},
    {"TooFewItemNumbers", R"({"item_lines": [1, 2]})", "1 行 22 桁目: ", {"item_lines"}},
    {"EmptySequenceEntry", R"({"sequence_codes": ["1", ""]})", "1 行 26 桁目: ", {"sequence_codes"}},
    {"SequenceEntryWithLineFeed", R"({"sequence_names": ["a\nb"]})", "1 行 21 桁目: ", {"sequence_names"}},
    {"LineEndInOneLineText", R"({"name": "a\rb"})", "1 行 10 桁目: ", {"name"}},
    {"RefusedInDownloadAddress",
     R"({"download_url": "a\tb"})",
     "1 行 18 桁目: ",
     {"download_url", "U+0009", "Shift-JIS"}},
    {"UnknownName", R"({"outputs": [{"format": "html"}]})", "1 行 25 桁目: ", {"format", "html", "text, markdown"}},
};

TEST(JapaneseJsonErrorText, everyFaultIsWordedInJapaneseWithItsPlaceAndNames)
{
    std::set<std::size_t> kinds;
    for (const BadJson& bad : kBadJson) {
        const JsonError error = errorReading(bad.json);
        const QString text = japaneseText(error);
        SCOPED_TRACE(std::string(bad.name) + ": " + englishText(error) + " -> " + text.toStdString());
        EXPECT_TRUE(text.startsWith(bad.place));
        for (const QString& name : bad.names)
            EXPECT_TRUE(text.contains(name));
        EXPECT_FALSE(holdsEnglishBeside(text, bad.names));
        // Collects the variant index rather than the case's name, so several cases of one kind
        // count once.
        kinds.insert(error.fault().detail.index());
    }
    // All but WrongValue, which the project reader forestalls by checking
    // each value's kind itself.
    EXPECT_EQ(kinds.size(), std::variant_size_v<JsonFault::Detail> - 1);
}

TEST(JapaneseJsonErrorText, namesTheOwnerOfTheField)
{
    // The first item is at level 1, so the second may be at level 1 or 2; its 3 is refused. The
    // text must give both the item's position, counted from 1, and that range.
    const QString text =
        japaneseText(errorReading(R"({"files": [{"level": 1, "name": "", "comment": ""}, {"level": 3}]})"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("ﾌｧｲﾙ構成 2 番目の項目")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("(1 から 2)")));
}

TEST(JapaneseJsonErrorText, wrongValueNamesBothKinds)
{
    // The expected kind comes first and the found kind second; swapping them would reverse the
    // sentence.
    const JsonFault fault{JsonFault::WrongValue{JsonValueKind::String, JsonValueKind::Number}};
    const QString text = japaneseText(JsonError(4, 2, fault));
    EXPECT_EQ(text, QString::fromUtf8("4 行 2 桁目: 文字列が必要ですが、数値があります。"));
    EXPECT_EQ(englishText(JsonError(4, 2, fault)), "line 4, column 2: expected a string, found a number");
}

} // namespace
} // namespace pandolin

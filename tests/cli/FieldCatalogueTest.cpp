/*
 * Gives one field at a time a value and sends it through the project file, the defaults file, the
 * JSON text and the set and show commands, expecting the same value back. fieldCases() builds the
 * cases from the catalogue's own tables, so a field added to one of those tables is tested without
 * a change here, and casesWhere() picks the cases for each route. A second group of tests cuts a
 * written file where the field begins to matter and checks which field the reader's error names.
 * The last tests check that wordings, keys and controls are unique.
 */
#include "TemporaryFolder.h"

#include "cli/CommandLine.h"
#include "encoding/ShiftJis.h"
#include "encoding/ShiftJisTextCodec.h"
#include "storage/DefaultsFile.h"
#include "storage/FieldCatalogue.h"
#include "storage/FormatError.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectJson.h"
#include "wording/EnglishFieldName.h"
#include "wording/JapaneseFieldName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

namespace pandolin {
namespace {

// Every field of the catalogue as one case: a value for it, and where it
// should travel.
struct FieldCase {
    // Sets only what every case needs; the builders below fill in the rest and switch off the
    // routes a field does not take.
    FieldCase(std::string label, FieldName nameWhenCut) : label(std::move(label)), nameWhenCut(nameWhenCut) {}

    // Becomes the test's name through caseName, and the wording test looks cases up by it.
    std::string label;
    FieldName nameWhenCut; // what a reader names when the file ends inside the field
    // Writes the value into the one field of a project and leaves the rest as it was.
    std::function<void(Project&)> give;
    // Stays empty, like cliValue, for cases that are not on the command line.
    std::string cliKey;   // as set and show name it
    std::string cliValue; // as typed on the command line and shown back by show
    // Each route counts as taken unless a builder says otherwise. A case needs at least one of the
    // two files, because the cut tests would otherwise check nothing for it.
    bool onCommandLine = true;
    bool inProjectFile = true;
    bool inDefaultsFile = true;
    bool inJson = true;
};

// Failures print the label, since the object itself holds a function and has no readable form.
void PrintTo(const FieldCase& fieldCase, std::ostream* out)
{
    *out << fieldCase.label;
}

// The item whose numbers and heading the cases give a value: one in the
// middle, so that a reader that numbers the items wrongly is seen.
constexpr int kItem = 7;

// The test texts must consist of characters that Shift-JIS has, because only the bytes of the
// conversion are used here.
std::string sjis(const std::string& utf8)
{
    return toShiftJis(QString::fromStdString(utf8)).bytes;
}

// Builds the case of a text field. The project holds Shift-JIS bytes while the command line takes
// and shows UTF-8, so the case keeps both forms of one text. The key is part of the text, which
// makes a failure's output tell the field.
template <typename Field> FieldCase textCase(const Field& field, std::string key, FieldName name)
{
    const std::string value = "テキスト " + key;
    const std::string bytes = sjis(value);
    FieldCase fieldCase(key, name);
    fieldCase.cliKey = key;
    fieldCase.cliValue = value;
    // The bytes are copied because the function outlives this call. The reference leads to the
    // catalogue's entry itself, so it stays valid for as long as the catalogue's table does.
    fieldCase.give = [&field, bytes](Project& project) {
        using Owner = typename Field::OwnerType;
        // The type that owns the member decides which part of the project it is applied to. The
        // choice has to be made at compile time, because a pointer to a member of AuthorInfo
        // cannot be applied to a Layout and the other branches would not compile.
        if constexpr (std::is_same_v<Owner, AuthorInfo>)
            project.author.*field.member = bytes;
        else if constexpr (std::is_same_v<Owner, Layout>)
            project.layout.*field.member = bytes;
        else
            project.*field.member = bytes;
    };
    return fieldCase;
}

// Cases come in the order of the tables. Each call builds them anew, so callers may change or
// filter their own copy.
std::vector<FieldCase> fieldCases()
{
    std::vector<FieldCase> cases;
    // Author fields are named by their place, counted from 1 in table order: the third entry,
    // author.mail, is reported as author field 3.
    int place = 1;
    for (const AuthorField& field : kAuthorFields) {
        cases.push_back(textCase(field, std::string(kAuthorKey) + "." + std::string(field.key), field.nameAt(place++)));
    }
    for (const ProjectTextField& field : kProjectTextFields) {
        FieldCase fieldCase = textCase(field, std::string(field.key), field.nameAt());
        // The defaults record takes only the author and the layout from a project, so a text held
        // by the project itself would be lost on that route.
        fieldCase.inDefaultsFile = false;
        cases.push_back(fieldCase);
    }
    for (const ItemNumbersField& field : kItemNumberFields) {
        FieldCase fieldCase(std::string(field.key), field.nameAt(kItem));
        // The parentheses are needed because [] binds tighter than .*. The bytes of the number all
        // differ, so a reader that mixes up their order gives another value. The index and the
        // number in the field's name are the same 7.
        fieldCase.give = [&field](Project& project) { (project.layout.*field.member)[kItem] = 0x01020304; };
        fieldCase.onCommandLine = false;
        cases.push_back(fieldCase);
    }
    {
        // Item headings travel through the defaults file alone. The flags therefore leave this
        // case out of the project file, JSON and command line suites.
        FieldCase heading("item heading", kItemHeadingField.nameAt(kItem));
        heading.inProjectFile = false;
        heading.inJson = false;
        heading.onCommandLine = false;
        heading.give = [](Project& project) { (project.layout.*kItemHeadingField.member)[kItem] = sjis("見出し"); };
        cases.push_back(heading);
    }
    for (const LayoutTextField& field : kLayoutTextFields)
        cases.push_back(textCase(field, std::string(field.key), field.nameAt()));
    std::uint32_t number = 4660; // 0x1234: its first byte differs from a zero's
    for (const LayoutNumberField& field : kLayoutNumberFields) {
        FieldCase fieldCase(std::string(field.key), field.nameAt());
        fieldCase.give = [&field, number](Project& project) { project.layout.*field.member = number; };
        fieldCase.cliKey = field.key;
        fieldCase.cliValue = std::to_string(number);
        cases.push_back(fieldCase);
        // Gives each number field its own value: 4660, then 4661 and so on. The low byte, 0x34 at
        // first, stays other than zero up to 0x12FF.
        ++number;
    }
    return cases;
}

// Takes a pointer to one of the bool members, such as &FieldCase::inJson, and keeps the cases in
// which that flag is true.
std::vector<FieldCase> casesWhere(bool FieldCase::*travels)
{
    std::vector<FieldCase> cases = fieldCases();
    std::erase_if(cases, [travels](const FieldCase& fieldCase) { return !(fieldCase.*travels); });
    return cases;
}

// A project as a reader gives it back when nothing was filled in.
Project blankProject()
{
    Project project;
    applyStandardHeadings(project);
    return project;
}

// Differs from the blank project in the one field only, so comparing whole projects also catches a
// route that changes some other field.
Project givenProject(const FieldCase& fieldCase)
{
    Project project = blankProject();
    fieldCase.give(project);
    return project;
}

// Only the author and the layout are taken over; the project's own texts have no place in the
// record.
DefaultsRecord defaultsOf(const Project& project)
{
    DefaultsRecord record;
    record.author = project.author;
    record.layoutPart.layout = project.layout;
    return record;
}

// The bytes up to the first one in which the two files differ: the file
// then ends inside the field that makes them differ.
std::string cutWhereTheyDiffer(const std::string& blank, const std::string& given)
{
    // The form with both ends stops at the end of the shorter file, so the lengths may differ. The
    // differing byte itself is left out: "abcd" against "abXd" gives "ab". If the files are equal,
    // the whole file comes back, and reading it without an error is then reported as a failure.
    const auto differ = std::mismatch(blank.begin(), blank.end(), given.begin(), given.end());
    return given.substr(0, static_cast<std::size_t>(differ.second - given.begin()));
}

// Runs the read and expects it to fail with a FormatError, whose field it returns. Exceptions of
// other types pass through and fail the test.
template <typename Read> FieldName nameOfTheFieldCut(Read&& read)
{
    try {
        read();
    } catch (const FormatError& error) {
        return error.problem().field;
    }
    // A fatal GoogleTest assertion would need a function that returns nothing, so the failure is
    // recorded and the function goes on. The name returned after it only fills the return type.
    ADD_FAILURE() << "the cut file was read";
    return FieldName(RecordField::FormatNumber);
}

// One empty suite for each route, so that each can be given its own selection of cases.
class ProjectFileFieldTest : public ::testing::TestWithParam<FieldCase> {};
class DefaultsFileFieldTest : public ::testing::TestWithParam<FieldCase> {};
class AnyFileFieldTest : public ::testing::TestWithParam<FieldCase> {};
class JsonFieldTest : public ::testing::TestWithParam<FieldCase> {};
class CommandLineFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ProjectFileFieldTest, TravelsThroughTheProjectFile)
{
    const Project given = givenProject(GetParam());
    // Without a difference from the blank project the round trip would pass even if the field were
    // never stored.
    ASSERT_NE(given, blankProject());
    EXPECT_EQ(readProjectFile(writeProjectFile(given)), given);
}

TEST_P(DefaultsFileFieldTest, TravelsThroughTheDefaultsFile)
{
    const DefaultsRecord given = defaultsOf(givenProject(GetParam()));
    // Compared as records, because a difference in a part that the record leaves out would not
    // count.
    ASSERT_NE(given, defaultsOf(blankProject()));
    EXPECT_EQ(readDefaultsRecord(writeDefaultsRecord(given)), given);
}

// Writes a blank and a given project and reads the second one only as far as they agree, so the
// name comes from a real reading error.
FieldName nameWhereTheProjectFileIsCut(const FieldCase& fieldCase)
{
    const std::string cut =
        cutWhereTheyDiffer(writeProjectFile(blankProject()), writeProjectFile(givenProject(fieldCase)));
    // The result of the read is dropped; only the exception it throws matters.
    return nameOfTheFieldCut([&] { readProjectFile(cut); });
}

// Does the same with two defaults records, for fields that the defaults file holds.
FieldName nameWhereTheDefaultsFileIsCut(const FieldCase& fieldCase)
{
    const std::string cut = cutWhereTheyDiffer(writeDefaultsRecord(defaultsOf(blankProject())),
                                               writeDefaultsRecord(defaultsOf(givenProject(fieldCase))));
    return nameOfTheFieldCut([&] { readDefaultsRecord(cut); });
}

TEST_P(AnyFileFieldTest, AFileThatEndsInsideTheFieldIsReportedAsEndingThere)
{
    const FieldCase& fieldCase = GetParam();
    // A field held by both files is cut in both, and the two readers must give it the same name.
    if (fieldCase.inProjectFile) {
        EXPECT_EQ(nameWhereTheProjectFileIsCut(fieldCase), fieldCase.nameWhenCut) << "project file";
    }
    if (fieldCase.inDefaultsFile) {
        EXPECT_EQ(nameWhereTheDefaultsFileIsCut(fieldCase), fieldCase.nameWhenCut) << "defaults file";
    }
}

TEST_P(JsonFieldTest, TravelsThroughTheJsonText)
{
    const ShiftJisTextCodec codec;
    const Project given = givenProject(GetParam());
    // The same codec serves both directions, since the project's texts are Shift-JIS bytes.
    EXPECT_EQ(readProjectJson(writeProjectJson(given, codec), codec), given);
}

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Each call uses a new CommandLine, so show can learn what set did only from the file.
CliRun runCli(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::Streams streams{out, err};
    const int exitCode = cli::CommandLine().run(arguments, streams);
    return {exitCode, out.str(), err.str()};
}

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string.
std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// set changes the field of its key and nothing else; show gives back what
// set was given.
TEST_P(CommandLineFieldTest, SetAndShowNameItByItsKey)
{
    const FieldCase& fieldCase = GetParam();
    const test::TemporaryFolder folder;
    const auto path = folder.file("project.pdl", writeProjectFile(blankProject()));

    // Key and value are one argument. No shell is involved, so the space inside the text needs no
    // quotes.
    const CliRun set = runCli({"set", path.string(), fieldCase.cliKey + "=" + fieldCase.cliValue});
    // Stops the test here, because the checks below mean nothing if set failed.
    ASSERT_EQ(set.exitCode, 0) << set.err;
    // Compares the whole project read back from the file, not just the field.
    EXPECT_EQ(readProjectFile(fileBytes(path)), givenProject(fieldCase));

    const CliRun show = runCli({"show", path.string(), fieldCase.cliKey});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    // show adds one line end to the value, so 4660 comes back as "4660\n".
    EXPECT_EQ(show.out, fieldCase.cliValue + "\n");
}

// GoogleTest test names take letters, digits and underscores only, so "author.mail" becomes
// "author_mail". Labels must still differ after this, as names may not repeat within a suite.
std::string caseName(const ::testing::TestParamInfo<FieldCase>& info)
{
    std::string name;
    // The cast is needed because isalnum has no defined result for a negative char.
    for (const char c : info.param.label)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryField, ProjectFileFieldTest, ::testing::ValuesIn(casesWhere(&FieldCase::inProjectFile)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(EveryField, DefaultsFileFieldTest, ::testing::ValuesIn(casesWhere(&FieldCase::inDefaultsFile)),
                         caseName);
// Takes all the cases, because this test looks at the file flags itself.
INSTANTIATE_TEST_SUITE_P(EveryField, AnyFileFieldTest, ::testing::ValuesIn(fieldCases()), caseName);
INSTANTIATE_TEST_SUITE_P(EveryField, JsonFieldTest, ::testing::ValuesIn(casesWhere(&FieldCase::inJson)), caseName);
INSTANTIATE_TEST_SUITE_P(EveryField, CommandLineFieldTest, ::testing::ValuesIn(casesWhere(&FieldCase::onCommandLine)),
                         caseName);

// The names the catalogue gives reach the fault texts as they always read,
// with the author field's place and the layout item's number.
TEST(FieldCatalogueWordingTest, AFileCutInsideAFieldNamesItInBothLanguages)
{
    // The expected texts are written out here, so a change of wording in either language shows up.
    const struct {
        const char* label;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"author.mail", "the text of author field 3", "作者情報の 3 番目の項目 (Mail)"},
        {"registered_name", "the registered name", "登録名"},
        {"item_indents", "the indent of layout item 7", "ﾚｲｱｳﾄ項目 7 のｲﾝﾃﾞﾝﾄ"},
        {"item heading", "the heading of layout item 7", "ﾚｲｱｳﾄ項目 7 の見出し"},
        {"line2_count", "the count of horizontal line 2", "水平線２の回数"},
    };
    // Held in a variable because the search below returns an iterator into it.
    const std::vector<FieldCase> fields = fieldCases();
    for (const auto& c : cases) {
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const FieldCase& fieldCase) { return fieldCase.label == c.label; });
        // Has to end the test, since the iterator is dereferenced next and a label that is not
        // found gives the end.
        ASSERT_NE(found, fields.end()) << c.label;
        // Takes the name from a real cut, not from nameWhenCut. The item heading is not in the
        // project file, so it alone is cut in the defaults file.
        const FieldName name =
            found->inProjectFile ? nameWhereTheProjectFileIsCut(*found) : nameWhereTheDefaultsFileIsCut(*found);
        EXPECT_EQ(englishFieldName(name), c.english);
        EXPECT_EQ(japaneseFieldName(name), QString::fromUtf8(c.japanese));
    }
}

TEST(FieldCatalogueWordingTest, NoTwoFieldsAreWordedAlike)
{
    // A multiset keeps repeated names, so they can be counted; a set would swallow them silently.
    std::multiset<std::string> english;
    std::multiset<QString> japanese;
    for (const FieldCase& fieldCase : fieldCases()) {
        english.insert(englishFieldName(fieldCase.nameWhenCut));
        japanese.insert(japaneseFieldName(fieldCase.nameWhenCut));
    }
    for (const std::string& name : english)
        EXPECT_EQ(english.count(name), 1u) << name;
    for (const QString& name : japanese)
        EXPECT_EQ(japanese.count(name), 1u) << name.toStdString();
}

// Keys name one field each within their object, and the names and controls
// tell the fields apart.
TEST(FieldCatalogueNamesTest, KeysNamesAndControlsAreEachTheirFieldsAlone)
{
    // The views point into the catalogue's own texts. Author keys are collected apart because they
    // stand in an object of their own, where a key may also occur at the top level.
    std::multiset<std::string_view> topLevelKeys;
    std::multiset<std::string_view> authorKeys;
    std::multiset<std::string_view> english;
    std::multiset<std::string_view> japanese;
    std::multiset<std::string_view> controls;
    // Empty keys, English names and controls are skipped, since several fields without one would
    // otherwise count as duplicates. The Japanese name is always added, so two fields without one
    // would fail.
    const auto note = [&](const auto& field, std::multiset<std::string_view>& keys) {
        if (!field.key.empty())
            keys.insert(field.key);
        if (!field.names.english.empty())
            english.insert(field.names.english);
        japanese.insert(field.names.japanese);
        if (!field.control.empty())
            controls.insert(field.control);
    };
    for (const auto& field : kAuthorFields)
        note(field, authorKeys);
    for (const auto& field : kProjectTextFields)
        note(field, topLevelKeys);
    for (const auto& field : kItemNumberFields)
        note(field, topLevelKeys);
    note(kItemHeadingField, topLevelKeys);
    for (const auto& field : kLayoutTextFields)
        note(field, topLevelKeys);
    for (const auto& field : kLayoutNumberFields)
        note(field, topLevelKeys);
    // The key of the author object stands among the top-level keys, so no field there may use it.
    topLevelKeys.insert(kAuthorKey);

    // Goes over pointers, so the sets are not copied into the list.
    for (const auto* names : {&topLevelKeys, &authorKeys, &english, &japanese, &controls}) {
        for (const std::string_view name : *names)
            EXPECT_EQ(names->count(name), 1u) << name;
    }
    // Empty keys were skipped above, so the sizes agree only if no author field lacks a key.
    EXPECT_EQ(authorKeys.size(), kAuthorFields.size()) << "every author field has a key";
}

} // namespace
} // namespace pandolin

#include "encoding/ShiftJisTextCodec.h"
#include "storage/FieldCatalogue.h"
#include "storage/JsonError.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectJson.h"
#include "wording/EnglishFaultText.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace pandolin {
namespace {

using namespace std::string_literals;

const ShiftJisTextCodec kCodec;

// Seeded random projects whose texts are pieced together from the byte
// sequences that are hardest to carry through UTF-8: line breaks of every
// kind, bytes that are no character, lead bytes without a trail, code page
// 932's duplicate codes, and the bytes that other Shift-JIS tables read as
// yen and overline.
class ProjectGenerator {
public:
    explicit ProjectGenerator(unsigned seed) : m_random(seed) {}

    Project project(std::size_t historyRows, std::size_t treeItems)
    {
        Project project;
        for (const AuthorField& field : kAuthorFields)
            project.author.*field.member = text();
        for (const ProjectTextField& field : kProjectTextFields)
            project.*field.member = text();
        Layout& layout = project.layout;
        for (const ItemNumbersField& field : kItemNumberFields) {
            for (auto& value : layout.*field.member)
                value = number();
        }
        for (const LayoutTextField& field : kLayoutTextFields)
            layout.*field.member = text();
        for (const LayoutNumberField& field : kLayoutNumberFields)
            layout.*field.member = number();
        for (std::size_t entry = below(6); entry > 0; --entry)
            project.sequence.insert(-1, listEntry(), listEntry());
        for (std::size_t row = 0; row < historyRows; ++row)
            project.history.push_back({text(), text(), text()});
        addTree(project.files, treeItems);
        return project;
    }

    std::string text()
    {
        static const std::string pieces[] = {
            "",         "abc",          "\r\n",  "\r",   "\n",       "\r\n\r\n",         "\x80",
            "\xA0",     "\xFD",         "\xFE",  "\xFF", "\xED\x40", "\xFA\x5C",         "\xEE\xEF",
            "\x87\x40", "\x81\xCA",     "\x5C",  "\x7E", "\x82\xA0", "\xB1\xDF",         "\x81\x20",
            "\x82",     "\x1A\x1C\x7F", "\"\\/", "\t"s,  "\0"s,      "\x81\x5F\x81\x60", "\x95\x5C",
            "\x83\x41",
        };
        std::string result;
        for (std::size_t count = below(7); count > 0; --count)
            result += pieces[below(std::size(pieces))];
        if (below(8) == 0)
            result += "\x82"; // a lead byte at the very end
        return result;
    }

    // A text that a list of the project file holds as one entry: one that is
    // not empty and holds no line feed.
    std::string listEntry()
    {
        std::string result = text();
        std::erase(result, '\n');
        return result.empty() ? "50" : result;
    }

private:
    std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(m_random); }

    std::uint32_t number()
    {
        switch (below(4)) {
        case 0:
            return 0;
        case 1:
            return std::numeric_limits<std::uint32_t>::max();
        default:
            return std::uniform_int_distribution<std::uint32_t>()(m_random);
        }
    }

    // A random walk over levels: each item goes one level down, stays, or
    // climbs any number of levels.
    void addTree(FileTree& tree, std::size_t count)
    {
        FileTree::Index parent = FileTree::kNone;
        for (std::size_t i = 0; i < count; ++i) {
            const auto choice = below(3);
            if (choice == 0 && !tree.empty())
                parent = tree.lastItem();
            for (auto climb = choice == 2 ? below(4) : 0; climb > 0 && parent != FileTree::kNone; --climb)
                parent = tree[parent].parent;
            tree.appendChild(parent, text(), text());
        }
    }

    std::mt19937 m_random;
};

std::string roundTripped(const Project& project)
{
    return writeProjectFile(readProjectJson(writeProjectJson(project, kCodec), kCodec));
}

TEST(ProjectJsonRoundTripTest, GeneratedProjectsGiveTheSameProjectFile)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const Project project = ProjectGenerator(seed).project(seed % 10, seed % 40);
        ASSERT_EQ(roundTripped(project), writeProjectFile(project)) << "seed " << seed;
    }
}

TEST(ProjectJsonRoundTripTest, EmptyProjectAndLargeProjectsGiveTheSameProjectFile)
{
    EXPECT_EQ(roundTripped(Project()), writeProjectFile(Project()));

    ProjectGenerator generator(7);
    const Project manyRows = generator.project(3000, 0);
    EXPECT_EQ(roundTripped(manyRows), writeProjectFile(manyRows));
    const Project wide = generator.project(0, 5000);
    EXPECT_EQ(roundTripped(wide), writeProjectFile(wide));

    Project deep;
    FileTree::Index parent = FileTree::kNone;
    for (int level = 0; level < 5000; ++level)
        parent = deep.files.appendChild(parent, generator.text(), generator.text());
    EXPECT_EQ(roundTripped(deep), writeProjectFile(deep));
}

// Every choice away from its default in one output or the other, a file
// name with bytes that are no Shift-JIS, and an address.
TEST(ProjectJsonRoundTripTest, OutputsAndTheDownloadAddressGiveTheSameProjectFile)
{
    Project project = ProjectGenerator(3).project(2, 3);
    ProjectOutput text{"docs/ReadMe.txt", {}};
    text.options.compatible = true;
    text.options.closingBlock = false;
    text.options.shiftJisLineEnd = ReadMeLineEnd::Lf;
    ProjectOutput markdown{"R\xC3\xA9"
                           "ADME.md",
                           {}};
    markdown.options.format = ReadMeFormat::Markdown;
    markdown.options.encoding = ReadMeEncoding::Utf8;
    markdown.options.byteOrderMark = true;
    markdown.options.lineEnd = ReadMeLineEnd::Lf;
    markdown.options.closingBlock = true;
    markdown.options.leaveOutEmptyItems = false;
    project.outputs = {text, markdown};
    project.downloadUrl = "https://example.org/tool/";
    const std::string bytes = writeProjectFile(project);
    const Project read = readProjectFile(bytes);
    ASSERT_EQ(read.outputs, project.outputs);
    ASSERT_EQ(read.downloadUrl, project.downloadUrl);
    EXPECT_EQ(roundTripped(project), bytes);

    // An address that is empty is one all the same, not the profile's.
    project.downloadUrl = "";
    EXPECT_EQ(roundTripped(project), writeProjectFile(project));
}

// How single texts look in the JSON: characters as themselves, other bytes
// one escape each.
TEST(ProjectJsonRoundTripTest, TextsAreReadableAndOtherBytesAreEscaped)
{
    const struct {
        std::string bytes;
        std::string json;
    } cases[] = {
        {"\x83\x70\x83\x93\x83\x68\x83\x8A\x83\x93", "パンドリン"},
        {"\xB1\xB2\xB3", "ｱｲｳ"},
        {"\x5C\x7E", "\\\\~"},
        {"\xFA\x5C", "纊"},       // IBM extension: the code the converter writes
        {"\xED\x40", "\\udced@"}, // its NEC-selected duplicate would come back as 0xFA5C
        {"\x87\x40", "①"},
        {"\x1A\x1C\x7F", "\\u001c\\u007f\\u001a"}, // the converter's reading of these control bytes
        {"a\x80\xA0\xFD\xFE\xFF", "a\\udc80\\udca0\\udcfd\\udcfe\\udcff"},
        {"\x82\xA0\x82", "あ\\udc82"}, // a lead byte at the end
        {"\x81\x20", "\\udc81 "},      // a lead byte before a byte that cannot trail
    };
    for (const auto& c : cases) {
        Project project;
        project.name = c.bytes;
        const std::string json = writeProjectJson(project, kCodec);
        EXPECT_NE(json.find("\n  \"name\": \"" + c.json + "\",\n"), std::string::npos) << c.json;
        EXPECT_EQ(readProjectJson(json, kCodec).name, c.bytes) << c.json;
    }
}

TEST(ProjectJsonRoundTripTest, ACharacterShiftJisCannotHoldIsAnErrorNamingTheField)
{
    try {
        readProjectJson("{\"format\": \"pandolin-project\", \"usage\": [\"ok\", \"\xF0\x9F\x98\x80\"]}", kCodec);
        FAIL() << "read without error";
    } catch (const JsonError& error) {
        EXPECT_EQ(englishText(error), "line 1, column 48: \"usage\" of the project holds the character "
                                      "\xF0\x9F\x98\x80 (U+1F600) on line 2, which Shift-JIS cannot hold");
    }
}

// The codec that never takes UTF-8 straight: every text the general way.
class ThroughUtf16Codec : public ShiftJisTextCodec {
public:
    bool encodeUtf8(std::string_view, std::string&) const override { return false; }
};

// Texts taken straight from the UTF-8 to Shift-JIS read as through UTF-16,
// and a fault after characters taken is named at the same place.
TEST(ProjectJsonRoundTripTest, TextsTakenStraightReadAsThroughUtf16)
{
    const struct {
        std::string name;
        std::string expected; // the name's bytes, or the end of the fault's text
    } cases[] = {
        {"パンドリン", "\x83\x70\x83\x93\x83\x68\x83\x8A\x83\x93"},
        {"あい", "\x82\xA0\x82\xA2"},
        {"あい\\u3046\\udc81~", "\x82\xA0\x82\xA2\x82\xA4\x81~"},
        {"ｱｲｳ é ~", "column 11: \"name\" of the project holds the character é (U+00E9), which Shift-JIS cannot hold"},
        {"あい\xF0\x9F\x98\x80", "column 11: \"name\" of the project holds the character \xF0\x9F\x98\x80 (U+1F600), "
                                 "which Shift-JIS cannot hold"},
        {"あい\xE3\x81", "column 14: invalid UTF-8"},
        {"あい\xE0\x80\x80", "column 14: invalid UTF-8"},
        {"あい\xED\xA0\x80", "column 14: invalid UTF-8"},
        {"あい\xC0\x80", "column 14: invalid UTF-8"},
        {"あい\x80", "column 14: invalid UTF-8"},
        {"\xE3\x81\x82\xE3\x81", "column 13: invalid UTF-8"},
        {"あい\tう", "column 14: a control character inside a string must be written as an escape"},
    };
    const ThroughUtf16Codec throughUtf16;
    const std::string json = writeProjectJson(Project{}, kCodec);
    const std::string nameLine = "\n  \"name\": \"\",";
    ASSERT_NE(json.find(nameLine), std::string::npos);
    for (const auto& c : cases) {
        std::string given = json;
        given.replace(given.find(nameLine), nameLine.size(), "\n  \"name\": \"" + c.name + "\",");
        std::string read;
        try {
            read = readProjectJson(given, kCodec).name;
        } catch (const JsonError& error) {
            read = englishText(error);
        }
        EXPECT_TRUE(read.ends_with(c.expected)) << read;
        std::string general;
        try {
            general = readProjectJson(given, throughUtf16).name;
        } catch (const JsonError& error) {
            general = englishText(error);
        }
        EXPECT_EQ(read, general);
    }
    // A control character is never taken straight, wherever it stands.
    for (std::size_t before = 0; before < 20; ++before) {
        const std::string name = std::string(before, 'a') + "\x01" + std::string(19 - before, 'b');
        std::string given = json;
        given.replace(given.find(nameLine), nameLine.size(), "\n  \"name\": \"" + name + "\",");
        EXPECT_THROW(readProjectJson(given, kCodec), JsonError) << before;
    }
}

} // namespace
} // namespace pandolin

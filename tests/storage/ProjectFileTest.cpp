/*
 * Checks the project file by saving and loading whole projects, by comparing stored bytes, and by
 * reading files altered by hand. Several tests save a project, cut the counts off the end of the
 * file and write their own history or tree records there, which works because those two lists come
 * last. Files that are cut short, zero-filled or followed by stray bytes, or whose counts exceed
 * the rest, must throw a FormatError. The last tests use very deep and very large trees, and check
 * that a loaded tree can be changed, copied and written again.
 */
#include "TestBytes.h"
#include "storage/ByteWriter.h"
#include "storage/FormatError.h"
#include "storage/NewProject.h"
#include "storage/ProjectFile.h"
#include "wording/EnglishFaultText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pandolin {
namespace {

using test::bytes;

// Gives values to fields of many kinds, among them single elements of the layout arrays and bytes
// above 0x7F, so that a field lost or stored in another's place makes the loaded project differ.
Project sampleProject()
{
    Project project = newProject(nullptr);
    project.name = "Tool";
    project.summary = "one\r\ntwo";
    project.folderPath = "/home/me/Tool";
    project.author.authorName = "\x96\xBC\x91\x4F"; // 名前
    project.author.userItem2 = "extra";
    project.layout.itemLines[4] = 1;
    project.layout.itemIndent[4] = 2;
    project.layout.itemReserved[7] = 9;
    project.layout.line1Count = 300; // counts above 256 are kept as they stand
    project.layout.line1 = "-";
    project.layout.bracketLeft = "[";
    project.sequence.insert(-1, "1", "name");
    project.sequence.insert(-1, "50", "\x89\xFC\x8D\x73");
    project.history = {{"2026/12/01", "1.1", "fixed\r\nthings"}, {"2026/11/01", "1.0", ""}};
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool", "");
    project.files.appendChild(top, "a.txt", "comment");
    applyStandardHeadings(project);
    return project;
}

TEST(ProjectFileTest, NewProjectWithoutDefaultsIs334Bytes)
{
    const std::string file = writeProjectFile(newProject(nullptr));
    ASSERT_EQ(file.size(), 334u);
    EXPECT_EQ(file.substr(0, 4), bytes({0x6F, 0, 0, 0}));
    // Eight empty strings, one zero byte each, stand between the format number and this one.
    EXPECT_EQ(file.substr(4 + 8, 8), bytes({7, 'h', 't', 't', 'p', ':', '/', '/'}));
    // The last eight bytes are the counts of history rows and tree records, both zero. Other tests
    // cut them off to put their own lists there.
    EXPECT_EQ(file.substr(file.size() - 8), std::string(8, '\0'));
}

TEST(ProjectFileTest, SaveAndLoadGiveTheSameProject)
{
    const Project project = sampleProject();
    const Project loaded = readProjectFile(writeProjectFile(project));
    EXPECT_EQ(loaded, project);
    EXPECT_EQ(loaded.layout.line1Count, 300u);
}

// In memory a row is date, version, text, but in the file the text comes before the version, so
// writer and reader both have to swap the last two.
TEST(ProjectFileTest, HistoryRowsAreStoredDateTextVersionTopRowFirst)
{
    Project project = newProject(nullptr);
    project.history = {{"D1", "V1", "T1"}, {"D2", "V2", "T2"}};
    const std::string file = writeProjectFile(project);
    // The length bytes are literals of their own because a hex escape takes every hex digit that
    // follows: "\x02D1" would be a single escape. The four zero bytes at the end are the count of
    // the empty tree.
    const std::string expectedTail = bytes({2, 0, 0, 0}) +
                                     "\x02"
                                     "D1"
                                     "\x02"
                                     "T1"
                                     "\x02"
                                     "V1"
                                     "\x02"
                                     "D2"
                                     "\x02"
                                     "T2"
                                     "\x02"
                                     "V2" +
                                     bytes({0, 0, 0, 0});
    EXPECT_EQ(file.substr(file.size() - expectedTail.size()), expectedTail);
    EXPECT_EQ(readProjectFile(file).history, project.history);
}

TEST(ProjectFileTest, TreeIsStoredInPreOrderWithLevels)
{
    Project project = newProject(nullptr);
    const auto top = project.files.appendChild(FileTree::kNone, "T");
    const auto a = project.files.appendChild(top, "A");
    const auto b = project.files.appendChild(a, "B");
    project.files.appendChild(b, "f", "c");
    project.files.appendChild(top, "g");
    const std::string file = writeProjectFile(project);

    // The tree is stored flat, each record giving its depth from 1 and no parent. The records are
    // written here by hand, so that an error shared by writer and reader cannot hide.
    ByteWriter records;
    records.writeInt32(5);
    for (const auto& [text, level, comment] :
         {std::tuple{"T", 1, ""}, {"A", 2, ""}, {"B", 3, ""}, {"f", 4, "c"}, {"g", 2, ""}}) {
        records.writeString(text);
        records.writeInt32(level);
        records.writeString(comment);
    }
    EXPECT_EQ(file.substr(file.size() - records.bytes().size()), records.bytes());

    const Project loaded = readProjectFile(file);
    ASSERT_EQ(loaded.files.size(), 5u);
    EXPECT_EQ(loaded.files[4].text, "g");
    // "g" has level 2 after "f" at level 4, so the loader climbs two steps and puts it beside "A",
    // under item 0.
    EXPECT_EQ(loaded.files[4].parent, 0);
    EXPECT_EQ(loaded.files[3].comment, "c");
}

// A file with the given tree records after an otherwise empty project.
std::string fileWithTreeRecords(std::int32_t count, const std::vector<std::pair<std::string, std::int32_t>>& records)
{
    std::string file = writeProjectFile(newProject(nullptr));
    // Takes off the tree count of the empty project, the last four bytes, so that the given count
    // and records stand in its place. The count need not match the records.
    file.resize(file.size() - 4);
    ByteWriter writer;
    writer.writeInt32(count);
    for (const auto& [text, level] : records) {
        writer.writeString(text);
        writer.writeInt32(level);
        writer.writeString("");
    }
    return file + writer.bytes();
}

// Gives each item's parent by its text, in the tree's order, with "-" for a top-level item. The
// texts within a case must differ for this to be clear.
std::vector<std::string> parentTexts(const FileTree& tree)
{
    std::vector<std::string> parents;
    for (const auto& item : tree.items())
        parents.emplace_back(item.parent == FileTree::kNone ? "-" : tree[item.parent].text);
    return parents;
}

TEST(ProjectFileTest, LoaderPlacesRecordsByTheirLevels)
{
    // A record is placed by comparing its level with the levels stored before it, whatever depth
    // those records were given. In the first case "a" rises from 1 to 3 but goes just one step
    // down, and "b", also 3, becomes its sibling and not its child. In the last, "d" drops from 4
    // to 2 and climbs two steps, to "r".
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::int32_t>> records;
        std::vector<std::string> parents;
    } cases[] = {
        {"a rise of more than one is one step down", {{"r", 1}, {"a", 3}, {"b", 3}}, {"-", "r", "r"}},
        {"a level below 1 is the top level", {{"r", 1}, {"a", 2}, {"b", 0}, {"c", -7}}, {"-", "r", "-", "-"}},
        {"climbing stops at the top", {{"r", 5}, {"a", 6}, {"b", 1}}, {"-", "r", "-"}},
        {"levels count relative to the first record", {{"r", 5}, {"s", 5}, {"a", 6}}, {"-", "-", "s"}},
        {"a shallower level climbs by the difference",
         {{"r", 1}, {"a", 2}, {"b", 3}, {"c", 4}, {"d", 2}},
         {"-", "r", "a", "b", "r"}},
    };
    for (const auto& c : cases) {
        const Project loaded =
            readProjectFile(fileWithTreeRecords(static_cast<std::int32_t>(c.records.size()), c.records));
        EXPECT_EQ(parentTexts(loaded.files), c.parents) << c.what;
    }
}

TEST(ProjectFileTest, TreeCountsOfZeroAndMinusOneReadNoTree)
{
    EXPECT_TRUE(readProjectFile(fileWithTreeRecords(0, {})).files.empty());
    EXPECT_TRUE(readProjectFile(fileWithTreeRecords(-1, {})).files.empty());
    // Records after a count of -1 are bytes after the last record.
    EXPECT_THROW(readProjectFile(fileWithTreeRecords(-1, {{"x", 1}})), FormatError);
    EXPECT_THROW(readProjectFile(fileWithTreeRecords(-2, {{"x", 1}})), FormatError);
}

TEST(ProjectFileTest, AnyFormatNumberIsAccepted)
{
    std::string file = writeProjectFile(sampleProject());
    // Changes the lowest byte of the format number. The loaded project still equals the sample, so
    // the number read leaves no trace in it.
    file[0] = 42;
    EXPECT_EQ(readProjectFile(file), sampleProject());
}

// Bytes after the tree's last record that are no extension part (which a
// later version's records are kept in) would be dropped by the next save:
// the file is refused, naming where they start.
TEST(ProjectFileTest, BytesAfterTheLastRecordThatAreNoExtensionPartAreRefused)
{
    const std::string file = writeProjectFile(sampleProject());
    // The single zero byte is built with a count because a literal "\0" would give an empty
    // string. The last entry is as long as the extension mark but differs from it.
    for (const std::string& trailing :
         {std::string("trailing"), std::string(1, '\0'), std::string("\x89PDLY\r\n\x1A")}) {
        try {
            readProjectFile(file + trailing);
            ADD_FAILURE() << "trailing bytes were passed over";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.problem().fault, FormatProblem::Fault::BytesAfterLastRecord);
            EXPECT_EQ(error.offset(), file.size());
            EXPECT_EQ(error.problem().amount, static_cast<std::int64_t>(trailing.size()));
        }
    }
}

// A file that the disk lost reads back as zero bytes, which would make a
// valid empty record: it is refused as damaged, however long it is.
TEST(ProjectFileTest, AZeroFilledFileIsRefusedAsDamaged)
{
    // The first size is that of a default project's file. The longer ones leave bytes over, yet
    // must be reported as zero-filled and not as bytes after the last record.
    for (const std::size_t size :
         {writeProjectFile(Project{}).size(), std::size_t{400}, std::size_t{4096}, std::size_t{1} << 20}) {
        try {
            readProjectFile(std::string(size, '\0'));
            ADD_FAILURE() << size << " zero bytes were read as a project";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.problem().fault, FormatProblem::Fault::ZeroFilled);
            EXPECT_EQ(error.problem().amount, static_cast<std::int64_t>(size));
        }
    }
}

TEST(ProjectFileTest, EveryCutShortFileIsRejectedWithItsOffset)
{
    const std::string file = writeProjectFile(sampleProject());
    for (std::size_t length = 0; length < file.size(); ++length) {
        try {
            readProjectFile(file.substr(0, length));
            ADD_FAILURE() << "a file cut at " << length << " bytes was accepted";
        } catch (const FormatError& error) {
            // An error may point at the cut itself but not beyond the bytes that are there.
            EXPECT_LE(error.offset(), length);
        }
    }
}

TEST(ProjectFileTest, CountsTheRestOfTheFileCannotHoldAreRejected)
{
    std::string file = writeProjectFile(newProject(nullptr));
    file.resize(file.size() - 8);
    // The count is 2147483647, while the 12 zero bytes after it could hold four rows of three
    // empty strings. The offset checked below is where the rows start, so the count is refused
    // before those four are read.
    const std::string hugeHistory = file + bytes({0xFF, 0xFF, 0xFF, 0x7F}) + std::string(12, '\0');
    try {
        readProjectFile(hugeHistory);
        FAIL() << "no error";
    } catch (const FormatError& error) {
        EXPECT_NE(englishText(error.problem()).find("history rows"), std::string::npos) << englishText(error.problem());
        EXPECT_EQ(error.offset(), file.size() + 4);
    }
    const std::string hugeTree = file + bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}) + std::string(12, '\0');
    EXPECT_THROW(readProjectFile(hugeTree), FormatError);
}

TEST(ProjectFileTest, AMillionLevelsDeepTreeSavesAndLoads)
{
    // Each item is the child of the one before, so code that called itself once per level could
    // run out of stack here.
    Project project = newProject(nullptr);
    FileTree::Index parent = FileTree::kNone;
    for (int i = 0; i < 1'000'000; ++i)
        parent = project.files.appendChild(parent, "d");
    const Project loaded = readProjectFile(writeProjectFile(project));
    ASSERT_EQ(loaded.files.size(), 1'000'000u);
    EXPECT_EQ(loaded.files[loaded.files.lastItem()].level, 1'000'000);
}

// A project read from a file uses the file's records in place. Whatever
// form they were stored in, the project holds and writes them as a project
// built item by item does: levels by their place, lengths in their shortest
// form.
TEST(ProjectFileTest, RecordsReadInPlaceAreWrittenBackInTheUsualForm)
{
    std::string file = writeProjectFile(newProject(nullptr));
    file.resize(file.size() - 4);
    ByteWriter writer;
    writer.writeInt32(4);
    // Takes the length bytes as given, since writeString would choose their form itself.
    const auto record = [&](const std::string& lengthAndText, std::int32_t level, const std::string& comment) {
        writer.writeBytes(lengthAndText);
        writer.writeInt32(level);
        writer.writeBytes(comment);
    };
    record(bytes({3}) + "Top", 7, bytes({0}));                                 // a first level of 7
    record(bytes({0xFF, 3, 0}) + "abc", 9, bytes({1}) + "c");                  // a text length in three bytes
    record(bytes({1}) + "d", 9, bytes({0xFF, 0xFF, 0xFF, 2, 0, 0, 0}) + "xy"); // a comment length in seven
    record(bytes({1}) + "e", -3, bytes({0}));                                  // a level below 1
    const Project loaded = readProjectFile(file + writer.bytes());

    Project expected = newProject(nullptr);
    const auto top = expected.files.appendChild(FileTree::kNone, "Top");
    expected.files.appendChild(top, "abc", "c");
    expected.files.appendChild(top, "d", "xy");
    expected.files.appendChild(FileTree::kNone, "e");
    applyStandardHeadings(expected);
    // The levels 7, 9, 9 and -3 become 1, 2, 2 and 1. The two long lengths shrink to one byte
    // each, so the saved file is 2 + 6 = 8 bytes shorter than the one read.
    EXPECT_EQ(loaded.files, expected.files);
    EXPECT_EQ(loaded.files[2].level, 2);
    EXPECT_EQ(writeProjectFile(loaded), writeProjectFile(expected));
}

// The records of a file of many megabytes lie across the store's slots; a
// tree read from it grows, takes new comments and is copied like any other.
TEST(ProjectFileTest, ATreeReadInPlaceFromALargeFileGrowsAndCopies)
{
    Project project = newProject(nullptr);
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool");
    // The folder is item 0, so file_0.txt is item 1 and file_299999.txt is item 300,000. The
    // checks below count on this.
    for (int i = 0; i < 300'000; ++i)
        project.files.appendChild(top, "file_" + std::to_string(i) + ".txt", i % 3 == 0 ? "comment" : "");
    project.files.setComment(150'000, std::string(5 << 20, 'x'));
    const std::string file = writeProjectFile(project);
    ASSERT_GT(file.size(), std::size_t{8} << 20);

    Project loaded = readProjectFile(file);
    EXPECT_EQ(loaded, project);
    loaded.files.setComment(1, "new");
    // top is an index taken from the other project; it fits here because the loaded tree numbers
    // its items in the same way.
    const auto folder = loaded.files.appendChild(top, "folder");
    loaded.files.appendChild(folder, "inner", "deep");
    const Project copy = loaded;
    // Drops the tree that was copied, so that the checks below fail if the copy still depended on
    // it.
    loaded = Project();
    EXPECT_EQ(copy.files[1].comment, "new");
    EXPECT_EQ(copy.files[150'000].comment, std::string(5 << 20, 'x'));
    EXPECT_EQ(copy.files[300'000].text, "file_299999.txt");
    EXPECT_EQ(copy.files[300'000].nextSibling, 300'001);
    EXPECT_EQ(copy.files[300'001].firstChild, 300'002);
    EXPECT_EQ(copy.files[300'002].level, 3);
    EXPECT_EQ(readProjectFile(writeProjectFile(copy)), copy);

    // Written piece by piece, it is the same file, none of whose pieces holds
    // much more than the largest record.
    std::string pieces;
    std::size_t largestPiece = 0;
    writeProjectFile(copy, [&](std::string_view piece) {
        pieces += piece;
        largestPiece = std::max(largestPiece, piece.size());
    });
    EXPECT_EQ(pieces, writeProjectFile(copy));
    // The file is larger than 8 MiB, so a limit of 7 MiB shows that it came in more than one
    // piece. It leaves room for the comment of 5 MiB.
    EXPECT_LT(largestPiece, std::size_t{7} << 20);
}

} // namespace
} // namespace pandolin

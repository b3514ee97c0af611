/*
 * Checks the defaults record, which holds an author part followed by a layout part, and what new
 * projects take from it. Each part can be saved alone: the writer is given the existing file's
 * bytes, replaces its own part and must carry the other over unchanged, or use a fallback when
 * there is no file. Most tests start from one sample record with unusual values in both parts. The
 * last ones cover newProject() and the path of the defaults file beside the executable.
 */
#include "TestBytes.h"
#include "storage/ByteWriter.h"
#include "storage/DefaultsFile.h"
#include "storage/DefaultsPath.h"
#include "storage/FieldCatalogue.h"
#include "storage/FormatError.h"
#include "storage/NewProject.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

DefaultsRecord sampleRecord()
{
    DefaultsRecord record;
    record.author.authorName = "me";
    record.author.url = "";
    record.author.userItem1 = "Extra";
    record.author.copyright = "line one\r\nline two";
    record.layoutPart.layout.itemLines[3] = 2;
    record.layoutPart.layout.itemIndent[3] = 4;
    record.layoutPart.layout.itemReserved[3] = 77;
    record.layoutPart.layout.itemNames[3] = "custom";
    record.layoutPart.layout.bracketLeft = "[";
    record.layoutPart.layout.line2Count = 1000;
    // Joined lists as a hand-made file may hold them: they must survive a writer
    // that keeps this part, byte for byte.
    record.layoutPart.sequenceCodes = "\n3\n\n50";
    record.layoutPart.sequenceNames = "x\n";
    return record;
}

TEST(DefaultsFileTest, RecordRoundTripsAndHasTheDocumentedSize)
{
    const DefaultsRecord record = sampleRecord();
    EXPECT_EQ(readDefaultsRecord(writeDefaultsRecord(record)), record);

    const std::string empty = writeDefaultsRecord(DefaultsRecord{});
    // The sum is 330 bytes. Fixing the size catches a field that is added to or dropped from
    // reader and writer alike, which the round trip above cannot notice.
    EXPECT_EQ(empty.size(), 17u + 23u * 13u + 6u + 8u);
}

// Writes the author's strings in catalogue order, the same bytes with which a record begins. The
// tests use its size to find where the layout part starts.
std::string authorPartBytes(const AuthorInfo& author)
{
    ByteWriter writer;
    for (const AuthorField& field : kAuthorFields)
        writer.writeString(author.*field.member);
    return writer.takeBytes();
}

TEST(DefaultsFileTest, AuthorSaveKeepsTheLayoutPartByteForByte)
{
    const DefaultsRecord old = sampleRecord();
    const std::string record = writeDefaultsRecord(old);
    const std::string oldLayoutPart = record.substr(authorPartBytes(old.author).size());
    AuthorInfo author;
    author.mail = "a@b";

    // The tail lies behind a complete record and must disappear from the result. The empty layout
    // part is only the fallback for a missing file, so none of it may show up here.
    const std::string written = replaceAuthorPart(record + "ignored tail", author, DefaultsLayoutPart{});
    EXPECT_EQ(written, authorPartBytes(author) + oldLayoutPart);
}

TEST(DefaultsFileTest, LayoutSaveKeepsTheAuthorPartByteForByte)
{
    const DefaultsRecord old = sampleRecord();
    DefaultsLayoutPart layout;
    layout.sequenceCodes = "1\n";
    layout.layout.itemIndent[0] = 5;

    const std::string written = replaceLayoutPart(writeDefaultsRecord(old), layout);
    const std::string authorPart = authorPartBytes(old.author);
    EXPECT_EQ(written.substr(0, authorPart.size()), authorPart);
    // The layout part is the one being replaced, so it is compared by value, while the author part
    // above is compared by its bytes.
    EXPECT_EQ(readDefaultsRecord(written).layoutPart, layout);
}

TEST(DefaultsFileTest, WithoutAFileTheWritersUseTheirFallbacks)
{
    Layout projectLayout;
    projectLayout.itemNames[0] = "zero";
    projectLayout.itemNames[20] = "user";
    projectLayout.itemLines[0] = 3;
    AuthorInfo author;
    author.authorName = "me";
    // std::nullopt stands for a file that does not exist, the one case in which the fallback part
    // is written.
    const DefaultsRecord created =
        readDefaultsRecord(replaceAuthorPart(std::nullopt, author, headingsOnlyLayoutPart(projectLayout)));
    EXPECT_EQ(created.author, author);
    EXPECT_EQ(created.layoutPart.layout.itemNames[0], "zero");
    // headingsOnlyLayoutPart() carries over heading 0 but leaves item 20 empty, and the 3 set in
    // itemLines[0] comes back as 0.
    EXPECT_EQ(created.layoutPart.layout.itemNames[20], "");
    EXPECT_EQ(created.layoutPart.layout.itemLines[0], 0u);

    const DefaultsRecord layoutOnly = readDefaultsRecord(replaceLayoutPart(std::nullopt, sampleRecord().layoutPart));
    EXPECT_EQ(layoutOnly.author, AuthorInfo{});
}

TEST(DefaultsFileTest, ADamagedFileStopsTheWriters)
{
    const std::string existing = writeDefaultsRecord(sampleRecord());
    // The missing byte belongs to the layout part, yet replaceLayoutPart() must refuse too,
    // although it is about to replace that part: the old record is checked whole before anything
    // is built from it.
    const std::string cut = existing.substr(0, existing.size() - 1);
    EXPECT_THROW(replaceAuthorPart(cut, AuthorInfo{}, DefaultsLayoutPart{}), FormatError);
    EXPECT_THROW(replaceLayoutPart(cut, DefaultsLayoutPart{}), FormatError);
}

TEST(DefaultsFileTest, EveryCutShortRecordIsRejected)
{
    const std::string file = writeDefaultsRecord(sampleRecord());
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(readDefaultsRecord(std::string_view(file).substr(0, length)), FormatError) << length;
}

TEST(NewProjectTest, WithoutDefaultsEverythingIsEmptyButTheWebAddress)
{
    Project expected;
    expected.author.url = "http://";
    applyStandardHeadings(expected);
    EXPECT_EQ(newProject(nullptr), expected);
}

TEST(NewProjectTest, TakesAuthorAndLayoutFromTheDefaults)
{
    const DefaultsRecord record = sampleRecord();
    const Project project = newProject(&record);
    EXPECT_EQ(project.author.url, "");
    EXPECT_EQ(project.author.copyright, "line one\r\nline two");
    EXPECT_EQ(project.layout.itemIndent[3], 4u);
    EXPECT_EQ(project.layout.itemReserved[3], 77u);
    EXPECT_EQ(project.layout.line2Count, 1000u);
    // The list "\n3\n\n50" is split at line breaks and its empty entries vanish, leaving two
    // codes. The names are split on their own and give one, so the two lists may differ in length.
    EXPECT_EQ(project.sequence.codes(), (std::vector<std::string>{"3", "50"}));
    EXPECT_EQ(project.sequence.names(), (std::vector<std::string>{"x"}));
    // The start-up headings, whatever the file holds.
    EXPECT_EQ(project.layout.itemNames[3], fixedHeading(3));
    // The heading of item 20 comes from the author's userItem1, not from the layout's own names.
    EXPECT_EQ(layoutItemHeading(project, 20), "Extra");
}

// The extension is replaced from the last dot of the file name: "my.tool.bin" gives "my.tool.dat".
// The dot in ".local" belongs to a folder, so there ".dat" is appended.
TEST(DefaultsPathTest, CutsOnlyADotInTheFileName)
{
    const struct {
        const char* executable;
        const char* defaults;
    } cases[] = {
        {"/opt/pandolin/pandolin", "/opt/pandolin/pandolin.dat"},
        {"/home/u/.local/bin/pandolin", "/home/u/.local/bin/pandolin.dat"},
        {"/opt/Pandolin.exe", "/opt/Pandolin.dat"},
        {"/opt/my.tool.bin", "/opt/my.tool.dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultsFilePath(c.executable), std::filesystem::path(c.defaults)) << c.executable;
}

} // namespace
} // namespace pandolin

/*
 * Checks the optional part that follows a project file's last tree item, as bytes and through the
 * reader and writer. The tests build the part by hand with part() and either append it to a file
 * from writeProjectFile or give it to readExtensionPart alone, with a short list of kinds.
 * readAsTheOriginal walks the same file independently, to show that the fields before the part and
 * the place where they end are unchanged. A damaged part has to throw a FormatError, whose fault
 * and offset are compared. Offsets count from the start of the bytes given to the reader.
 */
#include "storage/ByteWriter.h"
#include "storage/ExtensionPart.h"
#include "storage/FormatError.h"
#include "storage/NewProject.h"
#include "storage/ProjectFile.h"
#include "wording/EnglishFaultText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pandolin {
namespace {

// The original program's records as it reads them, in order, and where it
// stops: written from its layout alone, sharing no code with the reader.
struct OriginalRead {
    // Strings and numbers in reading order, numbers in signed decimal, so that comparing two
    // vectors compares everything read, the counts of rows and items included.
    std::vector<std::string> fields;
    // The offset just past the last tree item; whatever follows it was not looked at.
    std::size_t end = 0;
};

// The number of fields is fixed up to the two lists at the end, so one field too many or too few
// shifts everything after it. Reading a number or a length past the end throws std::out_of_range
// from file.at().
OriginalRead readAsTheOriginal(const std::string& file)
{
    OriginalRead read;
    std::size_t at = 0;
    // Going through unsigned char keeps a byte such as 0x93 at 147 where plain char may be
    // negative, and 64 bits leave room for the shift by 24.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(file.at(i))); };
    const auto number = [&] {
        // The lowest byte comes first: 6F 00 00 00 is 111. The value is recorded as signed, so FF
        // FF FF FF becomes -1.
        const std::uint64_t value = byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
        at += 4;
        read.fields.push_back(std::to_string(static_cast<std::int32_t>(value)));
        return static_cast<std::int32_t>(value);
    };
    const auto string = [&] {
        // One byte holds a length up to 254. FF says that two bytes with the length follow, and
        // FFFF in those says that four more do: a string of 300 bytes starts FF 2C 01.
        std::uint64_t length = byte(at++);
        if (length == 0xFF) {
            length = byte(at) | byte(at + 1) << 8;
            at += 2;
            if (length == 0xFFFF) {
                length = byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
                at += 4;
            }
        }
        read.fields.push_back(file.substr(at, length));
        at += length;
    };
    number();
    for (int i = 0; i < 25; ++i)
        string();
    for (int i = 0; i < 69; ++i)
        number();
    for (int i = 0; i < 6; ++i)
        string();
    number();
    number();
    // The count is read once, in the loop's initialiser, and is recorded as a field too. Zero or a
    // negative count reads no rows.
    for (std::int32_t row = number(); row > 0; --row) {
        string();
        string();
        string();
    }
    for (std::int32_t item = number(); item > 0; --item) {
        string();
        number();
        string();
    }
    read.end = at;
    return read;
}

// Holds nothing that belongs in the extension part, so its file ends with the last tree item and
// serves as the base to which the tests append parts.
Project sampleProject()
{
    Project project = newProject(nullptr);
    project.name = "Tool";
    project.summary = "one\r\ntwo";
    project.history = {{"2026/12/01", "1.1", "fixed"}};
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool", "");
    project.files.appendChild(top, "a.txt", "comment");
    applyStandardHeadings(project);
    return project;
}

// The record's fields are bytes already written, which may be wrong on purpose. The version is
// unsigned so that 0x80000000, which the reader refuses, can be written.
struct RawRecord {
    std::string tag;
    std::uint32_t version;
    std::string fields;
};

// A part as the bytes would stand, with the count given.
std::string part(std::int32_t count, const std::vector<RawRecord>& records)
{
    // The mark takes 8 bytes and the count 4, so the first record starts at 12. The record {"a",
    // 1, ""} takes 2 bytes for its tag, 4 for the version and 4 for the length of its fields: 10
    // bytes, which makes a part of 22.
    ByteWriter writer;
    writer.writeBytes(kExtensionPartMark);
    writer.writeInt32(count);
    for (const RawRecord& record : records) {
        writer.writeString(record.tag);
        writer.writeUInt32(record.version);
        writer.writeUInt32(static_cast<std::uint32_t>(record.fields.size()));
        writer.writeBytes(record.fields);
    }
    return writer.takeBytes();
}

// Here the count agrees with the records; a damage case that needs a false count calls the other
// overload.
std::string part(const std::vector<RawRecord>& records)
{
    return part(static_cast<std::int32_t>(records.size()), records);
}

// Makes the fields of a record that no kind knows: fields("abc", 7) is 1 + 3 + 4 = 8 bytes. The
// reader can only carry them as a whole.
std::string fields(std::string_view text, std::int32_t number)
{
    ByteWriter writer;
    writer.writeString(text);
    writer.writeInt32(number);
    return writer.takeBytes();
}

// A kind as a release of this program may know it: version 1 holds the
// data name, version 2 adds the registered name after it.
constexpr FieldNames kNoteNames{"the note", "ﾉｰﾄ"};
// Its reading function takes the one field of version 1 and ignores the version given. What it
// leaves unread is for readExtensionPart to judge: kept if the record's version is higher than the
// kind's, refused if it is the same.
const ExtensionRecordKind kNoteKind{
    "note", 1, [](const Project& project) { return !project.dataName.empty(); },
    [](ByteWriter& writer, const Project& project) { writer.writeString(project.dataName); },
    [](ByteReader& reader, std::uint32_t, Project& project) {
        project.dataName = reader.readString({RecordField::ExtensionValue, kNoteNames, 0});
    }};
const ExtensionRecordKind kNoteKindVersion2{
    "note", 2, [](const Project& project) { return !project.dataName.empty(); },
    [](ByteWriter& writer, const Project& project) {
        writer.writeString(project.dataName);
        writer.writeString(project.regName);
    },
    [](ByteReader& reader, std::uint32_t version, Project& project) {
        project.dataName = reader.readString({RecordField::ExtensionValue, kNoteNames, 0});
        // A version 1 record ends after the data name, so reading on would run past its length.
        // The registered name then stays as it was.
        if (version >= 2)
            project.regName = reader.readString({RecordField::ExtensionValue, kNoteNames, 0});
    }};

std::string stringBytes(std::string_view text)
{
    ByteWriter writer;
    writer.writeString(text);
    return writer.takeBytes();
}

// Skipping the bytes before the part with the same reader keeps the offsets in errors counted from
// the file's start. With a partStart of 0 the string is the part alone. What the kinds do not read
// stays as in a default Project.
Project readWithKinds(const std::string& file, std::span<const ExtensionRecordKind> kinds, std::size_t partStart)
{
    Project project;
    ByteReader reader(file);
    reader.readBytes(partStart, RecordField::FormatNumber);
    readExtensionPart(reader, project, kinds);
    return project;
}

// For a project with nothing to store the result is empty: neither mark nor count is written.
std::string writtenWithKinds(const Project& project, std::span<const ExtensionRecordKind> kinds)
{
    ByteWriter writer;
    writeExtensionPart(writer, project, kinds);
    return writer.takeBytes();
}

TEST(ExtensionPartTest, AProjectWithNothingToStoreThereIsTheOriginalsFile)
{
    const std::string file = writeProjectFile(sampleProject());
    EXPECT_EQ(file.find(kExtensionPartMark), std::string::npos);
    EXPECT_EQ(readAsTheOriginal(file).end, file.size());
    EXPECT_EQ(readProjectFile(file), sampleProject());
}

// The original reads the same fields from a file with the part as from one
// without, and stops where the part begins; the records it does not know
// come back on a save, byte for byte.
TEST(ExtensionPartTest, TheOriginalReadsTheSameFieldsAndRecordsItDoesNotKnowSurviveASave)
{
    const std::string without = writeProjectFile(sampleProject());
    // Neither tag belongs to a kind of this program. The second record has no field bytes, because
    // a record that is only a tag and a version has to survive as well.
    const std::string file = without + part({{"later_kind", 3, fields("\x93\xFA", 7)}, {"empty", 1, ""}});
    const OriginalRead original = readAsTheOriginal(without);
    const OriginalRead withPart = readAsTheOriginal(file);
    EXPECT_EQ(withPart.fields, original.fields);
    EXPECT_EQ(withPart.end, without.size());

    const Project read = readProjectFile(file);
    const std::vector<KeptExtensionRecord> kept = {{"later_kind", 3, fields("\x93\xFA", 7)}, {"empty", 1, ""}};
    EXPECT_EQ(read.keptExtensionRecords, kept);
    // Without the kept records the project must equal the saved one, which shows that an unknown
    // record changes no other field.
    Project withoutKept = read;
    withoutKept.keptExtensionRecords.clear();
    EXPECT_EQ(withoutKept, sampleProject());
    EXPECT_EQ(writeProjectFile(read), file);
}

// A kind this program knows reads its fields; what a later version added
// after them is kept and written back after the fields, with that version,
// also when the known fields changed meanwhile.
TEST(ExtensionPartTest, ALaterVersionsFieldsAreKeptAfterTheFieldsThisProgramKnows)
{
    const std::span<const ExtensionRecordKind> older(&kNoteKind, 1);
    const std::span<const ExtensionRecordKind> newer(&kNoteKindVersion2, 1);
    Project project;
    project.dataName = "tool.zip";
    project.regName = "Tool";
    const std::string written = writtenWithKinds(project, newer);
    EXPECT_EQ(written, part({{"note", 2, stringBytes("tool.zip") + stringBytes("Tool")}}));

    // The older kind reads 9 of the record's 14 bytes, the data name with its length. The other 5
    // are kept under the same tag with version 2.
    Project read = readWithKinds(written, older, 0);
    EXPECT_EQ(read.dataName, "tool.zip");
    EXPECT_EQ(read.regName, "");
    EXPECT_EQ(read.keptExtensionRecords, (std::vector<KeptExtensionRecord>{{"note", 2, stringBytes("Tool")}}));
    // The new name is one byte longer, so the kept bytes must follow the fields as they are now
    // written. The record must also still say version 2, or the newer kind would not read the
    // registered name from it.
    read.dataName = "tool2.zip";
    const Project again = readWithKinds(writtenWithKinds(read, older), newer, 0);
    EXPECT_EQ(again.dataName, "tool2.zip");
    EXPECT_EQ(again.regName, "Tool");
    EXPECT_TRUE(again.keptExtensionRecords.empty());

    // An older record read by the newer kind has the newer fields' defaults.
    const Project fromOlder = readWithKinds(writtenWithKinds(project, older), newer, 0);
    // The older kind wrote no registered name although the project had one, so nothing but the
    // default can come back.
    EXPECT_EQ(fromOlder.dataName, "tool.zip");
    EXPECT_EQ(fromOlder.regName, "");
    EXPECT_TRUE(writtenWithKinds(Project(), newer).empty());
}

// One damaged part and the error it must give. The name becomes the end of the test's name, so it
// must be unique and hold only letters, digits or underscores, as GoogleTest requires.
struct DamageCase {
    const char* name;
    std::string part;
    FormatProblem::Fault fault;
    RecordField field;
    std::size_t offset; // from the part's start
};

std::vector<DamageCase> damageCases()
{
    const std::string mark(kExtensionPartMark);
    // In a part with the tag "a" the tag stands at 12, the version at 14 and the length of the
    // fields at 18, and a second record starts at one.size(), 22. A count too large for the rest
    // is reported at 12, where the records start. RecordMissing keeps 12 bytes after its count:
    // the first record takes 10, and 2 are too few for another.
    const std::string one = part({{"a", 1, ""}});
    return {
        {"MarkCutShort", mark.substr(0, 3), FormatProblem::Fault::EndsEarly, RecordField::ExtensionMark, 0},
        {"CountCutShort", mark + "\x01", FormatProblem::Fault::EndsEarly, RecordField::ExtensionRecordCount, 8},
        {"NegativeCount", part(-1, {}), FormatProblem::Fault::NegativeCount, RecordField::ExtensionRecordCount, 8},
        {"CountBeyondEnd", part(1000, {{"a", 1, ""}}), FormatProblem::Fault::CountBeyondEnd,
         RecordField::ExtensionRecords, 12},
        {"RecordMissing", part(2, {{"a", 1, ""}, {"b", 1, ""}}).substr(0, one.size() + 2),
         FormatProblem::Fault::CountBeyondEnd, RecordField::ExtensionRecords, 12},
        {"EmptyTag", part({{"", 1, "x"}}), FormatProblem::Fault::BadRecordTag, RecordField::ExtensionTag, 12},
        {"CapitalInTag", part({{"Outputs", 1, ""}}), FormatProblem::Fault::BadRecordTag, RecordField::ExtensionTag, 12},
        {"TagTooLong", part({{std::string(33, 'a'), 1, ""}}), FormatProblem::Fault::BadRecordTag,
         RecordField::ExtensionTag, 12},
        {"RepeatedTag", part({{"a", 1, ""}, {"a", 2, ""}}), FormatProblem::Fault::RepeatedRecord,
         RecordField::ExtensionTag, one.size()},
        {"VersionZero", part({{"a", 0, ""}}), FormatProblem::Fault::BadRecordVersion, RecordField::ExtensionVersion,
         14},
        {"VersionPastInt32", part({{"a", 0x80000000u, ""}}), FormatProblem::Fault::BadRecordVersion,
         RecordField::ExtensionVersion, 14},
        {"LengthBeyondEnd", part({{"a", 1, "xy"}}).substr(0, one.size() + 1), FormatProblem::Fault::LengthBeyondEnd,
         RecordField::ExtensionRecord, 18},
        {"BytesAfterTheLastRecord", one + "zz", FormatProblem::Fault::BytesAfterLastRecord,
         RecordField::ExtensionRecords, one.size()},
    };
}

class DamagedPartTest : public testing::TestWithParam<DamageCase> {};

// Each damage is refused with what and where, in the whole file's offsets.
TEST_P(DamagedPartTest, IsRefusedNamingTheByteOffset)
{
    const DamageCase& damage = GetParam();
    const std::string without = writeProjectFile(sampleProject());
    // Being accepted is recorded as a failure without leaving the test. An exception of another
    // type is not caught here and fails the test too.
    try {
        readProjectFile(without + damage.part);
        ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.problem().fault, damage.fault) << englishText(error.problem());
        EXPECT_EQ(error.problem().field.field, damage.field) << englishText(error.problem());
        EXPECT_EQ(error.offset(), without.size() + damage.offset) << englishText(error.problem());
        const std::string text = englishText(error.problem());
        // The message a user sees has to name the same byte as the error object.
        EXPECT_NE(text.find("at byte " + std::to_string(without.size() + damage.offset)), std::string::npos) << text;
    }
}

// The last argument replaces the running number in each test's name by the case's own, so that a
// failure ends in, say, EmptyTag.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedPartTest, testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A known kind's record is read within its length: fields that run past it,
// or bytes it leaves, are refused where they stand.
TEST(ExtensionPartTest, AKnownRecordIsReadWithinItsLengthAndWhole)
{
    const std::span<const ExtensionRecordKind> kinds(&kNoteKind, 1);
    const std::string note = stringBytes("tool.zip");
    // The record has version 1, the same as the kind, so the two extra bytes cannot be fields of a
    // later version and are not kept.
    const std::string longer = part({{"note", 1, note + "zz"}});
    try {
        readWithKinds(longer, kinds, 0);
        ADD_FAILURE() << "a record longer than its fields was accepted";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.problem().fault, FormatProblem::Fault::RecordLongerThanFields);
        EXPECT_EQ(error.offset(), longer.size() - 2);
        EXPECT_EQ(englishText(error.problem()),
                  "2 bytes follow the fields of extension record 1 at byte " + std::to_string(longer.size() - 2));
    }
    // The string's length stays inside the record although the file goes on.
    const std::string shorter = part({{"note", 1, note.substr(0, 4)}}) + part({{"b", 1, ""}}).substr(8);
    // The record holds 4 bytes: a string length of 8 and three letters. The 14 bytes after it
    // could supply the five that are missing, so only a limit at the record's end finds this.
    try {
        readWithKinds(shorter, kinds, 0);
        ADD_FAILURE() << "a field past its record's end was accepted";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.problem().fault, FormatProblem::Fault::LengthBeyondEnd);
        // The mark, the count, the tag with its length byte, and the version with the length of
        // the fields come to 25, where the string's own length stands.
        EXPECT_EQ(error.offset(), 8u + 4u + 5u + 8u);
        EXPECT_EQ(englishText(error.problem()).substr(0, 24), "the length of the note (");
    }
}

// Cut anywhere inside the part, a file is refused; cut where the part
// begins it is the original's file, which reads without the part.
TEST(ExtensionPartTest, AFileCutInsideThePartIsRefused)
{
    const std::string without = writeProjectFile(sampleProject());
    // The loop starts one byte into the mark, because a cut exactly at without.size() leaves a
    // valid file, and it stops one byte short of the whole.
    const std::string file = without + part({{"later_kind", 3, fields("abc", 7)}});
    for (std::size_t length = without.size() + 1; length < file.size(); ++length)
        EXPECT_THROW(readProjectFile(file.substr(0, length)), FormatError) << length;
    EXPECT_EQ(readProjectFile(without), sampleProject());
}

// The outputs and the download address: the original reads the same
// fields from the file as from one without them, and our reader gives back
// every choice.
TEST(OutputRecordsTest, OutputsAndTheDownloadAddressAreReadBackAndTheOriginalReadsTheSameFields)
{
    Project project = sampleProject();
    ReadMeOutputOptions markdown;
    markdown.format = ReadMeFormat::Markdown;
    ReadMeOutputOptions utf8;
    utf8.encoding = ReadMeEncoding::Utf8;
    utf8.byteOrderMark = true;
    utf8.lineEnd = ReadMeLineEnd::Lf;
    utf8.shiftJisLineEnd = ReadMeLineEnd::Lf;
    utf8.compatible = true;
    utf8.closingBlock = false;
    utf8.leaveOutEmptyItems = false;
    // Together the four outputs cover a closingBlock that is left alone, set to false and set to
    // true, so a stored form that confused two of these would show.
    ReadMeOutputOptions closing;
    closing.closingBlock = true;
    project.outputs = {{"ReadMe.txt", {}}, {"docs/README.md", markdown}, {"u.txt", utf8}, {"c.txt", closing}};
    project.downloadUrl = "https://example.jp/\x83\x63\x81\x5B\x83\x8B/";

    const std::string without = writeProjectFile(sampleProject());
    const std::string file = writeProjectFile(project);
    // The file without the outputs is a prefix of the file with them: the new records only add
    // bytes at the end.
    EXPECT_EQ(file.compare(0, without.size(), without), 0);
    const OriginalRead original = readAsTheOriginal(file);
    EXPECT_EQ(original.fields, readAsTheOriginal(without).fields);
    EXPECT_EQ(original.end, without.size());
    EXPECT_EQ(readProjectFile(file), project);

    // An address that is set but empty has to stay apart from no address at all, which is what a
    // file without the part gives.
    project.downloadUrl = "";
    project.outputs.resize(1);
    EXPECT_EQ(readProjectFile(writeProjectFile(project)), project) << "an empty address is an address";
}

// A project file that keeps none, as the original program writes them.
TEST(OutputRecordsTest, AProjectFileWithoutThePartHasNoOutputsOfItsOwn)
{
    const Project project = readProjectFile(writeProjectFile(sampleProject()));
    EXPECT_TRUE(project.outputs.empty());
    EXPECT_FALSE(project.downloadUrl.has_value());
}

TEST(OutputRecordsTest, AChoiceThisProgramDoesNotKnowIsRefusedNamingItsByte)
{
    // The record is written by hand: the number of outputs, then for the one output its path and
    // eight numbers of four bytes, the format first.
    ByteWriter fields;
    fields.writeInt32(1);
    fields.writeString("ReadMe.txt");
    fields.writeUInt32(7); // no format of ours
    for (int i = 0; i < 7; ++i)
        fields.writeUInt32(0);
    const std::string without = writeProjectFile(sampleProject());
    const std::string file = without + part({{"outputs", 1, fields.takeBytes()}});
    try {
        readProjectFile(file);
        FAIL() << "an unknown format was read";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.problem().fault, FormatProblem::Fault::UnknownValue);
        EXPECT_EQ(error.problem().amount, 7);
        // The refused format is the first of the eight numbers that end the file, so it stands 32
        // bytes before the end.
        EXPECT_EQ(error.offset(), file.size() - 8 * 4);
        EXPECT_NE(englishText(error.problem()).find("a choice of an output is 7"), std::string::npos);
    }
}

} // namespace
} // namespace pandolin

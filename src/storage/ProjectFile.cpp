/*
 * Writes a project as one run of bytes and reads it back. The main fields carry no tags, so
 * writeProject and readProjectFile must take the parts in the same order. On reading, the tree
 * takes over the bytes first and the reader runs over them there, so that tree records can stay
 * where they are. The extension part comes last in the bytes, and the headings, which the file
 * lacks, are filled in after it.
 */
#include "storage/ProjectFile.h"

#include "model/HugePageBuffer.h"
#include "model/TreeRecord.h"
#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"
#include "storage/ExtensionPart.h"
#include "storage/FieldCatalogue.h"
#include "storage/ProjectExtensionRecords.h"
#include "storage/RecordParts.h"
#include "storage/TreeRebuilder.h"

#include <limits>
#include <stdexcept>

namespace pandolin {
namespace {

constexpr std::size_t kMinHistoryRowBytes = 3; // three empty strings
constexpr std::size_t kMinTreeRecordBytes = 6; // empty text, level, empty comment
constexpr std::int32_t kNoTree = -1;

void writeHistory(ByteWriter& writer, const std::vector<HistoryRow>& history)
{
    // The count is stored as a signed 32-bit number; a larger one would not survive the cast.
    if (history.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("the update history has too many rows to store");
    writer.writeInt32(static_cast<std::int32_t>(history.size()));
    for (const auto& row : history) {
        writer.writeString(row.date);
        writer.writeString(row.text);
        writer.writeString(row.version);
    }
}

// Items are stored in pre-order, which is the order the tree keeps them in.
void writeTree(ByteWriter& writer, const FileTree& tree)
{
    writer.writeInt32(static_cast<std::int32_t>(tree.size()));
    // The tree's own record bytes go out unchanged, which works because a record in memory has the
    // file's form: text, level, comment.
    for (FileTree::Index item = 0; item <= tree.lastItem(); ++item)
        writer.writeBytes(tree.recordBytes(item));
}

FieldName rowField(RecordField column, std::int32_t row)
{
    return {column, row + 1};
}

void readHistory(ByteReader& reader, std::vector<HistoryRow>& history)
{
    const std::int32_t count = reader.readInt32(RecordField::HistoryRowCount);
    if (count <= 0)
        return;
    // Checked before the reserve, so that a damaged count does not ask for a huge allocation: 1000
    // rows need at least 3000 bytes.
    reader.requireRoomFor(static_cast<std::uint64_t>(count), kMinHistoryRowBytes, RecordField::HistoryRows);
    history.reserve(static_cast<std::size_t>(count));
    for (std::int32_t row = 0; row < count; ++row) {
        HistoryRow entry;
        entry.date = reader.readString(rowField(RecordField::HistoryDate, row));
        entry.text = reader.readString(rowField(RecordField::HistoryText, row));
        entry.version = reader.readString(rowField(RecordField::HistoryVersion, row));
        history.push_back(std::move(entry));
    }
}

FieldName recordField(RecordField value, std::int32_t record)
{
    return {value, record + 1};
}

void readTree(ByteReader& reader, FileTree& tree)
{
    const std::size_t countOffset = reader.offset();
    const std::int32_t count = reader.readInt32(RecordField::TreeItemCount);
    if (count == 0 || count == kNoTree)
        return;
    if (count < kNoTree)
        ByteReader::fail({FormatProblem::Fault::NegativeCount, RecordField::TreeItemCount, countOffset, count});
    reader.requireRoomFor(static_cast<std::uint64_t>(count), kMinTreeRecordBytes, RecordField::TreeRecords);
    // The records serve in place, read from the bytes the tree adopted;
    // only one whose lengths are written longer than need be is copied.
    tree.reserve(static_cast<std::size_t>(count));
    TreeRebuilder rebuilder(tree);
    for (std::int32_t record = 0; record < count; ++record) {
        // Offsets are positions in the bytes the tree adopted, since the reader was built on them;
        // addAdopted relies on that.
        const std::size_t start = reader.offset();
        const auto text = reader.readText(recordField(RecordField::TreeName, record));
        const auto level = reader.readInt32(recordField(RecordField::TreeLevel, record));
        const auto comment = reader.readText(recordField(RecordField::TreeComment, record));
        // A record with empty text and comment takes 6 bytes in its shortest form. If a length was
        // written longer, the offset has moved further than that, and the record is built anew.
        if (reader.offset() - start == tree_record::recordSize(text, comment))
            rebuilder.addAdopted(start, level);
        else
            rebuilder.add(text, level, comment);
    }
}

void writeProject(ByteWriter& writer, const Project& project)
{
    constexpr std::size_t kPerItem = 16; // two lengths and the level, generously
    constexpr std::size_t kRest = std::size_t{1} << 16;
    // An estimate: 1000 items with 50000 bytes of text ask for 50000 + 16000 + 65536 = 131536
    // bytes.
    writer.reserve(project.files.textBytes() + kPerItem * project.files.size() + kRest);
    writer.writeInt32(kProjectFormatNumber);
    writeAuthorPart(writer, project.author);
    for (const ProjectTextField& field : kProjectTextFields)
        writer.writeString(project.*field.member);
    // Omitted must match the choice in readProjectFile, or the fields that follow are read from
    // the wrong place.
    writeItemValues(writer, project.layout, ItemHeadings::Omitted);
    writer.writeString(project.sequence.joinedCodes());
    writer.writeString(project.sequence.joinedNames());
    writeBracketsAndLines(writer, project.layout);
    writeHistory(writer, project.history);
    writeTree(writer, project.files);
    writeExtensionPart(writer, project, projectExtensionRecordKinds());
}

} // namespace

std::string writeProjectFile(const Project& project)
{
    ByteWriter writer;
    writeProject(writer, project);
    return writer.takeBytes();
}

void writeProjectFile(const Project& project, const ByteWrite& write)
{
    ByteWriter writer(write);
    writeProject(writer, project);
    // The writer still holds the bytes since its last full piece; without this call the end of the
    // file would be missing.
    write(writer.bytes());
}

Project readProjectFile(std::string_view bytes)
{
    return readProjectFile(HugePageBuffer(bytes));
}

Project readProjectFile(HugePageBuffer bytes)
{
    Project project;
    // The reader looks at the bytes where the tree keeps them, not at the parameter, which has
    // been moved from.
    ByteReader reader(project.files.adoptBytes(std::move(bytes)));
    reader.readInt32(RecordField::FormatNumber); // any value is accepted
    readAuthorPart(reader, project.author);
    for (const ProjectTextField& field : kProjectTextFields)
        project.*field.member = reader.readString(field.nameAt());
    readItemValues(reader, project.layout, ItemHeadings::Omitted);
    const auto codes = reader.readString(RecordField::SequenceCodes);
    const auto names = reader.readString(RecordField::SequenceNames);
    project.sequence = LayoutSequence::fromJoined(codes, names);
    readBracketsAndLines(reader, project.layout);
    readHistory(reader, project.history);
    readTree(reader, project.files);
    // A format number of 0, a history count of 0 and a tree count of 0 all pass the steps above,
    // so bytes that are all zero need a check of their own.
    reader.refuseZeroFilled(RecordField::FormatNumber);
    readExtensionPart(reader, project, projectExtensionRecordKinds());
    applyStandardHeadings(project);
    return project;
}

} // namespace pandolin

#include "storage/ProjectFile.h"

#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"
#include "storage/RecordParts.h"
#include "storage/TreeRebuilder.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace pandolin {
namespace {

using FormField = std::string Project::*;

// The form's fields and the folder, in the order the file stores them.
constexpr std::array<std::pair<FormField, const char*>, 8> kFormFields = {{
    {&Project::notes, "the notes"},
    {&Project::dataName, "the data name"},
    {&Project::date, "the publication date"},
    {&Project::usage, "the usage"},
    {&Project::name, "the name"},
    {&Project::summary, "the summary"},
    {&Project::regName, "the registered name"},
    {&Project::folderPath, "the folder path"},
}};

constexpr std::size_t kMinHistoryRowBytes = 3; // three empty strings
constexpr std::size_t kMinTreeRecordBytes = 6; // empty text, level, empty comment
constexpr std::int32_t kNoTree = -1;

void writeHistory(ByteWriter& writer, const std::vector<HistoryRow>& history)
{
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
    for (const auto& item : tree.items()) {
        writer.writeString(item.text);
        writer.writeInt32(item.level);
        writer.writeString(item.comment);
    }
}

FieldName rowField(const char* column, std::int32_t row)
{
    return {column, "history row", row + 1};
}

void readHistory(ByteReader& reader, std::vector<HistoryRow>& history)
{
    const std::int32_t count = reader.readInt32("the history row count");
    if (count <= 0)
        return;
    reader.requireRoomFor(static_cast<std::uint64_t>(count), kMinHistoryRowBytes, "history rows");
    history.reserve(static_cast<std::size_t>(count));
    for (std::int32_t row = 0; row < count; ++row) {
        HistoryRow entry;
        entry.date = reader.readString(rowField("the date", row));
        entry.text = reader.readString(rowField("the text", row));
        entry.version = reader.readString(rowField("the version", row));
        history.push_back(std::move(entry));
    }
}

FieldName recordField(const char* value, std::int32_t record)
{
    return {value, "tree record", record + 1};
}

void readTree(ByteReader& reader, FileTree& tree)
{
    const std::size_t countOffset = reader.offset();
    const std::int32_t count = reader.readInt32("the tree item count");
    if (count == 0 || count == kNoTree)
        return;
    if (count < kNoTree)
        ByteReader::fail("the tree item count " + std::to_string(count) + " is negative", countOffset);
    reader.requireRoomFor(static_cast<std::uint64_t>(count), kMinTreeRecordBytes, "tree records");
    // The texts cannot take more than the bytes left; room never written
    // to costs no memory.
    tree.reserve(static_cast<std::size_t>(count), reader.remaining());
    TreeRebuilder rebuilder(tree);
    for (std::int32_t record = 0; record < count; ++record) {
        const auto text = reader.readText(recordField("the name", record));
        const auto level = reader.readInt32(recordField("the level", record));
        const auto comment = reader.readText(recordField("the comment", record));
        rebuilder.add(text, level, comment);
    }
}

} // namespace

std::string writeProjectFile(const Project& project)
{
    ByteWriter writer;
    writer.writeInt32(kProjectFormatNumber);
    writeAuthorPart(writer, project.author);
    for (const auto& [field, label] : kFormFields)
        writer.writeString(project.*field);
    writeItemValues(writer, project.layout, ItemHeadings::Omitted);
    writer.writeString(project.sequence.joinedCodes());
    writer.writeString(project.sequence.joinedNames());
    writeBracketsAndLines(writer, project.layout);
    writeHistory(writer, project.history);
    writeTree(writer, project.files);
    return writer.takeBytes();
}

Project readProjectFile(std::string_view bytes)
{
    ByteReader reader(bytes);
    Project project;
    reader.readInt32("the format number"); // any value is accepted
    readAuthorPart(reader, project.author);
    for (const auto& [field, label] : kFormFields)
        project.*field = reader.readString(label);
    readItemValues(reader, project.layout, ItemHeadings::Omitted);
    const auto codes = reader.readString("the sequence codes");
    const auto names = reader.readString("the sequence names");
    project.sequence = LayoutSequence::fromJoined(codes, names);
    readBracketsAndLines(reader, project.layout);
    readHistory(reader, project.history);
    readTree(reader, project.files);
    applyStandardHeadings(project);
    return project;
}

} // namespace pandolin

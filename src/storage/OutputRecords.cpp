/*
 * Turns a project's outputs and its download address into extension records and back. Each record
 * kind joins a test for having something to store with a writer and a reader. Values carry no
 * tags, so writeOutput and readOutput must go through the fields in the same order. Numbers are
 * checked against their range as they are read, and a bad one ends the reading with its offset.
 */
#include "storage/OutputRecords.h"

#include <cstdint>

namespace pandolin {
namespace {

constexpr std::size_t kMinOutputBytes = 1 + 8 * 4; // an empty name and eight numbers

const FieldNames kFileName{"the file name of an output", "出力先のﾌｧｲﾙ名"};
// Shared by the eight numbers of an output, so only the offset tells which of them a fault
// concerns.
const FieldNames kChoice{"a choice of an output", "出力先の設定"};
const FieldNames kOutputCount{"the count of outputs", "出力先の数"};
const FieldNames kDownloadUrl{"the download address", "ﾀﾞｳﾝﾛｰﾄﾞ先"};

FieldName valueNamed(const FieldNames& names)
{
    return {RecordField::ExtensionValue, names, 0};
}

// A number that must be below count: an enumeration's value or a choice.
std::uint32_t readBelow(ByteReader& reader, std::uint32_t count)
{
    // Taken before the read, so that a fault points at the start of the number, not past it.
    const std::size_t offset = reader.offset();
    const std::uint32_t value = reader.readUInt32(valueNamed(kChoice));
    if (value >= count)
        ByteReader::fail(
            {FormatProblem::Fault::UnknownValue, valueNamed(kChoice), offset, static_cast<std::int64_t>(value)});
    return value;
}

template <typename Enumeration> Enumeration readChoice(ByteReader& reader)
{
    // Only 0 and 1 pass. An enumeration that gains a third value needs a higher bound here, or
    // what writeOutput stores is refused on reading.
    return static_cast<Enumeration>(readBelow(reader, 2));
}

void writeOutput(ByteWriter& writer, const ProjectOutput& output)
{
    const ReadMeOutputOptions& options = output.options;
    writer.writeString(output.fileName);
    writer.writeUInt32(static_cast<std::uint32_t>(options.format));
    writer.writeUInt32(static_cast<std::uint32_t>(options.encoding));
    writer.writeUInt32(options.byteOrderMark ? 1 : 0);
    writer.writeUInt32(static_cast<std::uint32_t>(options.lineEnd));
    writer.writeUInt32(static_cast<std::uint32_t>(options.shiftJisLineEnd));
    writer.writeUInt32(options.compatible ? 1 : 0);
    // An unset choice is stored as -1, which as an unsigned number is 0xFFFFFFFF; readOutput reads
    // it back as signed and leaves the choice unset.
    writer.writeUInt32(static_cast<std::uint32_t>(options.closingBlock ? (*options.closingBlock ? 1 : 0) : -1));
    writer.writeUInt32(options.leaveOutEmptyItems ? 1 : 0);
}

ProjectOutput readOutput(ByteReader& reader)
{
    ProjectOutput output;
    ReadMeOutputOptions& options = output.options;
    output.fileName = reader.readString(valueNamed(kFileName));
    options.format = readChoice<ReadMeFormat>(reader);
    options.encoding = readChoice<ReadMeEncoding>(reader);
    options.byteOrderMark = readBelow(reader, 2) == 1;
    options.lineEnd = readChoice<ReadMeLineEnd>(reader);
    options.shiftJisLineEnd = readChoice<ReadMeLineEnd>(reader);
    options.compatible = readBelow(reader, 2) == 1;
    const std::size_t offset = reader.offset();
    const std::int32_t closingBlock = reader.readInt32(valueNamed(kChoice));
    if (closingBlock < -1 || closingBlock > 1)
        ByteReader::fail({FormatProblem::Fault::UnknownValue, valueNamed(kChoice), offset, closingBlock});
    if (closingBlock >= 0)
        options.closingBlock = closingBlock == 1;
    options.leaveOutEmptyItems = readBelow(reader, 2) == 1;
    return output;
}

bool holdsOutputs(const Project& project)
{
    return !project.outputs.empty();
}

void writeOutputs(ByteWriter& writer, const Project& project)
{
    writer.writeUInt32(static_cast<std::uint32_t>(project.outputs.size()));
    for (const ProjectOutput& output : project.outputs)
        writeOutput(writer, output);
}

void readOutputs(ByteReader& reader, std::uint32_t, Project& project)
{
    const std::size_t offset = reader.offset();
    const std::int32_t count = reader.readInt32(valueNamed(kOutputCount));
    if (count < 0)
        ByteReader::fail({FormatProblem::Fault::NegativeCount, valueNamed(kOutputCount), offset, count});
    // One output takes at least 33 bytes, so a count of 1000 needs 33000 still to come; a damaged
    // count is caught before the loop.
    reader.requireRoomFor(static_cast<std::uint64_t>(count), kMinOutputBytes, valueNamed(kOutputCount));
    project.outputs.clear();
    for (std::int32_t i = 0; i < count; ++i)
        project.outputs.push_back(readOutput(reader));
}

bool holdsDownloadUrl(const Project& project)
{
    // An address that is set but empty still counts. writeDownloadUrl relies on this test, as it
    // dereferences the optional without asking.
    return project.downloadUrl.has_value();
}

void writeDownloadUrl(ByteWriter& writer, const Project& project)
{
    writer.writeString(*project.downloadUrl);
}

void readDownloadUrl(ByteReader& reader, std::uint32_t, Project& project)
{
    project.downloadUrl = reader.readString(valueNamed(kDownloadUrl));
}

} // namespace

// The header's extern declaration gives these constants external linkage; without it, const would
// keep them to this file.
const ExtensionRecordKind kOutputsRecord{"outputs", 1, holdsOutputs, writeOutputs, readOutputs};
const ExtensionRecordKind kDownloadUrlRecord{"download_url", 1, holdsDownloadUrl, writeDownloadUrl, readDownloadUrl};

} // namespace pandolin

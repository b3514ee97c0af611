/*
 * Writes and reads the tagged records that follow the project file's last original record. Writing
 * gathers the records first, because their count stands before them, and joins the fields of each
 * known kind with the bytes kept from a later version of it. Reading checks each record's tag,
 * version and length before the kind's own function sees the fields, then puts what this program
 * does not understand into the project's keptExtensionRecords. That list links the two directions:
 * what reading leaves there, the next write puts back.
 */
#include "storage/ExtensionPart.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace pandolin {
namespace {

constexpr std::size_t kLongestTag = 32;
constexpr std::size_t kMinRecordBytes = 9; // a one-byte tag, the version, the length

// The tag is a view into the kind or the project's kept record, so a Record must not outlive
// either.
struct Record {
    std::string_view tag;
    std::uint32_t version;
    std::string fields;
};

bool isTag(std::string_view tag)
{
    return !tag.empty() && tag.size() <= kLongestTag && std::all_of(tag.begin(), tag.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Gives null for a tag that no kind has, which is how both directions tell an unknown record.
const ExtensionRecordKind* kindTagged(std::span<const ExtensionRecordKind> kinds, std::string_view tag)
{
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [tag](const auto& k) { return k.tag == tag; });
    return kind == kinds.end() ? nullptr : &*kind;
}

const KeptExtensionRecord* keptTagged(const Project& project, std::string_view tag)
{
    const auto& kept = project.keptExtensionRecords;
    const auto record = std::find_if(kept.begin(), kept.end(), [tag](const auto& r) { return r.tag == tag; });
    return record == kept.end() ? nullptr : &*record;
}

// The known kinds first, each with what a later version added after its
// fields, then the records of kinds this program does not know.
std::vector<Record> recordsOf(const Project& project, std::span<const ExtensionRecordKind> kinds)
{
    std::vector<Record> records;
    for (const ExtensionRecordKind& kind : kinds) {
        const KeptExtensionRecord* later = keptTagged(project, kind.tag);
        // A kept remainder forces the record out even when the project holds nothing for the kind;
        // otherwise the later version's fields would be lost on saving.
        if (!later && !kind.holdsAnything(project))
            continue;
        ByteWriter fields;
        kind.write(fields, project);
        if (later)
            fields.writeBytes(later->bytes);
        // The version must match the bytes that follow: with a kind at version 2 and a remainder
        // kept from version 3, the record is written as 3. Written as 2, it would be refused on
        // reading as longer than its fields.
        records.push_back(
            {kind.tag, later ? std::max(later->version, kind.version) : kind.version, fields.takeBytes()});
    }
    for (const KeptExtensionRecord& kept : project.keptExtensionRecords) {
        // Kept records of known kinds were already joined to their fields above; adding them here
        // would write the tag twice, which readRecord refuses.
        if (!kindTagged(kinds, kept.tag))
            records.push_back({kept.tag, kept.version, kept.bytes});
    }
    return records;
}

// The limit is that of a signed 32-bit number, as the record count is read back as one and a
// negative count is refused.
std::uint32_t storedSize(std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("an extension record is too large to store");
    return static_cast<std::uint32_t>(size);
}

// Reads one record; number counts from 1 and serves only to name the record in a fault. Offsets
// are taken before each read, so that a fault points at the start of the value and not behind it.
void readRecord(ByteReader& reader, std::int32_t number, std::vector<std::string>& tags, Project& project,
                std::span<const ExtensionRecordKind> kinds)
{
    const std::size_t tagOffset = reader.offset();
    std::string tag = reader.readString({RecordField::ExtensionTag, number});
    if (!isTag(tag))
        ByteReader::fail({FormatProblem::Fault::BadRecordTag, {RecordField::ExtensionTag, number}, tagOffset});
    // A tag may occur once in a part, since keptTagged finds only the first record of a tag.
    if (std::find(tags.begin(), tags.end(), tag) != tags.end())
        ByteReader::fail({FormatProblem::Fault::RepeatedRecord, {RecordField::ExtensionTag, number}, tagOffset});
    tags.push_back(tag);
    const std::size_t versionOffset = reader.offset();
    const std::uint32_t version = reader.readUInt32({RecordField::ExtensionVersion, number});
    if (version == 0 || version > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        ByteReader::fail({FormatProblem::Fault::BadRecordVersion,
                          {RecordField::ExtensionVersion, number},
                          versionOffset,
                          static_cast<std::int64_t>(version)});
    const std::size_t lengthOffset = reader.offset();
    const std::uint32_t length = reader.readUInt32({RecordField::ExtensionLength, number});
    // Checked before the part is cut out, so that the fault can give the stated length, its place
    // and the bytes that are left.
    if (length > reader.remaining())
        ByteReader::fail({FormatProblem::Fault::LengthBeyondEnd,
                          {RecordField::ExtensionRecord, number},
                          lengthOffset,
                          static_cast<std::int64_t>(length),
                          reader.remaining()});
    ByteReader fields = reader.readPart(length, {RecordField::ExtensionRecord, number});
    const ExtensionRecordKind* kind = kindTagged(kinds, tag);
    // The kind is never asked for more than it knows nor more than the file has: with a kind at
    // version 2, a record of version 3 is read as 2 and one of version 1 as 1.
    if (kind)
        kind->read(fields, std::min(version, kind->version), project);
    // For an unknown kind nothing has been read, so the rest is all its fields; for a later
    // version it is only what the known fields left over.
    if (!kind || version > kind->version) {
        project.keptExtensionRecords.push_back({std::move(tag), version, std::string(fields.rest())});
        return;
    }
    // A version this program knows must be used up to the last byte, as there is no later version
    // to explain what remains.
    if (fields.remaining() != 0)
        ByteReader::fail({FormatProblem::Fault::RecordLongerThanFields,
                          {RecordField::ExtensionRecord, number},
                          fields.offset(),
                          static_cast<std::int64_t>(fields.remaining())});
}

} // namespace

void writeExtensionPart(ByteWriter& writer, const Project& project, std::span<const ExtensionRecordKind> kinds)
{
    const std::vector<Record> records = recordsOf(project, kinds);
    if (records.empty())
        return;
    writer.writeBytes(kExtensionPartMark);
    writer.writeUInt32(storedSize(records.size()));
    for (const Record& record : records) {
        writer.writeString(record.tag);
        writer.writeUInt32(record.version);
        writer.writeUInt32(storedSize(record.fields.size()));
        writer.writeBytes(record.fields);
    }
}

void readExtensionPart(ByteReader& reader, Project& project, std::span<const ExtensionRecordKind> kinds)
{
    const std::string_view rest = reader.rest();
    if (!rest.starts_with(kExtensionPartMark)) {
        // A mark cut short is a part cut short, never bytes to pass over.
        if (!rest.empty() && kExtensionPartMark.starts_with(rest))
            reader.readBytes(kExtensionPartMark.size(), RecordField::ExtensionMark);
        // Other bytes are no part: the next save would drop them.
        if (!rest.empty())
            ByteReader::fail({FormatProblem::Fault::BytesAfterLastRecord, RecordField::TreeRecords, reader.offset(),
                              static_cast<std::int64_t>(rest.size())});
        // Reached only with no bytes left: a file without the part is whole.
        return;
    }
    // Looking at the rest did not move the reader, so the mark is passed here.
    reader.readBytes(kExtensionPartMark.size(), RecordField::ExtensionMark);
    const std::size_t countOffset = reader.offset();
    const std::int32_t count = reader.readInt32(RecordField::ExtensionRecordCount);
    if (count < 0)
        ByteReader::fail({FormatProblem::Fault::NegativeCount, RecordField::ExtensionRecordCount, countOffset, count});
    // Refuses an impossible count before any record is read: 100 records need at least 900 bytes.
    reader.requireRoomFor(static_cast<std::uint64_t>(count), kMinRecordBytes, RecordField::ExtensionRecords);
    std::vector<std::string> tags;
    for (std::int32_t record = 0; record < count; ++record)
        readRecord(reader, record + 1, tags, project, kinds);
    if (reader.remaining() != 0)
        ByteReader::fail({FormatProblem::Fault::BytesAfterLastRecord, RecordField::ExtensionRecords, reader.offset(),
                          static_cast<std::int64_t>(reader.remaining())});
}

} // namespace pandolin

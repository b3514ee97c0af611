#pragma once

#include "model/Project.h"
#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace pandolin {

// The project file's extension part: what the original program cannot
// store, after its last record (the file tree), where that program stops
// reading, so that it opens the file as it opens any other. The part is
//   the mark kExtensionPartMark (8 bytes),
//   the record count (a number),
//   the records, each: its kind's tag (a string), its version (a number,
//   from 1), the length of its fields (a number) and the fields, numbers
//   and strings as in the rest of the file.
// A project with nothing to store there writes no part: the file is the
// original's, byte for byte.
inline constexpr std::string_view kExtensionPartMark = "\x89PDLX\r\n\x1A";

// One kind of record of the part. A later version of a kind only adds fields
// after those of the versions before it, so that a reader of an earlier
// version reads the fields it knows and keeps the rest; a kind whose fields
// change otherwise is a new kind with a tag of its own.
struct ExtensionRecordKind {
    std::string_view tag;  // 1 to 32 lowercase letters, digits and underscores
    std::uint32_t version; // the newest version this program reads and writes
    // Whether the project holds anything for the record; a record that
    // would hold nothing is not written.
    bool (*holdsAnything)(const Project& project);
    void (*write)(ByteWriter& writer, const Project& project);
    // Reads the fields of every version up to version, which is at most the
    // kind's own, into the project.
    void (*read)(ByteReader& reader, std::uint32_t version, Project& project);
};

// Writes the part for the project's records of these kinds and the records
// it keeps (see KeptExtensionRecord), if there is any record.
void writeExtensionPart(ByteWriter& writer, const Project& project, std::span<const ExtensionRecordKind> kinds);

// Reads the part from where the reader stands, at the end of the original's
// last record, to the end of the file. Bytes there that are no part are
// refused (BytesAfterLastRecord), as the next save would drop them; a part is
// read as strictly as the rest, and a FormatError names what is wrong and at which byte. A
// record of a kind not among kinds, and the fields a later version of a
// kind added, are kept in the project.
void readExtensionPart(ByteReader& reader, Project& project, std::span<const ExtensionRecordKind> kinds);

} // namespace pandolin

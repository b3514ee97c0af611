#pragma once

#include <cstdint>
#include <string>

namespace pandolin {

// What a record of the project file's extension part held that this program
// does not read, kept to be written back as it came: a record of a kind it
// does not know, whole, or the fields that a later version of a kind it
// knows added after the ones it reads. The bytes are the record's own, in
// the file's encodings.
struct KeptExtensionRecord {
    std::string tag;
    std::uint32_t version = 0;
    std::string bytes;

    bool operator==(const KeptExtensionRecord&) const = default;
};

} // namespace pandolin

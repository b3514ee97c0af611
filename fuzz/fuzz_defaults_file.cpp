// Any bytes given as a defaults file are read whole or refused with a
// reason that points inside them; the two writers either refuse the bytes or
// keep the other part.

#include "storage/DefaultsFile.h"
#include "storage/FormatError.h"

#include <cstdint>
#include <cstdlib>

using namespace pandolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const DefaultsRecord record = readDefaultsRecord(bytes);
        AuthorInfo author;
        author.authorName = "fuzz";
        if (readDefaultsRecord(replaceAuthorPart(bytes, author, {})).layoutPart != record.layoutPart)
            std::abort();
        if (readDefaultsRecord(replaceLayoutPart(bytes, {})).author != record.author)
            std::abort();
    } catch (const FormatError& error) {
        if (error.offset() > bytes.size())
            std::abort();
    }
    return 0;
}

/*
 * Packs one tree item into a flat byte record and changes its level in place. writeRecord writes
 * exactly the bytes recordSize counts, so callers size the buffer with it first.
 */
#include "model/TreeRecord.h"

#include <cstring>

namespace pandolin::tree_record {

std::size_t recordSize(std::string_view text, std::string_view comment)
{
    // With one-byte prefixes, a 5-byte text and no comment take 1 + 5 + 4 + 1 + 0 = 11 bytes.
    return lengthPrefixSize(text.size()) + text.size() + kLevelBytes + lengthPrefixSize(comment.size()) +
           comment.size();
}

void writeRecord(char* out, std::string_view text, std::int32_t level, std::string_view comment)
{
    out = writeLengthPrefix(out, text.size());
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    out = writeLittleEndian(out + text.size(), static_cast<std::uint32_t>(level), kLevelBytes);
    out = writeLengthPrefix(out, comment.size());
    if (!comment.empty())
        std::memcpy(out, comment.data(), comment.size());
}

std::size_t rewriteLevel(char* record, std::int32_t level)
{
    const char* in = record;
    detail::readText(in);
    // The level's offset depends on the text's length, so the text is skipped first; the fixed
    // width leaves the comment where it is.
    writeLittleEndian(record + (in - record), static_cast<std::uint32_t>(level), kLevelBytes);
    in += kLevelBytes;
    detail::readText(in);
    return static_cast<std::size_t>(in - record);
}

} // namespace pandolin::tree_record

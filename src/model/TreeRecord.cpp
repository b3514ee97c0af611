#include "model/TreeRecord.h"

#include "model/LengthPrefix.h"

#include <cstring>

namespace pandolin::tree_record {
namespace {

std::uint32_t readLittleEndian(const char* in, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[i]);
    return value;
}

// The text that starts at in, and the end of it.
std::string_view readText(const char*& in)
{
    std::size_t length = static_cast<unsigned char>(*in++);
    if (length == kLongerLengthByte) {
        length = readLittleEndian(in, 2);
        in += 2;
        if (length == kLongestLengthMark) {
            length = readLittleEndian(in, 4);
            in += 4;
        }
    }
    const std::string_view text(in, length);
    in += length;
    return text;
}

} // namespace

std::size_t recordSize(std::string_view text, std::string_view comment)
{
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

Fields readRecord(const char* record)
{
    const char* in = record;
    const std::string_view text = readText(in);
    const auto level = static_cast<std::int32_t>(readLittleEndian(in, kLevelBytes));
    in += kLevelBytes;
    const std::string_view comment = readText(in);
    return {text, level, comment, static_cast<std::size_t>(in - record)};
}

void rewriteLevel(char* record, std::int32_t level)
{
    const char* in = record;
    readText(in);
    writeLittleEndian(record + (in - record), static_cast<std::uint32_t>(level), kLevelBytes);
}

} // namespace pandolin::tree_record

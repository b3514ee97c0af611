// Any bytes given to the JSON project reader give a project or a JsonError;
// a project read is written and read again to the same project file bytes.
// Read from a source in pieces of a few bytes, they give the same project or
// the same error.

#include "storage/JsonError.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectJson.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// ASCII only: every other byte is escaped on writing, and every other
// character is refused on reading, so both paths are exercised.
class AsciiCodec : public pandolin::ProjectTextCodec {
public:
    std::optional<std::u16string> decode(std::string_view bytes) const override
    {
        std::u16string text;
        for (const char byte : bytes) {
            if (static_cast<unsigned char>(byte) >= 0x80)
                return std::nullopt;
            text += static_cast<char16_t>(byte);
        }
        return text;
    }

    std::optional<std::string> encode(std::u16string_view text) const override
    {
        std::string bytes;
        for (const char16_t unit : text) {
            if (unit >= 0x80)
                return std::nullopt;
            bytes += static_cast<char>(unit);
        }
        return bytes;
    }
};

// The project file bytes of what json reads to, or where and what the
// error is.
template <typename Read> std::string outcomeOf(Read read)
{
    try {
        return pandolin::writeProjectFile(read());
    } catch (const pandolin::JsonError& error) {
        return "error " + std::to_string(error.line()) + ":" + std::to_string(error.column()) + " " +
               std::to_string(error.fault().detail.index());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AsciiCodec codec;
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    try {
        const auto project = pandolin::readProjectJson(json, codec);
        const auto again = pandolin::readProjectJson(pandolin::writeProjectJson(project, codec), codec);
        if (pandolin::writeProjectFile(again) != pandolin::writeProjectFile(project))
            std::abort();
    } catch (const pandolin::JsonError&) {
    }
    const std::size_t piece = size % 7 + 1;
    const auto whole = outcomeOf([&] { return pandolin::readProjectJson(json, codec); });
    const auto inPieces = outcomeOf([&] {
        std::size_t at = 0;
        const auto source = [&](char* into, std::size_t room) {
            const std::size_t count = std::min({piece, room, json.size() - at});
            json.copy(into, count, at);
            at += count;
            return count;
        };
        return pandolin::readProjectJson(source, 0, codec, pandolin::JsonLineEnds::AsGiven);
    });
    if (inPieces != whole)
        std::abort();
    return 0;
}

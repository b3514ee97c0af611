// Any bytes given to the JSON project reader give a project or a JsonError;
// a project read is written and read again to the same project file bytes.

#include "storage/JsonError.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AsciiCodec codec;
    try {
        const auto project = pandolin::readProjectJson({reinterpret_cast<const char*>(data), size}, codec);
        const auto again = pandolin::readProjectJson(pandolin::writeProjectJson(project, codec), codec);
        if (pandolin::writeProjectFile(again) != pandolin::writeProjectFile(project))
            std::abort();
    } catch (const pandolin::JsonError&) {
    }
    return 0;
}

#pragma once

#include "storage/ProjectTextCodec.h"

namespace pandolin::test {

// A stand-in for the Shift-JIS codec: bytes are Latin-1 characters, except
// 0x80 to 0x9F, which are no characters at all and so must be escaped.
class Latin1TestCodec : public ProjectTextCodec {
public:
    std::optional<std::u16string> decode(std::string_view bytes) const override
    {
        std::u16string text;
        for (const char byte : bytes) {
            const auto value = static_cast<unsigned char>(byte);
            if (value >= 0x80 && value <= 0x9F)
                return std::nullopt;
            text += static_cast<char16_t>(value);
        }
        return text;
    }

    std::optional<std::string> encode(std::u16string_view text) const override
    {
        std::string bytes;
        for (const char16_t unit : text) {
            if (unit > 0xFF || (unit >= 0x80 && unit <= 0x9F))
                return std::nullopt;
            bytes += static_cast<char>(unit);
        }
        return bytes;
    }
};

} // namespace pandolin::test

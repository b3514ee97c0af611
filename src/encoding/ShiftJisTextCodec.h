#pragma once

#include "storage/ProjectTextCodec.h"

namespace pandolin {

// The project text codec of the JSON form, over the Shift-JIS converter.
class ShiftJisTextCodec : public ProjectTextCodec {
public:
    std::optional<std::u16string> decode(std::string_view bytes) const override;
    std::optional<std::string> encode(std::u16string_view text) const override;
    bool decodeFaithfully(std::string_view bytes, std::u16string& text) const override;
    bool encodeUtf8(std::string_view utf8, std::string& bytes) const override;
};

} // namespace pandolin

#include "storage/ProjectTextCodec.h"

#include "storage/Utf16.h"

namespace pandolin {
namespace {

bool hasLoneSurrogate(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSurrogatePairAt(text, i))
            ++i;
        else if (isSurrogate(text[i]))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::u16string> ProjectTextCodec::decodeFaithfully(std::string_view bytes) const
{
    auto text = decode(bytes);
    if (!text || hasLoneSurrogate(*text))
        return std::nullopt;
    const auto encoded = encode(*text);
    if (!encoded || *encoded != bytes)
        return std::nullopt;
    return text;
}

} // namespace pandolin

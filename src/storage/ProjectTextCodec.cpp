/*
 * Builds the default round-trip check from the virtual decode and encode, while the default
 * encodeUtf8 declines every text.
 */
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

bool ProjectTextCodec::decodeFaithfully(std::string_view bytes, std::u16string& text) const
{
    auto decoded = decode(bytes);
    if (!decoded || hasLoneSurrogate(*decoded))
        return false;
    const auto encoded = encode(*decoded);
    // Two byte forms may decode to one character; the form encode does not give is refused,
    // leaving text unchanged.
    if (!encoded || *encoded != bytes)
        return false;
    text = std::move(*decoded);
    return true;
}

bool ProjectTextCodec::encodeUtf8(std::string_view, std::string&) const
{
    return false;
}

} // namespace pandolin

/*
 * Walks the address one character at a time, a surrogate pair counting as one, and stops at the
 * first that the rule refuses.
 */
#include "storage/DownloadAddressRule.h"

#include "storage/ControlCharacter.h"
#include "storage/Utf16.h"

namespace pandolin {

std::optional<char32_t> refusedInDownloadAddress(std::u16string_view text, const ProjectTextCodec& codec)
{
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = isSurrogatePairAt(text, i);
        const char32_t character = pair ? combineSurrogates(text[i], text[i + 1]) : text[i];
        const std::size_t length = pair ? 2 : 1;
        // A joined pair lies above U+FFFF, so isSurrogate holds only for a lone half.
        if (isControlCharacter(character) || isSurrogate(character) || !codec.encode(text.substr(i, length)))
            return character;
        i += length;
    }
    return std::nullopt;
}

} // namespace pandolin

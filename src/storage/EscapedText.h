#pragma once

#include "storage/ProjectTextCodec.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace pandolin {

// Shift-JIS bytes as UTF-16 that gives back exactly the same bytes. Each
// stretch of bytes that decodes to characters encoding back to the same
// bytes becomes those characters. Every other byte (one that is no
// character, a lead byte without its trail, or half of a duplicate code that
// the encoder would write differently, such as 0xED40 for 0xFA5C) becomes
// the lone surrogate U+DC00 + byte, 0x80 to 0xFF. Decoding text never yields
// lone surrogates itself, so the escapes cannot be mistaken.
std::u16string escapeText(const ProjectTextCodec& codec, std::string_view bytes);

// What escapeText made, back to bytes: lone surrogates U+DC80 to U+DCFF
// become their byte again, everything else is encoded.
class UnencodableText : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UnencodableText, saying which character, for any other lone
// surrogate or a character that the encoding cannot hold.
std::string unescapeText(const ProjectTextCodec& codec, std::u16string_view text);

} // namespace pandolin

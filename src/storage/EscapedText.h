#pragma once

#include "storage/ProjectTextCodec.h"
#include "storage/UnencodableCharacter.h"

#include <exception>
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
// The same into text, whose room is kept for the next one.
void escapeText(const ProjectTextCodec& codec, std::string_view bytes, std::u16string& text);

// What escapeText made, back to bytes: lone surrogates U+DC80 to U+DCFF
// become their byte again, everything else is encoded.
class UnencodableText : public std::exception {
public:
    explicit UnencodableText(const UnencodableCharacter& character) : m_character(character) {}

    const UnencodableCharacter& character() const { return m_character; }

    const char* what() const noexcept override { return "pandolin::UnencodableText"; }

private:
    UnencodableCharacter m_character;
};

// Throws UnencodableText, naming the character, for any other lone
// surrogate or a character that the encoding cannot hold.
std::string unescapeText(const ProjectTextCodec& codec, std::u16string_view text);

} // namespace pandolin

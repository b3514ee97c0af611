#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The conversion between a project's Shift-JIS bytes and UTF-16 that the
// JSON form of a project needs. The core cannot convert code page 932
// itself; the platform layer implements this with its converter. Printable
// ASCII (0x20 to 0x7E) must be itself both ways, as in code page 932: the
// JSON form takes such text as it is.
class ProjectTextCodec {
public:
    virtual ~ProjectTextCodec() = default;

    // The characters of bytes, or nothing when some byte is no part of a
    // character.
    virtual std::optional<std::u16string> decode(std::string_view bytes) const = 0;

    // The bytes of text, or nothing when the encoding cannot hold one of its
    // characters.
    virtual std::optional<std::string> encode(std::u16string_view text) const = 0;

    // Whether bytes are characters that hold no lone surrogate and encode
    // back to exactly these bytes, and if so those characters, in text
    // (whose room is kept, for a caller that decodes many texts). This one
    // decodes and encodes again; a codec that knows its characters one by
    // one may judge in one pass, giving the same answer.
    virtual bool decodeFaithfully(std::string_view bytes, std::u16string& text) const;

    // The bytes of UTF-8 text, in bytes, when the codec can take it straight:
    // a faster way to what decoding the UTF-8 and encode() give, for a text
    // that is well-formed and whose every character the encoding holds.
    // False for any other text, and whenever the codec has no such way (as
    // this one): the caller then takes the general way, which also names
    // what is wrong.
    virtual bool encodeUtf8(std::string_view utf8, std::string& bytes) const;
};

} // namespace pandolin

#pragma once

namespace pandolin {

// Why a text cannot become the project's bytes, in parts.
struct UnencodableCharacter {
    enum class Kind {
        Character,     // codePoint: a character the encoding cannot hold
        Together,      // characters the encoding holds one by one but not in this order
        LoneSurrogate, // codePoint: a lone surrogate that is no escaped byte
    };

    Kind kind = Kind::Together;
    char32_t codePoint = 0;

    bool operator==(const UnencodableCharacter&) const = default;
};

} // namespace pandolin

#pragma once

namespace pandolin {

// The control characters (Unicode's category Cc): U+0000 to U+001F and
// U+007F to U+009F.
inline bool isControlCharacter(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

} // namespace pandolin

#pragma once

#include <algorithm>
#include <string_view>

namespace pandolin {

// Printable ASCII (0x20 to 0x7E) is the same bytes in code page 932, in
// UTF-8 and in a JSON string's text, and holds no line break: text of it
// needs no converter.
inline bool isPrintableAscii(char32_t character)
{
    return character >= 0x20 && character <= 0x7E;
}

inline bool isPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) {
        return isPrintableAscii(static_cast<char32_t>(static_cast<unsigned char>(byte)));
    });
}

} // namespace pandolin

#pragma once

#include <cstddef>
#include <string_view>

namespace pandolin {

// UTF-16 surrogates, shared by the JSON reader and writer and the escape of
// bytes that are no characters.

inline bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

inline bool isSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

inline bool isSurrogatePairAt(std::u16string_view text, std::size_t i)
{
    return isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]);
}

inline char32_t combineSurrogates(char16_t high, char16_t low)
{
    return 0x10000 + ((static_cast<char32_t>(high - 0xD800) << 10) | static_cast<char32_t>(low - 0xDC00));
}

} // namespace pandolin

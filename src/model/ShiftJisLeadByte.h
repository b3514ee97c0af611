#pragma once

namespace pandolin {

// Whether a byte starts a two-byte character of code page 932.
inline constexpr bool isShiftJisLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace pandolin

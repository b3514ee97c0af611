#pragma once

#include <array>

namespace pandolin::shiftjis {

// The code points that other tools give for characters of code page 932.
// Mappings of JIS X 0208 other than the code page's (glibc's iconv for
// SHIFT_JIS, EUC-JP and ISO-2022-JP, Python's shift_jis and euc_jp codecs,
// nkf, the input methods of Linux and macOS) read these bytes as other code
// points than the code page does, and the code page's converter cannot
// write those. Each is taken one way, as the code page's character: a text
// that such a tool decoded or typed comes back as the same bytes, and what
// is shown and written in Unicode is the code page's character.
//
// Measured: every double-byte character of rows 1 to 84 decoded by each of
// those tools, kept where the result is one the converter cannot write
// (tests/encoding/JisVariantsTest checks the list against the tools both
// ways). U+00A5 and U+203E are nkf's reading of 81 8F and 81 50 and stay
// the full-width yen sign and macron: glibc and the JIS X 0201 reading of
// SHIFT_JIS take them for the single bytes 5C and 7E, which every Unicode
// reader (and so the UTF-8 and Markdown ReadMe) shows as a backslash and a
// tilde.
struct JisVariant {
    char16_t variant;           // what the other tools give
    char16_t codePageCharacter; // what the code page's converter reads from the same bytes
};

inline constexpr std::array<JisVariant, 10> kJisVariants = {{
    {0x00A2, 0xFFE0}, // CENT SIGN, 81 91
    {0x00A3, 0xFFE1}, // POUND SIGN, 81 92
    {0x00A5, 0xFFE5}, // YEN SIGN, 81 8F (nkf)
    {0x00A6, 0xFFE4}, // BROKEN BAR, FA 55 (nkf)
    {0x00AC, 0xFFE2}, // NOT SIGN, 81 CA
    {0x2014, 0x2015}, // EM DASH, 81 5C (nkf, JIS X 0213 decoders)
    {0x2016, 0x2225}, // DOUBLE VERTICAL LINE, 81 61
    {0x203E, 0xFFE3}, // OVERLINE, 81 50 (nkf)
    {0x2212, 0xFF0D}, // MINUS SIGN, 81 7C
    {0x301C, 0xFF5E}, // WAVE DASH, 81 60
}};

} // namespace pandolin::shiftjis

/*
 * Copies text byte by byte, replacing control characters and leaving other bytes, including the
 * rest of UTF-8, unchanged.
 */
#include "cli/PrintableText.h"

#include <cstdio>

namespace pandolin::cli {
namespace {

void appendEscaped(std::string& out, unsigned char byte)
{
    // Room for the backslash, the x, two hex digits and the terminating zero.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
}

} // namespace

std::string escapeControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F) {
            appendEscaped(out, byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // U+0085 is C2 85 in UTF-8 and becomes \xc2\x85; both bytes are used up.
            appendEscaped(out, byte);
            appendEscaped(out, next);
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

} // namespace pandolin::cli

/*
 * Turns bytes into UTF-16 and back without loss. Escaping tries one decode of the whole text and
 * goes character by character only when that is not faithful. Unescaping cuts the text at the
 * escapes, encodes the runs between them and puts the escaped bytes back in their places; when a
 * run does not encode, it is searched again for the character to name in the exception.
 */
#include "storage/EscapedText.h"

#include "storage/Utf16.h"

namespace pandolin {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

// A character is one byte or two; a byte that neither way gives a faithful
// character is escaped, and the next byte starts afresh.
std::u16string escapeEachCharacter(const ProjectTextCodec& codec, std::string_view bytes)
{
    std::u16string result;
    std::u16string character;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t taken = 0;
        // One byte is tried before two. At the last byte the two-byte try is left out, so a lead
        // byte standing there ends up escaped.
        for (const std::size_t length : {1, 2}) {
            if (i + length > bytes.size())
                break;
            if (codec.decodeFaithfully(bytes.substr(i, length), character) && !character.empty()) {
                result += character;
                taken = length;
                break;
            }
        }
        if (taken == 0) {
            // Without the cast to unsigned char a byte from 0x80 up could count as negative; with
            // it 0x81 gives 0xDC00 + 0x81 = 0xDC81.
            result += static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i]));
            taken = 1;
        }
        i += taken;
    }
    return result;
}

char32_t codePointAt(std::u16string_view text, std::size_t i)
{
    return isSurrogatePairAt(text, i) ? combineSurrogates(text[i], text[i + 1]) : text[i];
}

// Runs only when a run of characters did not encode, to name the culprit.
[[noreturn]] void failOnUnencodable(const ProjectTextCodec& codec, std::u16string_view run)
{
    for (std::size_t i = 0; i < run.size();) {
        const std::size_t length = isSurrogatePairAt(run, i) ? 2 : 1;
        if (!codec.encode(run.substr(i, length)))
            throw UnencodableText({UnencodableCharacter::Kind::Character, codePointAt(run, i)});
        i += length;
    }
    // Each character encodes alone, so only their combination fails and there is no single one to
    // name.
    throw UnencodableText({UnencodableCharacter::Kind::Together});
}

void appendEncoded(const ProjectTextCodec& codec, std::u16string_view run, std::string& bytes)
{
    if (run.empty())
        return;
    const auto encoded = codec.encode(run);
    if (!encoded)
        failOnUnencodable(codec, run);
    if (bytes.empty())
        bytes = std::move(*encoded);
    else
        bytes += *encoded;
}

} // namespace

void escapeText(const ProjectTextCodec& codec, std::string_view bytes, std::u16string& text)
{
    if (!codec.decodeFaithfully(bytes, text))
        text = escapeEachCharacter(codec, bytes);
}

std::u16string escapeText(const ProjectTextCodec& codec, std::string_view bytes)
{
    std::u16string text;
    escapeText(codec, bytes, text);
    return text;
}

std::string unescapeText(const ProjectTextCodec& codec, std::u16string_view text)
{
    std::string bytes;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Pairs are passed over first, as their second half can look like an escape: U+1F480 is
        // 0xD83D 0xDC80.
        if (isSurrogatePairAt(text, i)) {
            ++i;
            continue;
        }
        if (!isSurrogate(text[i]))
            continue;
        if (text[i] < kFirstEscape || text[i] > kLastEscape)
            throw UnencodableText({UnencodableCharacter::Kind::LoneSurrogate, text[i]});
        // The run before the escape goes out first, which keeps the bytes in order; it is empty
        // between two neighbouring escapes.
        appendEncoded(codec, text.substr(runStart, i - runStart), bytes);
        bytes += static_cast<char>(text[i] - kEscapeBase);
        runStart = i + 1;
    }
    appendEncoded(codec, text.substr(runStart), bytes);
    return bytes;
}

} // namespace pandolin

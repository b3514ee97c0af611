/*
 * Builds JSON text in one string, with the layout rules gathered in beforeValue. Each key, value
 * and opening bracket passes through it first, so commas, line breaks and indents follow from the
 * stack of open containers and the flag that key() sets. With a sink, newLine hands over the text
 * once a piece's worth is held; takeText returns the rest, which the caller must still pass on.
 */
#include "storage/JsonWriter.h"

#include "storage/ControlCharacter.h"
#include "storage/Utf16.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace pandolin {
namespace {

// Large enough that the sink is called rarely, small enough to stay in the
// processor's caches.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

bool isPlainAscii(char16_t unit)
{
    return unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\';
}

// The most bytes one UTF-16 unit becomes: a control character's \u00XX.
constexpr std::size_t kMostBytesPerUnit = 6;

// Returns the new end of the text; the caller must have room for up to four bytes. For example,
// 0x3042 becomes 0xE3 0x81 0x82.
char* writeUtf8(char32_t c, char* out)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

char* writeBackslashAnd(char letter, char* out)
{
    *out++ = '\\';
    *out++ = letter;
    return out;
}

// A character as it stands in a JSON string, at most kMostBytesPerUnit
// bytes per unit it takes in UTF-16.
char* writeEscaped(char32_t character, char* out)
{
    switch (character) {
    case '"':
        return writeBackslashAnd('"', out);
    case '\\':
        return writeBackslashAnd('\\', out);
    case '\b':
        return writeBackslashAnd('b', out);
    case '\f':
        return writeBackslashAnd('f', out);
    case '\n':
        return writeBackslashAnd('n', out);
    case '\r':
        return writeBackslashAnd('r', out);
    case '\t':
        return writeBackslashAnd('t', out);
    default:
        break;
    }
    if (!isControlCharacter(character) && !isSurrogate(character))
        return writeUtf8(character, out);
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out = writeBackslashAnd('u', out);
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = kHexDigits[(character >> shift) & 0xF];
    return out;
}

} // namespace

void JsonWriter::reserve(std::size_t count)
{
    // A piece just short of full still takes a whole further line before newLine hands it over, so
    // the room goes beyond one piece.
    m_text.reserve(m_sink ? std::min(count, 2 * kPieceSize) : count);
}

void JsonWriter::newLine()
{
    // Text reaches the sink only here, so a long string or a OneLine container is held whole,
    // however far it runs past a piece. The line feed is added after the hand-over and so opens
    // the next piece.
    if (m_sink && m_text.size() >= kPieceSize) {
        m_sink(m_text);
        m_text.clear();
    }
    m_text += '\n';
    m_text.append(2 * m_open.size(), ' ');
}

void JsonWriter::beforeValue()
{
    // key() has already placed the comma and the line start for this pair, so its value follows
    // directly.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_open.empty())
        return;
    Container& container = m_open.back();
    if (!container.empty)
        m_text += ',';
    if (container.layout == Layout::Lines)
        newLine();
    else if (!container.empty)
        m_text += ' ';
    container.empty = false;
}

void JsonWriter::open(char bracket, Layout layout)
{
    beforeValue();
    m_text += bracket;
    m_open.push_back({layout});
}

void JsonWriter::close(char bracket)
{
    // A container must be open. It is popped before newLine, so the bracket is indented one level
    // less than the elements; an empty container closes on the same line, as in [].
    const Container container = m_open.back();
    m_open.pop_back();
    if (!container.empty && container.layout == Layout::Lines)
        newLine();
    m_text += bracket;
}

// The name goes in unescaped, so it must hold no quote or backslash.
void JsonWriter::key(std::string_view name)
{
    beforeValue();
    m_text += '"';
    m_text += name;
    m_text += "\": ";
    m_afterKey = true;
}

void JsonWriter::number(std::int64_t value)
{
    beforeValue();
    // digits10 is 18, but the lowest value has 19 digits and a sign: 20 characters, just what the
    // array holds.
    char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
    m_text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

void JsonWriter::literal(std::string_view literal)
{
    beforeValue();
    m_text += literal;
}

void JsonWriter::string(std::u16string_view text)
{
    beforeValue();
    const std::size_t start = m_text.size();
    // Room for the worst case and two quotes lets the loop write through a pointer without checks.
    // The pointer is taken after this, since growing may move the text.
    m_text.resize(start + kMostBytesPerUnit * text.size() + 2);
    char* const begin = m_text.data();
    char* out = begin + start;
    *out++ = '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isPlainAscii(unit)) {
            *out++ = static_cast<char>(unit);
        } else if (isSurrogatePairAt(text, i)) {
            out = writeUtf8(combineSurrogates(unit, text[i + 1]), out);
            ++i;
        } else {
            out = writeEscaped(unit, out);
        }
    }
    *out++ = '"';
    m_text.resize(static_cast<std::size_t>(out - begin));
}

void JsonWriter::asciiString(std::string_view text)
{
    beforeValue();
    const std::size_t start = m_text.size();
    // At most one backslash goes before each character, hence twice the length and the two quotes.
    m_text.resize(start + 2 * text.size() + 2);
    char* const begin = m_text.data();
    char* out = begin + start;
    *out++ = '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            *out++ = '\\';
        *out++ = c;
    }
    *out++ = '"';
    m_text.resize(static_cast<std::size_t>(out - begin));
}

std::string JsonWriter::takeText()
{
    m_text += '\n';
    return std::move(m_text);
}

} // namespace pandolin

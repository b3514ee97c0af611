#include "storage/JsonReader.h"

#include "storage/PrintableAscii.h"
#include "storage/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pandolin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Small enough that ten times the bound plus 9 still fits in 64 unsigned bits, and that the bound
// and its negative both fit in std::int64_t.
constexpr std::uint64_t kMagnitudeLimit = 1'000'000'000'000'000'000ULL;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The index of the first quote, backslash or control character from on, or
// size: eight bytes at a time. In each byte of a word, the high bit of
// (x - 0x01) & ~x is set when x is 0, and that of (x - 0x20) & ~x when x is
// below 0x20; a borrow runs only from such a byte to the bytes above it, so
// the lowest bit set (the first byte, in little-endian order) is a true one.
std::size_t firstQuoteBackslashOrControl(const unsigned char* bytes, std::size_t from, std::size_t size)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    if constexpr (std::endian::native == std::endian::little) {
        for (; from + sizeof(std::uint64_t) <= size; from += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + from, sizeof word);
            const std::uint64_t quotes = word ^ (kOnes * '"');
            const std::uint64_t backslashes = word ^ (kOnes * '\\');
            const std::uint64_t found = (((quotes - kOnes) & ~quotes) | ((backslashes - kOnes) & ~backslashes) |
                                         ((word - kOnes * 0x20) & ~word)) &
                                        kHighBits;
            if (found != 0)
                return from + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    while (from < size && bytes[from] >= 0x20 && bytes[from] != '"' && bytes[from] != '\\')
        ++from;
    return from;
}

// A byte of a string that stands for itself: ASCII, no quote, no backslash,
// no control character.
bool isPlainStringByte(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

// Characters beyond U+FFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper
// bits give 0xD83D and whose low ten bits give 0xDE00.
void appendUtf16(std::u16string& text, char32_t character)
{
    if (character < 0x10000) {
        text += static_cast<char16_t>(character);
    } else {
        character -= 0x10000;
        text += static_cast<char16_t>(0xD800 + (character >> 10));
        text += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
}

std::size_t lineFeedsIn(std::string_view text)
{
    std::size_t count = 0;
    for (const char* at = text.data(); const void* found = std::memchr(at, '\n', text.data() + text.size() - at);) {
        ++count;
        at = static_cast<const char*>(found) + 1;
    }
    return count;
}

JsonFault wrongValue(JsonValueKind expected, JsonValueKind found)
{
    return {JsonFault::WrongValue{expected, found}};
}

JsonFault missingCharacter(char expectedMark, JsonValueKind found)
{
    return {JsonFault::MissingCharacter{expectedMark, found}};
}

} // namespace

// The start is kept apart from the position so that fail() does not count the mark as a column. A
// text shorter than the mark simply compares unequal.
JsonReader::JsonReader(std::string_view text) : m_text(text)
{
    if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_start = m_position = kByteOrderMark.size();
}

JsonReader::JsonReader(Source source) : m_source(std::move(source))
{
    has(kByteOrderMark.size() - 1);
    if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_start = m_position = kByteOrderMark.size();
}

bool JsonReader::readMore()
{
    if (!m_source)
        return false;
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const std::size_t filled = m_text.size();
    if (m_read.size() < filled + kPiece)
        m_read.resize(std::max(2 * m_read.size(), filled + kPiece));
    const std::size_t got = m_source(m_read.data() + filled, m_read.size() - filled);
    m_text = std::string_view(m_read.data(), filled + got);
    if (got == 0)
        m_source = nullptr;
    return got > 0;
}

bool JsonReader::hasAfterReading(std::size_t i)
{
    while (i >= m_text.size()) {
        if (!readMore())
            return false;
    }
    return true;
}

void JsonReader::forget()
{
    const std::size_t from = m_start > m_forgotten ? m_start - m_forgotten : 0;
    const std::string_view gone = m_text.substr(from, m_position - from);
    const std::size_t lastLineFeed = gone.rfind('\n');
    const std::string_view lastLine = lastLineFeed == std::string_view::npos ? gone : gone.substr(lastLineFeed + 1);
    const auto columns = static_cast<std::size_t>(std::count_if(lastLine.begin(), lastLine.end(), [](char c) {
        return !isUtf8ContinuationByte(static_cast<unsigned char>(c));
    }));
    if (lastLineFeed != std::string_view::npos) {
        m_forgottenLines += lineFeedsIn(gone);
        m_forgottenColumns = columns;
    } else {
        m_forgottenColumns += columns;
    }
    const std::size_t kept = m_text.size() - m_position;
    std::memmove(m_read.data(), m_read.data() + m_position, kept);
    m_text = std::string_view(m_read.data(), kept);
    m_forgotten += m_position;
    m_position = 0;
}

void JsonReader::fail(const JsonFault& fault, std::size_t offset) const
{
    std::size_t line = 1 + m_forgottenLines;
    std::size_t column = 1 + m_forgottenColumns;
    const std::size_t start = std::max(m_start, m_forgotten) - m_forgotten;
    const std::size_t end = offset > m_forgotten ? offset - m_forgotten : 0;
    for (std::size_t i = start; i < end && i < m_text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(m_text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if (!isUtf8ContinuationByte(byte)) {
            ++column;
        }
    }
    throw JsonError(line, column, fault);
}

// Steps over the white space in what is read, and reads more only at its end.
void JsonReader::skipWhiteSpaceRun()
{
    do {
        const char* const begin = m_text.data();
        const char* const end = begin + m_text.size();
        const char* at = begin + m_position;
        while (at != end && isJsonWhiteSpace(*at))
            ++at;
        m_position = static_cast<std::size_t>(at - begin);
        if (at != end)
            return;
    } while (has(m_position));
}

std::size_t JsonReader::offset()
{
    skipWhiteSpace();
    return m_forgotten + m_position;
}

JsonReader::Kind JsonReader::peek()
{
    skipWhiteSpace();
    if (!has(m_position))
        return Kind::End;
    const char c = m_text[m_position];
    switch (c) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
    case 'n':
        return Kind::Literal;
    default:
        return c == '-' || isDigit(c) ? Kind::Number : Kind::Other;
    }
}

void JsonReader::expect(Kind kind)
{
    const Kind found = peek();
    if (found != kind)
        failHere(wrongValue(kind, found));
}

void JsonReader::expectCharacter(char character, char expectedMark)
{
    skipWhiteSpace();
    if (!has(m_position))
        failHere(missingCharacter(expectedMark, Kind::End));
    if (m_text[m_position] != character)
        failHere(missingCharacter(expectedMark, Kind::Other));
    ++m_position;
}

void JsonReader::beginObject()
{
    expect(Kind::Object);
    ++m_position;
    m_firstInContainer.push_back(true);
}

bool JsonReader::nextKey(std::u16string& key)
{
    skipWhiteSpace();
    if (has(m_position) && m_text[m_position] == '}') {
        ++m_position;
        m_firstInContainer.pop_back();
        return false;
    }
    if (!m_firstInContainer.back())
        expectCharacter(',', '}');
    m_firstInContainer.back() = false;
    if (peek() != Kind::String)
        failHere({JsonFault::KeyNotQuoted{}});
    m_keyOffset = m_forgotten + m_position;
    if (const auto plain = readPlainString())
        key.assign(plain->begin(), plain->end());
    else
        key = readString();
    expectCharacter(':', ':');
    return true;
}

void JsonReader::beginArray()
{
    expect(Kind::Array);
    ++m_position;
    m_firstInContainer.push_back(true);
}

bool JsonReader::nextElement()
{
    skipWhiteSpace();
    if (has(m_position) && m_text[m_position] == ']') {
        ++m_position;
        m_firstInContainer.pop_back();
        return false;
    }
    if (!m_firstInContainer.back())
        expectCharacter(',', ']');
    m_firstInContainer.back() = false;
    return true;
}

unsigned JsonReader::readHexDigits()
{
    unsigned value = 0;
    for (int i = 0; i < 4; ++i, ++m_position) {
        if (!has(m_position))
            fail({JsonFault::EndInsideEscape{}}, m_forgotten + m_position);
        const char c = m_text[m_position];
        unsigned digit = 0;
        if (isDigit(c))
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            fail({JsonFault::BadHexEscape{}}, m_forgotten + m_position);
        value = value * 16 + digit;
    }
    return value;
}

// Returns one UTF-16 code unit: a \u escape stands for a unit, and a pair of
// them for a character beyond U+FFFF.
char32_t JsonReader::readEscape()
{
    const std::size_t start = m_forgotten + m_position++;
    if (!has(m_position))
        fail({JsonFault::EndInsideEscape{}}, start);
    const char c = m_text[m_position++];
    switch (c) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case '/':
        return '/';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'u':
        return readHexDigits();
    default:
        break;
    }
    const auto shown = static_cast<unsigned char>(c) < 0x80 && c >= 0x20 ? std::string(1, c) : std::string("?");
    fail({JsonFault::BadEscape{shown}}, start);
}

char32_t JsonReader::readUtf8Character()
{
    const std::size_t start = m_forgotten + m_position;
    const auto lead = static_cast<unsigned char>(m_text[m_position++]);
    std::size_t length = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07, smallest = 0x10000;
    } else {
        fail({JsonFault::InvalidUtf8{}}, start);
    }
    for (std::size_t i = 1; i < length; ++i, ++m_position) {
        if (!has(m_position) || !isUtf8ContinuationByte(static_cast<unsigned char>(m_text[m_position])))
            fail({JsonFault::InvalidUtf8{}}, start);
        character = (character << 6) | (static_cast<unsigned char>(m_text[m_position]) & 0x3F);
    }
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        fail({JsonFault::InvalidUtf8{}}, start);
    return character;
}

// Copies the ASCII that needs no decoding from the current position on in
// one step, up to a quote, a backslash, a control character, a longer UTF-8
// sequence or the end of what is read so far.
void JsonReader::appendAsciiRun(std::u16string& text)
{
    const char* const begin = m_text.data() + m_position;
    const char* const end = m_text.data() + m_text.size();
    const char* at = begin;
    while (at != end && isPlainStringByte(static_cast<unsigned char>(*at)))
        ++at;
    text.append(begin, at);
    m_position += static_cast<std::size_t>(at - begin);
}

// Decodes the well-formed two- and three-byte sequences (as nearly all of a
// Japanese text is) from the current position on, as far as what is read so
// far goes; whether there was one. Anything else is left to
// readUtf8Character, which judges it and names the fault.
bool JsonReader::appendUtf8Run(std::u16string& text)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(m_text.data());
    const std::size_t from = m_position;
    while (m_position < m_text.size() && bytes[m_position] >= 0x80) {
        const Utf8Unit character = firstPlaneUtf8At(bytes, m_text.size(), m_position);
        if (character.length == 0)
            break;
        text += character.unit;
        m_position += character.length;
    }
    return m_position != from;
}

std::u16string JsonReader::readString()
{
    std::u16string text;
    readString(text);
    return text;
}

void JsonReader::readString(std::u16string& text)
{
    expect(Kind::String);
    const std::size_t start = m_forgotten + m_position++;
    text.clear();
    for (;;) {
        if (!has(m_position))
            fail({JsonFault::EndInsideString{}}, start);
        const auto byte = static_cast<unsigned char>(m_text[m_position]);
        if (byte == '"') {
            ++m_position;
            return;
        }
        if (byte == '\\') {
            text += static_cast<char16_t>(readEscape());
        } else if (byte < 0x20) {
            fail({JsonFault::ControlCharacter{}}, m_forgotten + m_position);
        } else if (byte < 0x80) {
            appendAsciiRun(text);
        } else if (!appendUtf8Run(text)) {
            appendUtf16(text, readUtf8Character());
        }
    }
}

// The string at the current position as a view, when takenUpTo(bytes, from,
// size) finds its closing quote: it gives the index of the first byte from
// on that it does not take.
template <typename TakenUpTo> std::optional<std::string_view> JsonReader::readStringOfBytes(TakenUpTo takenUpTo)
{
    skipWhiteSpace();
    if (!has(m_position) || m_text[m_position] != '"')
        return std::nullopt;
    std::size_t end = m_position + 1;
    do {
        end = takenUpTo(reinterpret_cast<const unsigned char*>(m_text.data()), end, m_text.size());
        if (end < m_text.size()) {
            if (m_text[end] != '"')
                return std::nullopt;
            const std::string_view string = m_text.substr(m_position + 1, end - m_position - 1);
            m_position = end + 1;
            return string;
        }
    } while (has(end));
    return std::nullopt;
}

std::optional<std::string_view> JsonReader::readPlainString()
{
    return readStringOfBytes([](const unsigned char* bytes, std::size_t from, std::size_t size) {
        while (from < size && isPrintableAscii(bytes[from]) && bytes[from] != '"' && bytes[from] != '\\')
            ++from;
        return from;
    });
}

std::optional<std::string_view> JsonReader::readUnescapedString()
{
    return readStringOfBytes(firstQuoteBackslashOrControl);
}

JsonReader::WholeNumber JsonReader::readWholeNumber()
{
    expect(Kind::Number);
    const std::size_t start = m_position;
    const std::size_t startOffset = m_forgotten + start;
    const bool negative = m_text[m_position] == '-';
    if (negative)
        ++m_position;
    if (!has(m_position) || !isDigit(m_text[m_position]))
        fail({JsonFault::DigitAfterMinus{}}, m_forgotten + m_position);
    if (m_text[m_position] == '0' && has(m_position + 1) && isDigit(m_text[m_position + 1]))
        fail({JsonFault::LeadingZero{}}, startOffset);
    std::uint64_t magnitude = 0;
    for (; has(m_position) && isDigit(m_text[m_position]); ++m_position)
        magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(m_text[m_position] - '0'), kMagnitudeLimit);
    const char next = has(m_position) ? m_text[m_position] : '\0';
    if (next == '.' || next == 'e' || next == 'E')
        fail({JsonFault::NotWholeNumber{}}, startOffset);
    const auto value = static_cast<std::int64_t>(magnitude);
    return {negative ? -value : value, m_text.substr(start, m_position - start)};
}

bool JsonReader::skipLiteral(std::string_view literal)
{
    skipWhiteSpace();
    if (!literal.empty())
        has(m_position + literal.size() - 1);
    if (m_text.substr(m_position, literal.size()) != literal)
        return false;
    m_position += literal.size();
    return true;
}

void JsonReader::expectEnd()
{
    if (peek() != Kind::End)
        failHere({JsonFault::TextAfterEnd{}});
}

} // namespace pandolin

#include "storage/JsonWriter.h"

#include "storage/Utf16.h"

#include <algorithm>
#include <cstdio>

namespace pandolin {
namespace {

// Large enough that the sink is called rarely, small enough to stay in the
// processor's caches.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

bool isControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool isPlainAscii(char16_t unit)
{
    return unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\';
}

void appendUtf8(std::string& text, char32_t c)
{
    char bytes[4];
    std::size_t count = 0;
    if (c < 0x80) {
        bytes[count++] = static_cast<char>(c);
    } else if (c < 0x800) {
        bytes[count++] = static_cast<char>(0xC0 | (c >> 6));
        bytes[count++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes[count++] = static_cast<char>(0xE0 | (c >> 12));
        bytes[count++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[count++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes[count++] = static_cast<char>(0xF0 | (c >> 18));
        bytes[count++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes[count++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[count++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    text.append(bytes, count);
}

} // namespace

void JsonWriter::reserve(std::size_t count)
{
    m_text.reserve(m_sink ? std::min(count, 2 * kPieceSize) : count);
}

void JsonWriter::newLine()
{
    if (m_sink && m_text.size() >= kPieceSize) {
        m_sink(m_text);
        m_text.clear();
    }
    m_text += '\n';
    m_text.append(2 * m_open.size(), ' ');
}

void JsonWriter::beforeValue()
{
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
    const Container container = m_open.back();
    m_open.pop_back();
    if (!container.empty && container.layout == Layout::Lines)
        newLine();
    m_text += bracket;
}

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
    m_text += std::to_string(value);
}

void JsonWriter::literal(std::string_view literal)
{
    beforeValue();
    m_text += literal;
}

void JsonWriter::appendEscaped(char32_t character)
{
    switch (character) {
    case '"':
        m_text += "\\\"";
        return;
    case '\\':
        m_text += "\\\\";
        return;
    case '\b':
        m_text += "\\b";
        return;
    case '\f':
        m_text += "\\f";
        return;
    case '\n':
        m_text += "\\n";
        return;
    case '\r':
        m_text += "\\r";
        return;
    case '\t':
        m_text += "\\t";
        return;
    default:
        break;
    }
    if (isControl(character) || isSurrogate(character)) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(character));
        m_text += escape;
    } else {
        appendUtf8(m_text, character);
    }
}

// Copies the printable ASCII at the start of text, which needs no escape,
// in one step; returns how many units it copied.
std::size_t JsonWriter::appendPlainRun(std::u16string_view text)
{
    std::size_t run = 0;
    while (run < text.size() && isPlainAscii(text[run]))
        ++run;
    const std::size_t start = m_text.size();
    m_text.resize(start + run);
    for (std::size_t k = 0; k < run; ++k)
        m_text[start + k] = static_cast<char>(text[k]);
    return run;
}

void JsonWriter::string(std::u16string_view text)
{
    beforeValue();
    m_text += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        i += appendPlainRun(text.substr(i));
        if (i == text.size())
            break;
        char32_t character = text[i];
        if (isSurrogatePairAt(text, i)) {
            character = combineSurrogates(text[i], text[i + 1]);
            ++i;
        }
        appendEscaped(character);
    }
    m_text += '"';
}

void JsonWriter::asciiString(std::string_view text)
{
    beforeValue();
    m_text += '"';
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t special = text.find_first_of("\"\\", start);
        m_text.append(text.substr(start, special - start));
        if (special == std::string_view::npos)
            break;
        appendEscaped(static_cast<unsigned char>(text[special]));
        start = special + 1;
    }
    m_text += '"';
}

std::string JsonWriter::takeText()
{
    m_text += '\n';
    return std::move(m_text);
}

} // namespace pandolin

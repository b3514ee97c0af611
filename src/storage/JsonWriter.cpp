#include "storage/JsonWriter.h"

#include "storage/Utf16.h"

#include <cstdio>

namespace pandolin {
namespace {

bool isControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

void appendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void JsonWriter::newLine()
{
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

void JsonWriter::string(std::u16string_view text)
{
    beforeValue();
    m_text += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (isSurrogatePairAt(text, i)) {
            character = combineSurrogates(text[i], text[i + 1]);
            ++i;
        }
        appendEscaped(character);
    }
    m_text += '"';
}

std::string JsonWriter::takeText()
{
    m_text += '\n';
    return std::move(m_text);
}

} // namespace pandolin

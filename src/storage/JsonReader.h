#pragma once

#include "storage/JsonError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// Reads JSON text token by token, in the order the caller expects the values,
// so the caller's code is the schema: nothing is read that it does not ask
// for, and nesting goes no deeper than it asks. Every failure throws
// JsonError with the line and column of the offending token.
class JsonReader {
public:
    using Kind = JsonValueKind;

    explicit JsonReader(std::string_view text);

    // What the next value is, judged by its first character.
    Kind peek();
    std::size_t offset(); // where the next token starts

    void beginObject();
    // Reads the next key of the innermost object, or returns false at its end.
    bool nextKey(std::u16string& key);
    std::size_t keyOffset() const { return m_keyOffset; } // where the last key read starts
    void beginArray();
    // True when the innermost array has another element to read.
    bool nextElement();

    std::u16string readString();
    // The string at the current position when it is printable ASCII with no
    // escape (as most are), as a view into the text, and read past it;
    // otherwise nothing, and nothing is read.
    std::optional<std::string_view> readPlainString();
    // A whole number, as the text has it and as a value; a value beyond
    // +-10^18 (out of every range the caller has) is cut to that bound.
    struct WholeNumber {
        std::int64_t value;
        std::string_view text;
    };
    WholeNumber readWholeNumber();

    // Reads past the literal bytes when they come next, after any white
    // space; otherwise reads nothing more than the white space.
    bool skipLiteral(std::string_view literal);
    // Where the reader is, to come back to with backTo() before any
    // container opened or closed since.
    std::size_t mark() const { return m_position; }
    void backTo(std::size_t mark) { m_position = mark; }

    // Fails unless only white space follows.
    void expectEnd();

    [[noreturn]] void fail(const JsonFault& fault, std::size_t offset) const;
    [[noreturn]] void failHere(const JsonFault& fault) { fail(fault, offset()); }

private:
    void skipWhiteSpace();
    void expect(Kind kind);
    void expectCharacter(char character, char expectedMark); // the mark: '}', ']' or ':'
    char32_t readEscape();
    char32_t readUtf8Character();
    void appendAsciiRun(std::u16string& text);
    unsigned readHexDigits();

    std::string_view m_text;
    std::size_t m_start = 0; // after a UTF-8 byte order mark, which editors may add
    std::size_t m_position = 0;
    std::size_t m_keyOffset = 0;
    std::vector<bool> m_firstInContainer; // one per open container
};

} // namespace pandolin

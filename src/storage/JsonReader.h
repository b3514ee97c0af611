#pragma once

#include "storage/JsonError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// Reads JSON text token by token, in the order the caller expects the values,
// so the caller's code is the schema: nothing is read that it does not ask
// for, and nesting goes no deeper than it asks. Every failure throws
// JsonError with the line and column of the offending token.
//
// The text is given whole, or read piece by piece from a source as the
// reader comes to it, so that a large text need not be held: the caller
// says when what it has read will not be looked at again (forgetRead).
// Offsets count from the start of the whole text either way.
class JsonReader {
public:
    using Kind = JsonValueKind;
    // Puts up to room more bytes of the text at into; how many, 0 at its end.
    using Source = std::function<std::size_t(char* into, std::size_t room)>;

    explicit JsonReader(std::string_view text);
    explicit JsonReader(Source source);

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
    // The same into text, whose room is kept for the next one.
    void readString(std::u16string& text);
    // The string at the current position when it is printable ASCII with no
    // escape (as most are), as a view into the text, and read past it;
    // otherwise nothing, and nothing is read.
    std::optional<std::string_view> readPlainString();
    // The same for a string with no escape and no control character, its
    // bytes not yet judged as UTF-8: a caller that cannot take them as they
    // stand comes back to a mark from before and reads the string with
    // readString, which judges them and names any fault.
    std::optional<std::string_view> readUnescapedString();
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
    std::size_t mark() const { return m_forgotten + m_position; }
    void backTo(std::size_t mark) { m_position = mark - m_forgotten; }

    // Fails unless only white space follows.
    void expectEnd();

    // Nothing before the current position will be read or pointed at again
    // (no offset, mark or view from before it): a reader of a source may let
    // it go.
    void forgetRead()
    {
        if (m_position >= kWorthForgetting && !m_read.empty())
            forget();
    }

    [[noreturn]] void fail(const JsonFault& fault, std::size_t offset) const;
    [[noreturn]] void failHere(const JsonFault& fault) { fail(fault, offset()); }

private:
    // Whether the text has a byte at index i of m_text, reading more of the
    // source as needed; views into m_text end where it grows.
    bool has(std::size_t i) { return i < m_text.size() || hasAfterReading(i); }
    bool hasAfterReading(std::size_t i);
    bool readMore();
    void forget();

    // Worth a move of the few bytes read ahead.
    static constexpr std::size_t kWorthForgetting = std::size_t{4} << 20;
    void skipWhiteSpace()
    {
        if (m_position < m_text.size() && !isJsonWhiteSpace(m_text[m_position]))
            return;
        skipWhiteSpaceRun();
    }
    static bool isJsonWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skipWhiteSpaceRun();
    void expect(Kind kind);
    void expectCharacter(char character, char expectedMark); // the mark: '}', ']' or ':'
    char32_t readEscape();
    char32_t readUtf8Character();
    void appendAsciiRun(std::u16string& text);
    bool appendUtf8Run(std::u16string& text);
    template <typename TakenUpTo> std::optional<std::string_view> readStringOfBytes(TakenUpTo takenUpTo);
    unsigned readHexDigits();

    Source m_source;
    std::string m_read;      // what m_text shows of a source
    std::string_view m_text; // the text from offset m_forgotten on
    std::size_t m_forgotten = 0;
    // The lines and the columns of the last line in what was forgotten.
    std::size_t m_forgottenLines = 0;
    std::size_t m_forgottenColumns = 0;
    std::size_t m_start = 0;    // after a UTF-8 byte order mark, which editors may add
    std::size_t m_position = 0; // in m_text
    std::size_t m_keyOffset = 0;
    std::vector<bool> m_firstInContainer; // one per open container
};

} // namespace pandolin

#pragma once

#include "storage/UnencodableCharacter.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace pandolin {

// What a JSON value is, judged by its first character.
enum class JsonValueKind { Object, Array, String, Number, Literal, Other, End };

// The object a value belongs to: the project, the author, history row N,
// file N or output N.
struct JsonOwner {
    enum class Kind { Project, Author, HistoryRow, File, Output };

    Kind kind;
    std::int64_t number = 0; // counts from 1 for a history row, a file or an output
};

// A value's place: the key it is held under, as the file has it (characters
// outside ASCII shown as '?'), and the object that holds it; no owner for a
// top-level key named alone ("format", "history", "files").
struct JsonField {
    std::string key;
    std::optional<JsonOwner> owner;
};

// What is wrong with JSON text, in parts, so that each program can word it
// for its user: one detail per kind, holding what that kind is worded from.
struct JsonFault {
    // The text's own grammar.
    struct WrongValue {
        JsonValueKind expected;
        JsonValueKind found;
    };
    struct MissingCharacter {
        char character; // ',' after an element of an object ('}') or array (']'), or ':'
        JsonValueKind found;
    };
    struct KeyNotQuoted {};
    struct EndInsideEscape {};
    struct BadHexEscape {}; // \u without four hexadecimal digits
    struct BadEscape {
        std::string character; // the character after the backslash, or "?"
    };
    struct InvalidUtf8 {};
    struct EndInsideString {};
    struct ControlCharacter {}; // an unescaped control character in a string
    struct DigitAfterMinus {};
    struct LeadingZero {};
    struct NotWholeNumber {}; // a fraction or exponent
    struct TextAfterEnd {};

    // The project's keys and values.
    struct UnknownKey {
        std::string key;
        JsonOwner owner;
    };
    struct DuplicateKey {
        std::string key;
        JsonOwner owner;
    };
    struct MissingKey {
        std::string key;
        JsonOwner owner;
    };
    struct ObjectOfWrongKind { // the owner itself is not an object
        JsonOwner owner;
        JsonValueKind expected;
        JsonValueKind found;
    };
    struct ValueOfWrongKind {
        JsonField field;
        JsonValueKind expected;
        JsonValueKind found;
    };
    struct LineOfWrongKind { // a line of a text is not a string
        JsonField field;
        JsonValueKind found;
    };
    struct TextOfWrongKind { // a text is neither a string nor an array of lines
        JsonField field;
        JsonValueKind found;
    };
    struct WrongFormat {
        std::string format; // the format name the value must be
    };
    struct UnknownVersion {
        std::int64_t version;
        std::int64_t readable; // the version this program reads
    };
    struct NumberOutOfRange {
        JsonField field;
        std::string written; // the number as the file has it
        std::int64_t min;
        std::int64_t max;
    };
    struct Unencodable {
        JsonField field;
        UnencodableCharacter character;
        std::int64_t line = 0; // the character's line, from 1; 0 in a value of one line
    };
    struct TooManyNumbers {
        JsonField field;
        std::int64_t needed;
    };
    struct WrongNumberCount {
        JsonField field;
        std::int64_t count;
        std::int64_t needed;
    };
    struct EmptyEntry { // an entry of a list, which the project file cannot hold empty
        JsonField field;
    };
    struct EntryWithLineFeed { // an entry of a list, which the project file cannot hold with a line feed
        JsonField field;
    };
    struct LineEndInOneLineText { // a line end (CR or LF) in a text that is one line
        JsonField field;
    };
    struct RefusedInDownloadAddress { // see DownloadAddressRule.h
        JsonField field;
        char32_t character; // an escaped byte as its escape, U+DC80 to U+DCFF
    };
    struct UnknownName { // a string that must be one of a few names
        JsonField field;
        std::string given; // shown as a key is
        std::string names; // "text, markdown"
    };

    using Detail = std::variant<WrongValue, MissingCharacter, KeyNotQuoted, EndInsideEscape, BadHexEscape, BadEscape,
                                InvalidUtf8, EndInsideString, ControlCharacter, DigitAfterMinus, LeadingZero,
                                NotWholeNumber, TextAfterEnd, UnknownKey, DuplicateKey, MissingKey, ObjectOfWrongKind,
                                ValueOfWrongKind, LineOfWrongKind, TextOfWrongKind, WrongFormat, UnknownVersion,
                                NumberOutOfRange, Unencodable, TooManyNumbers, WrongNumberCount, EmptyEntry,
                                EntryWithLineFeed, LineEndInOneLineText, RefusedInDownloadAddress, UnknownName>;

    Detail detail;
};

// JSON text that cannot be read: where, and what is wrong there. Lines and
// columns count from 1, columns in characters. Whoever reports it words it
// and adds the file name.
class JsonError : public std::exception {
public:
    JsonError(std::size_t line, std::size_t column, const JsonFault& fault)
        : m_line(line), m_column(column), m_fault(fault)
    {
    }

    std::size_t line() const { return m_line; }
    std::size_t column() const { return m_column; }
    const JsonFault& fault() const { return m_fault; }

    const char* what() const noexcept override { return "pandolin::JsonError"; }

private:
    std::size_t m_line;
    std::size_t m_column;
    JsonFault m_fault;
};

} // namespace pandolin

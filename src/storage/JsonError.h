#pragma once

#include "storage/UnencodableCharacter.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace pandolin {

// What a JSON value is, judged by its first character.
enum class JsonValueKind { Object, Array, String, Number, Literal, Other, End };

// The object a value belongs to: the project, the author, history row N or
// file N.
struct JsonOwner {
    enum class Kind { Project, Author, HistoryRow, File };

    Kind kind;
    std::int64_t number = 0; // counts from 1 for a history row or a file
};

// What is wrong with JSON text, in parts, so that each program can word it
// for its user.
struct JsonFault {
    enum class Kind {
        WrongValue,        // expected, found
        MissingCharacter,  // character: ',' after an element of an object ('}') or array (']'), or ':'
        KeyNotQuoted,      // a key must be a string
        EndInsideEscape,   //
        BadHexEscape,      // \u without four hexadecimal digits
        BadEscape,         // text: the character after the backslash, or "?"
        InvalidUtf8,       //
        EndInsideString,   //
        ControlCharacter,  // an unescaped control character in a string
        DigitAfterMinus,   //
        LeadingZero,       //
        NotWholeNumber,    // a fraction or exponent
        TextAfterEnd,      //
        UnknownKey,        // key, owner
        DuplicateKey,      // key, owner
        MissingKey,        // key, owner
        ObjectOfWrongKind, // owner, expected, found: the owner itself is not an object
        ValueOfWrongKind,  // key, owner, expected, found; no owner for a top-level key named alone
        LineOfWrongKind,   // key, owner, found: a line of a text is not a string
        TextOfWrongKind,   // key, owner, found: a text is neither a string nor an array of lines
        WrongFormat,       // text: the format name the value must be
        UnknownVersion,    // number: the version; limit: the version this program reads
        NumberOutOfRange,  // key, owner, text: the number as written; number, limit: the range
        Unencodable,       // key, owner, unencodable: which character
        TooManyNumbers,    // key, owner, limit: how many there must be
        WrongNumberCount,  // key, owner, number: how many there are; limit: how many there must be
        EmptyEntry,        // key, owner: an entry of a list, which the project file cannot hold empty
        EntryWithLineFeed, // key, owner: an entry of a list, which the project file cannot hold with a line feed
    };

    JsonFault(Kind kind) : kind(kind) {}
    // A fault of a value that owner holds under key.
    JsonFault(Kind kind, std::string key, const JsonOwner& owner) : kind(kind), key(std::move(key)), owner(owner) {}

    Kind kind;
    std::string key;  // as the file has it, characters outside ASCII shown as '?'
    std::string text; // see the kind
    JsonOwner owner{JsonOwner::Kind::Project};
    bool ownerNamed = true; // false for a top-level key named alone ("format", "history", "files")
    JsonValueKind expected = JsonValueKind::Other;
    JsonValueKind found = JsonValueKind::Other;
    char character = 0;
    std::int64_t number = 0;
    std::int64_t limit = 0;
    UnencodableCharacter unencodable;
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

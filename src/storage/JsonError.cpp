/*
 * Words the parts of a JSON fault as English text for a user. The fault's kind picks the sentence,
 * and its other members fill the gaps, with value kinds, owners and quoted names worded by the
 * smaller functions here so that they read the same in each message. Line, column and file name
 * are left out, so a caller that wants them has to add them. The functions only read their input
 * and build new text, so they can be called in any order.
 */
#include "storage/JsonError.h"

namespace pandolin {
namespace {

// Adds the quotes and nothing else: a quote or backslash inside the name is shown as it stands.
std::string quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// A mark of '}' gives "a comma or '}'", since after an element either may follow; ':' has wording
// of its own because no comma could stand there.
std::string expectedCharacter(char character)
{
    return character == ':' ? "a colon after the key" : std::string("a comma or '") + character + "'";
}

} // namespace

// Each phrase brings its own article where it needs one, so it fits after "expected", "found",
// "must be" and "not" alike. The results are string literals, which the caller must not free.
const char* describeJsonValueKind(JsonValueKind kind)
{
    switch (kind) {
    case JsonValueKind::Object:
        return "an object";
    case JsonValueKind::Array:
        return "an array";
    case JsonValueKind::String:
        return "a string";
    case JsonValueKind::Number:
        return "a number";
    case JsonValueKind::Literal:
        return "true, false or null";
    case JsonValueKind::Other:
        return "a character that starts no value";
    case JsonValueKind::End:
        return "the end of the text";
    }
    return "";
}

// The number counts only for a history row or a file: number 3 gives "history row 3", while the
// project and the author ignore it.
std::string JsonOwner::describe() const
{
    switch (kind) {
    case Kind::Project:
        return "the project";
    case Kind::Author:
        return "the author";
    case Kind::HistoryRow:
        return "history row " + std::to_string(number);
    case Kind::File:
        return "file " + std::to_string(number);
    }
    return {};
}

std::string JsonFault::describe() const
{
    // The owner is named only when ownerNamed is set; otherwise the key stands alone, as in
    // "history" without "of the project".
    const std::string field = ownerNamed ? quoted(key) + " of " + owner.describe() : quoted(key);
    const std::string range = " (" + std::to_string(number) + " to " + std::to_string(limit) + ")";
    switch (kind) {
    case Kind::WrongValue:
        return std::string("expected ") + describeJsonValueKind(expected) + ", found " + describeJsonValueKind(found);
    case Kind::MissingCharacter:
        // Only the end of the text is named as found; for other kinds the message stops at what
        // was expected.
        return "expected " + expectedCharacter(character) +
               (found == JsonValueKind::End ? ", found the end of the text" : "");
    case Kind::KeyNotQuoted:
        return "expected a key in double quotes";
    case Kind::EndInsideEscape:
        return "the text ends inside an escape";
    case Kind::BadHexEscape:
        return "\\u must be followed by four hexadecimal digits";
    case Kind::BadEscape:
        return "bad escape \"\\" + text + "\" in a string";
    case Kind::InvalidUtf8:
        return "invalid UTF-8";
    case Kind::EndInsideString:
        return "the text ends inside a string";
    case Kind::ControlCharacter:
        return "a control character inside a string must be written as an escape";
    case Kind::DigitAfterMinus:
        return "expected a digit after '-'";
    case Kind::LeadingZero:
        return "a number may not start with 0";
    case Kind::NotWholeNumber:
        return "expected a whole number, without fraction or exponent";
    case Kind::TextAfterEnd:
        return "unexpected text after the end of the project";
    case Kind::UnknownKey:
        return "unknown key " + quoted(key) + " in " + owner.describe();
    case Kind::DuplicateKey:
        return "the key " + quoted(key) + " appears twice in " + owner.describe();
    case Kind::MissingKey:
        return "the key " + quoted(key) + " is missing from " + owner.describe();
    case Kind::ObjectOfWrongKind:
        return owner.describe() + " must be " + describeJsonValueKind(expected) + ", not " +
               describeJsonValueKind(found);
    case Kind::ValueOfWrongKind:
        return field + " must be " + describeJsonValueKind(expected) + ", not " + describeJsonValueKind(found);
    case Kind::LineOfWrongKind:
        return "a line of " + field + " must be a string, not " + describeJsonValueKind(found);
    case Kind::TextOfWrongKind:
        return field + " must be a string or an array of lines, not " + describeJsonValueKind(found);
    case Kind::WrongFormat:
        return "\"format\" must be " + quoted(text);
    // Here number is the version found and limit the one that can be read; in the range and count
    // messages the same two members hold other pairs.
    case Kind::UnknownVersion:
        return "version " + std::to_string(number) + " is not known; this program reads version " +
               std::to_string(limit);
    // The number is shown from text, as written, because its value may have been cut to a bound
    // while reading. With text 300 and bounds 0 and 255 the message ends in "(0 to 255)".
    case Kind::NumberOutOfRange:
        return "the number " + text + " is out of range for " + field + range;
    // The text has to continue a sentence that begins with the field's name.
    case Kind::Unencodable:
        return field + " " + text;
    case Kind::TooManyNumbers:
        return field + " holds more than " + std::to_string(limit) + " numbers";
    case Kind::WrongNumberCount:
        return field + " holds " + std::to_string(number) + " numbers instead of " + std::to_string(limit);
    case Kind::EmptyEntry:
        return "an entry of " + field + " is empty, which the project file cannot hold";
    case Kind::EntryWithLineFeed:
        return "an entry of " + field + " holds a line feed, which the project file cannot hold";
    }
    return {};
}

} // namespace pandolin

#include "wording/EnglishFaultText.h"

#include <cstdio>

namespace pandolin {
namespace {

std::string quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string expectedCharacter(char character)
{
    return character == ':' ? "a colon after the key" : std::string("a comma or '") + character + "'";
}

std::string codePointName(char32_t codePoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

std::string unencodableText(const UnencodableCharacter& unencodable)
{
    switch (unencodable.kind) {
    case UnencodableCharacter::Kind::Character:
        return "holds the character " + codePointName(unencodable.codePoint) + ", which Shift-JIS cannot hold";
    case UnencodableCharacter::Kind::Together:
        return "holds characters that Shift-JIS cannot hold together";
    case UnencodableCharacter::Kind::LoneSurrogate:
        return "holds the lone surrogate " + codePointName(unencodable.codePoint) +
               ", which is no escaped byte (\\udc80 to \\udcff)";
    }
    return {};
}

const char* valueKindText(JsonValueKind kind)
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

std::string ownerText(const JsonOwner& owner)
{
    switch (owner.kind) {
    case JsonOwner::Kind::Project:
        return "the project";
    case JsonOwner::Kind::Author:
        return "the author";
    case JsonOwner::Kind::HistoryRow:
        return "history row " + std::to_string(owner.number);
    case JsonOwner::Kind::File:
        return "file " + std::to_string(owner.number);
    }
    return {};
}

std::string faultText(const JsonFault& fault)
{
    using Kind = JsonFault::Kind;
    const std::string field =
        fault.ownerNamed ? quoted(fault.key) + " of " + ownerText(fault.owner) : quoted(fault.key);
    const std::string range = " (" + std::to_string(fault.number) + " to " + std::to_string(fault.limit) + ")";
    switch (fault.kind) {
    case Kind::WrongValue:
        return std::string("expected ") + valueKindText(fault.expected) + ", found " + valueKindText(fault.found);
    case Kind::MissingCharacter:
        return "expected " + expectedCharacter(fault.character) +
               (fault.found == JsonValueKind::End ? ", found the end of the text" : "");
    case Kind::KeyNotQuoted:
        return "expected a key in double quotes";
    case Kind::EndInsideEscape:
        return "the text ends inside an escape";
    case Kind::BadHexEscape:
        return "\\u must be followed by four hexadecimal digits";
    case Kind::BadEscape:
        return "bad escape \"\\" + fault.text + "\" in a string";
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
        return "unknown key " + quoted(fault.key) + " in " + ownerText(fault.owner);
    case Kind::DuplicateKey:
        return "the key " + quoted(fault.key) + " appears twice in " + ownerText(fault.owner);
    case Kind::MissingKey:
        return "the key " + quoted(fault.key) + " is missing from " + ownerText(fault.owner);
    case Kind::ObjectOfWrongKind:
        return ownerText(fault.owner) + " must be " + valueKindText(fault.expected) + ", not " +
               valueKindText(fault.found);
    case Kind::ValueOfWrongKind:
        return field + " must be " + valueKindText(fault.expected) + ", not " + valueKindText(fault.found);
    case Kind::LineOfWrongKind:
        return "a line of " + field + " must be a string, not " + valueKindText(fault.found);
    case Kind::TextOfWrongKind:
        return field + " must be a string or an array of lines, not " + valueKindText(fault.found);
    case Kind::WrongFormat:
        return "\"format\" must be " + quoted(fault.text);
    case Kind::UnknownVersion:
        return "version " + std::to_string(fault.number) + " is not known; this program reads version " +
               std::to_string(fault.limit);
    case Kind::NumberOutOfRange:
        return "the number " + fault.text + " is out of range for " + field + range;
    case Kind::Unencodable:
        return field + " " + unencodableText(fault.unencodable);
    case Kind::TooManyNumbers:
        return field + " holds more than " + std::to_string(fault.limit) + " numbers";
    case Kind::WrongNumberCount:
        return field + " holds " + std::to_string(fault.number) + " numbers instead of " + std::to_string(fault.limit);
    case Kind::EmptyEntry:
        return "an entry of " + field + " is empty, which the project file cannot hold";
    case Kind::EntryWithLineFeed:
        return "an entry of " + field + " holds a line feed, which the project file cannot hold";
    }
    return {};
}

} // namespace

std::string englishText(const JsonError& error)
{
    return "line " + std::to_string(error.line()) + ", column " + std::to_string(error.column()) + ": " +
           faultText(error.fault());
}

} // namespace pandolin

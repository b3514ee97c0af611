/*
 * Puts an error in a project's JSON text into one English line that starts with its line and
 * column. The fault's detail is a variant, and faultText picks the sentence by its type. The small
 * helpers above it name the parts that recur in those sentences: value kinds, owners, fields, and
 * characters that Shift-JIS cannot hold. They return pieces without a final stop, so that they can
 * be joined in any sentence.
 */
#include "wording/EnglishFaultText.h"
#include "encoding/UnstorableCharacters.h"
#include "wording/Overloaded.h"

#include <cstdio>

namespace pandolin {
namespace {

// The name is put in as it is, with no escaping of quotes or control characters inside it.
std::string quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string expectedCharacter(char character)
{
    // A colon can only be missing after a key. Any other character is told together with the comma
    // that could stand in its place: '}' gives "a comma or '}'".
    return character == ':' ? "a colon after the key" : std::string("a comma or '") + character + "'";
}

std::string codePointName(char32_t codePoint)
{
    // Large enough for any 32-bit value: "U+", at most eight hexadecimal digits and the closing
    // zero make 11 characters.
    char name[16];
    // Pads to at least four digits and grows beyond them: 0x7 gives U+0007, 0x1F600 gives U+1F600.
    // The cast gives %X the unsigned int it expects.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// The usual replacement of a character, where there is one.
std::string usualReplacementText(char32_t character)
{
    // A lone question mark is taken as having no usual replacement, and then no advice is given.
    const QString replacement = replacementOf(character);
    return replacement == QLatin1String("?") ? std::string() : " (write \"" + replacement.toStdString() + "\" instead)";
}

// Gives the part of the sentence after the field's name, so it starts with a verb. The line counts
// within the field's text, and 0 or less leaves it out.
std::string unencodableText(const UnencodableCharacter& unencodable, std::int64_t line)
{
    const std::string onLine = line > 0 ? " on line " + std::to_string(line) : std::string();
    switch (unencodable.kind) {
    case UnencodableCharacter::Kind::Character:
        // The pieces bring their own leading spaces and commas, so an empty line or replacement
        // text leaves no gap in the sentence.
        return "holds the character " + characterName(unencodable.codePoint).toStdString() + onLine +
               ", which Shift-JIS cannot hold" + usualReplacementText(unencodable.codePoint);
    case UnencodableCharacter::Kind::Together:
        return "holds characters that Shift-JIS cannot hold together" + onLine;
    case UnencodableCharacter::Kind::LoneSurrogate:
        // A surrogate is shown by its code alone, since half a pair is no character that could be
        // printed: 0xD800 appears as U+D800.
        return "holds the lone surrogate " + codePointName(unencodable.codePoint) + onLine +
               ", which is no escaped byte (\\udc80 to \\udcff)";
    }
    return {};
}

// The phrases carry their article, so that they fit after "expected", "found", "must be" and "not"
// alike.
std::string valueKindText(JsonValueKind kind)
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
        // One kind covers the three literals, so the message cannot tell which of them was found.
        return "true, false or null";
    case JsonValueKind::Other:
        return "a character that starts no value";
    case JsonValueKind::End:
        return "the end of the text";
    }
    return {};
}

// The project and the author exist once and get no number; rows, files and outputs are told apart
// by theirs, printed as it is given.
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
    case JsonOwner::Kind::Output:
        return "output " + std::to_string(owner.number);
    }
    return {};
}

std::string fieldText(const JsonField& field)
{
    // The owner may be absent, and is tested before it is read. With key "name" and file 3 the
    // result is "name" in quotes followed by " of file 3".
    return field.owner ? quoted(field.key) + " of " + ownerText(*field.owner) : quoted(field.key);
}

std::string faultText(const JsonFault& fault)
{
    using F = JsonFault;
    // Overloaded picks the lambda by the detail's type, and as none of them is generic, a new
    // alternative in JsonFault does not compile until it has its own sentence here. std::visit
    // also needs one return type, which is why sentences that are a mere literal are wrapped in
    // std::string.
    return std::visit(
        Overloaded{
            [](const F::WrongValue& d) {
                return "expected " + valueKindText(d.expected) + ", found " + valueKindText(d.found);
            },
            [](const F::MissingCharacter& d) {
                // What was found is told only at the end of the text; elsewhere the position in
                // the line already points at the wrong character.
                return "expected " + expectedCharacter(d.character) +
                       (d.found == JsonValueKind::End ? ", found the end of the text" : "");
            },
            [](const F::KeyNotQuoted&) { return std::string("expected a key in double quotes"); },
            [](const F::EndInsideEscape&) { return std::string("the text ends inside an escape"); },
            [](const F::BadHexEscape&) { return std::string("\\u must be followed by four hexadecimal digits"); },
            [](const F::BadEscape& d) { return "bad escape \"\\" + d.character + "\" in a string"; },
            [](const F::InvalidUtf8&) { return std::string("invalid UTF-8"); },
            [](const F::EndInsideString&) { return std::string("the text ends inside a string"); },
            [](const F::ControlCharacter&) {
                return std::string("a control character inside a string must be written as an escape");
            },
            [](const F::DigitAfterMinus&) { return std::string("expected a digit after '-'"); },
            [](const F::LeadingZero&) { return std::string("a number may not start with 0"); },
            [](const F::NotWholeNumber&) {
                return std::string("expected a whole number, without fraction or exponent");
            },
            [](const F::TextAfterEnd&) { return std::string("unexpected text after the end of the project"); },
            [](const F::UnknownKey& d) { return "unknown key " + quoted(d.key) + " in " + ownerText(d.owner); },
            [](const F::DuplicateKey& d) {
                return "the key " + quoted(d.key) + " appears twice in " + ownerText(d.owner);
            },
            [](const F::MissingKey& d) {
                return "the key " + quoted(d.key) + " is missing from " + ownerText(d.owner);
            },
            [](const F::ObjectOfWrongKind& d) {
                return ownerText(d.owner) + " must be " + valueKindText(d.expected) + ", not " + valueKindText(d.found);
            },
            [](const F::ValueOfWrongKind& d) {
                return fieldText(d.field) + " must be " + valueKindText(d.expected) + ", not " + valueKindText(d.found);
            },
            [](const F::LineOfWrongKind& d) {
                // Concerns one element of a text given as an array of lines, whereas
                // TextOfWrongKind below concerns the value as a whole.
                return "a line of " + fieldText(d.field) + " must be a string, not " + valueKindText(d.found);
            },
            [](const F::TextOfWrongKind& d) {
                return fieldText(d.field) + " must be a string or an array of lines, not " + valueKindText(d.found);
            },
            [](const F::WrongFormat& d) { return "\"format\" must be " + quoted(d.format); },
            [](const F::UnknownVersion& d) {
                return "version " + std::to_string(d.version) + " is not known; this program reads version " +
                       std::to_string(d.readable);
            },
            [](const F::NumberOutOfRange& d) {
                // The number is repeated as written in the text, not as a converted value, so one
                // too large for any integer type can still be shown. With 300 and the limits 0 and
                // 255 the sentence ends in "(0 to 255)".
                return "the number " + d.written + " is out of range for " + fieldText(d.field) + " (" +
                       std::to_string(d.min) + " to " + std::to_string(d.max) + ")";
            },
            [](const F::Unencodable& d) { return fieldText(d.field) + " " + unencodableText(d.character, d.line); },
            [](const F::TooManyNumbers& d) {
                // Tells only the limit, since this fault carries no count of the numbers found;
                // WrongNumberCount gives both.
                return fieldText(d.field) + " holds more than " + std::to_string(d.needed) + " numbers";
            },
            [](const F::WrongNumberCount& d) {
                return fieldText(d.field) + " holds " + std::to_string(d.count) + " numbers instead of " +
                       std::to_string(d.needed);
            },
            [](const F::EmptyEntry& d) {
                return "an entry of " + fieldText(d.field) + " is empty, which the project file cannot hold";
            },
            [](const F::EntryWithLineFeed& d) {
                return "an entry of " + fieldText(d.field) + " holds a line feed, which the project file cannot hold";
            },
            [](const F::LineEndInOneLineText& d) {
                return fieldText(d.field) + " holds a line end, but it is one line";
            },
            [](const F::RefusedInDownloadAddress& d) {
                return fieldText(d.field) + " holds " + codePointName(d.character) +
                       ", a control character or one that Shift-JIS cannot hold";
            },
            [](const F::UnknownName& d) {
                // The permitted names arrive as one ready text and are not quoted or separated
                // here.
                return fieldText(d.field) + " is " + quoted(d.given) + "; it must be one of " + d.names;
            },
        },
        fault.detail);
}

} // namespace

std::string englishText(const JsonError& error)
{
    return "line " + std::to_string(error.line()) + ", column " + std::to_string(error.column()) + ": " +
           faultText(error.fault());
}

} // namespace pandolin

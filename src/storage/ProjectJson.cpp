/*
 * Turns a Project into JSON text and such text back into a Project. The writer walks the fields in
 * a fixed order; the reader takes the keys of an object in any order and hands the index of each
 * to code that fills its part of one Project. Both sides draw on the same field tables, so a text
 * or number field added to a table is written and read alike. Every reading method moves the one
 * shared JsonReader forward over exactly the value it reads, and a fault ends the reading, since
 * the code after a fail call counts on not being reached.
 */
#include "storage/ProjectJson.h"

#include "model/ReadMeChoiceNames.h"
#include "storage/DownloadAddressRule.h"
#include "storage/EscapedText.h"
#include "storage/FieldCatalogue.h"
#include "storage/FieldLines.h"
#include "storage/JsonReader.h"
#include "storage/JsonWriter.h"
#include "storage/PrintableAscii.h"
#include "storage/TreeRebuilder.h"
#include "storage/Utf16.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace pandolin {
namespace {

constexpr std::string_view kFormat = "pandolin-project";
// The one version the reader accepts. A number such as 2 is read first and then refused as an
// unknown version, whereas -1 is already refused as out of range.
constexpr std::int64_t kVersion = 1;
// Between the lines of a text in the project. Only this pair splits a text when writing; a lone CR
// or LF stays inside its line.
constexpr std::string_view kLineBreak = "\r\n";
// Held as a signed 64-bit value so that the range check takes place before the value is cast to 32
// bits, and the cast then loses nothing.
constexpr std::int64_t kMaxUInt32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kMaxLevel = std::numeric_limits<std::int32_t>::max();

constexpr std::string_view kSequenceCodes = "sequence_codes";
constexpr std::string_view kSequenceNames = "sequence_names";
constexpr std::string_view kHistory = "history";
constexpr std::string_view kFiles = "files";
// Kept by projects of this program only: a JSON text without them reads as
// a project file without them.
constexpr std::string_view kOutputs = "outputs";
constexpr std::string_view kDownloadUrl = "download_url";

// History rows in the project file's order: date, text, version.
constexpr std::array<std::string_view, 3> kRowKeys = {"date", "text", "version"};
// Positions in kRowKeys, so both must keep the same order; readHistory compares the index of a key
// with these values.
enum RowKey { kRowDate, kRowText, kRowVersion };
constexpr std::array<std::string_view, 3> kFileKeys = {"level", "name", "comment"};
// Positions in kFileKeys. The same keys, in this order, are also spelled out in the literals of
// readFileAsWritten, which must change along with them.
enum FileKey { kFileLevel, kFileName, kFileComment };
constexpr std::array<std::string_view, 9> kOutputKeys = {"file_name",       "format",        "encoding",
                                                         "byte_order_mark", "line_end",      "shift_jis_line_end",
                                                         "compatible",      "closing_block", "leave_out_empty_items"};
// Positions in kOutputKeys: kOutputEncoding is 2, and kOutputKeys[2] is "encoding". readOutputs
// casts an index back to this type for its switch, so an entry put into one list alone would send
// values to the wrong option.
enum OutputKey {
    kOutputFileName,
    kOutputFormat,
    kOutputEncoding,
    kOutputByteOrderMark,
    kOutputLineEnd,
    kOutputShiftJisLineEnd,
    kOutputCompatible,
    kOutputClosingBlock,
    kOutputLeaveOutEmptyItems
};

std::string_view literalOf(bool value)
{
    return value ? "true" : "false";
}

// ---- writing ----

// Generous for the file tree, each item on a line of its own with its keys
// and escapes: room never written costs no memory.
std::size_t estimatedSize(const Project& project)
{
    // For example, 1000 files with 20000 bytes of text give 60000 + 64000 + 65536 = 189536 bytes.
    // History, author and all other fields share the fixed kRest.
    constexpr std::size_t kPerItem = 64;
    constexpr std::size_t kRest = std::size_t{1} << 16;
    return 3 * project.files.textBytes() + kPerItem * project.files.size() + kRest;
}

// Writes one project and is then done with, since write ends by taking the text out of m_json. The
// codec is held by reference and must outlive the writer.
class ProjectJsonWriter {
public:
    explicit ProjectJsonWriter(const ProjectTextCodec& codec, ByteWrite sink = {})
        : m_codec(codec), m_json(std::move(sink))
    {
    }

    // The order of the calls is the order of the keys in the text. The reader does not depend on
    // it, except that with "format" and "version" first a foreign file is refused before its other
    // keys are looked at.
    std::string write(const Project& project)
    {
        m_json.reserve(estimatedSize(project));
        m_json.beginObject();
        m_json.key("format");
        // Widening char by char is a correct conversion here because kFormat is plain ASCII.
        m_json.string(std::u16string(kFormat.begin(), kFormat.end()));
        m_json.key("version");
        m_json.number(kVersion);
        writeAuthor(project.author);
        for (const ProjectTextField& field : kProjectTextFields)
            writeText(field.key, project.*field.member);
        for (const ItemNumbersField& field : kItemNumberFields)
            writeNumbers(field.key, project.layout.*field.member);
        writeEntries(kSequenceCodes, project.sequence.codes());
        writeEntries(kSequenceNames, project.sequence.names());
        for (const LayoutTextField& field : kLayoutTextFields)
            writeText(field.key, project.layout.*field.member);
        for (const LayoutNumberField& field : kLayoutNumberFields) {
            m_json.key(field.key);
            m_json.number(project.layout.*field.member);
        }
        writeHistory(project.history);
        writeFiles(project.files);
        // An empty list is left out, and the reader takes the missing key as no outputs, so the
        // project comes back the same.
        if (!project.outputs.empty())
            writeOutputs(project.outputs);
        // What counts is whether an address is set, not whether it is empty: leaving the key out
        // is how "none" is written.
        if (project.downloadUrl)
            writeText(kDownloadUrl, *project.downloadUrl);
        m_json.endObject();
        return m_json.takeText();
    }

private:
    // Printable ASCII is itself in the project's encoding: most texts need
    // no conversion.
    void writeLine(std::string_view bytes)
    {
        if (isPrintableAscii(bytes)) {
            m_json.asciiString(bytes);
            return;
        }
        // m_units is a member so that its room serves one text after another. Nothing clears it
        // here, so escapeText has to replace what it held.
        escapeText(m_codec, bytes, m_units);
        m_json.string(m_units);
    }

    // A text without CR LF becomes one string, any other an array with one string per line.
    // "a\r\nb" gives ["a", "b"], and "a\r\n" gives ["a", ""], so that a line break at the end
    // survives when readTextAsGiven joins the lines again.
    void writeText(std::string_view key, std::string_view bytes)
    {
        m_json.key(key);
        if (bytes.find(kLineBreak) == std::string_view::npos) {
            writeLine(bytes);
            return;
        }
        m_json.beginArray();
        for (std::size_t start = 0;;) {
            const auto end = bytes.find(kLineBreak, start);
            // On the last line end is npos, and the length npos - start is more than what is left;
            // substr cuts it to the rest of the text.
            writeLine(bytes.substr(start, end - start));
            if (end == std::string_view::npos)
                break;
            // After a break at the very end start equals the size of the text. That is still a
            // valid position: find gives npos and substr an empty line, the last one of the array.
            start = end + kLineBreak.size();
        }
        m_json.endArray();
    }

    // Uses the table that authorKeys and readAuthor use, so the keys inside the author object
    // match on both sides.
    void writeAuthor(const AuthorInfo& author)
    {
        m_json.key(kAuthorKey);
        m_json.beginObject();
        for (const AuthorField& field : kAuthorFields)
            writeText(field.key, author.*field.member);
        m_json.endObject();
    }

    // Writes the array in full, zeros included, because readItemNumbers refuses any count other
    // than kLayoutItemCount.
    void writeNumbers(std::string_view key, const std::array<std::uint32_t, kLayoutItemCount>& numbers)
    {
        m_json.key(key);
        m_json.beginArray(JsonWriter::Layout::OneLine);
        for (const auto number : numbers)
            m_json.number(number);
        m_json.endArray();
    }

    // Goes through writeLine and not writeText, so that an entry is one string whatever it holds.
    // A nested array would be refused by readEntry, which takes strings only.
    void writeEntries(std::string_view key, const std::vector<std::string>& entries)
    {
        m_json.key(key);
        m_json.beginArray();
        for (const auto& entry : entries)
            writeLine(entry);
        m_json.endArray();
    }

    void writeHistory(const std::vector<HistoryRow>& history)
    {
        m_json.key(kHistory);
        m_json.beginArray();
        for (const auto& row : history) {
            m_json.beginObject();
            // All three texts may turn into arrays of lines here, which is why a row is not held
            // to one line as a file is.
            writeText(kRowKeys[kRowDate], row.date);
            writeText(kRowKeys[kRowText], row.text);
            writeText(kRowKeys[kRowVersion], row.version);
            m_json.endObject();
        }
        m_json.endArray();
    }

    // One line per file, its texts always as strings, so that each file
    // stays on its line.
    void writeFiles(const FileTree& files)
    {
        m_json.key(kFiles);
        m_json.beginArray();
        for (const auto& item : files.items()) {
            // The layout, the key order and the string values together give the form {"level": 1,
            // "name": "a", "comment": ""} that readFileAsWritten recognises. Another form would
            // still be read, but through the key lookup of readObject.
            m_json.beginObject(JsonWriter::Layout::OneLine);
            m_json.key(kFileKeys[kFileLevel]);
            // The tree is written flat, and the levels alone carry its shape: 1, 2, 2, 1 stands
            // for an item with two below it, followed by one beside it.
            m_json.number(item.level);
            m_json.key(kFileKeys[kFileName]);
            writeLine(item.text);
            m_json.key(kFileKeys[kFileComment]);
            writeLine(item.comment);
            m_json.endObject();
        }
        m_json.endArray();
    }

    // One line per output; its file name is bytes as the file system
    // spells them, escaped where they are no Shift-JIS.
    void writeOutputs(const std::vector<ProjectOutput>& outputs)
    {
        m_json.key(kOutputs);
        m_json.beginArray();
        for (const ProjectOutput& output : outputs) {
            const ReadMeOutputOptions& options = output.options;
            const auto name = [this](OutputKey key, std::string_view value) {
                m_json.key(kOutputKeys[key]);
                m_json.asciiString(value);
            };
            const auto choice = [this](OutputKey key, bool value) {
                m_json.key(kOutputKeys[key]);
                m_json.literal(literalOf(value));
            };
            m_json.beginObject(JsonWriter::Layout::OneLine);
            m_json.key(kOutputKeys[kOutputFileName]);
            writeLine(output.fileName);
            name(kOutputFormat, nameOf(options.format));
            name(kOutputEncoding, nameOf(options.encoding));
            choice(kOutputByteOrderMark, options.byteOrderMark);
            name(kOutputLineEnd, nameOf(options.lineEnd));
            name(kOutputShiftJisLineEnd, nameOf(options.shiftJisLineEnd));
            choice(kOutputCompatible, options.compatible);
            m_json.key(kOutputKeys[kOutputClosingBlock]);
            // Three states are kept apart: true, false and not set. The last is written as null,
            // which readChoice accepts for this key alone.
            m_json.literal(options.closingBlock ? literalOf(*options.closingBlock) : "null");
            choice(kOutputLeaveOutEmptyItems, options.leaveOutEmptyItems);
            m_json.endObject();
        }
        m_json.endArray();
    }

    // Not owned; it has to live until write returns.
    const ProjectTextCodec& m_codec;
    JsonWriter m_json;
    std::u16string m_units; // of the text being written
};

// ---- reading ----

using Owner = JsonOwner;
// Names the top level as the place of a fault. Rows, files and outputs use owners that also carry
// their number, counted from 1.
constexpr Owner kProject{Owner::Kind::Project};

// Makes a key fit for a fault message: each unit outside printable ASCII becomes one question
// mark, so a character held as a surrogate pair shows as two.
std::string shownKey(std::u16string_view key)
{
    std::string shown;
    for (const char16_t unit : key)
        shown += unit >= 0x20 && unit < 0x7F ? static_cast<char>(unit) : '?';
    return shown;
}

JsonField fieldOf(std::string_view key, const Owner& owner)
{
    return {std::string(key), owner};
}

// Keeps a fault message short when the number is not: 24 characters are shown whole, of 30 only
// the first 24 and then three dots.
std::string shortened(std::string_view number)
{
    constexpr std::size_t kLongestShown = 24;
    return number.size() <= kLongestShown ? std::string(number) : std::string(number.substr(0, kLongestShown)) + "...";
}

// Compares unit by unit without converting or allocating; the lengths must agree and case counts.
// The cast to unsigned char keeps a char above 0x7F from turning negative. It is meant for ASCII
// names, where one byte is one UTF-16 unit.
bool keyIs(std::u16string_view key, std::string_view name)
{
    return std::equal(key.begin(), key.end(), name.begin(), name.end(),
                      [](char16_t unit, char c) { return unit == static_cast<unsigned char>(c); });
}

// The line of a text on which the character that could not be encoded
// first stands: the lines of an array counted from lineNumber, the line ends
// inside a string (LF, CR LF or CR) counted too; 0 for a one-line string.
std::int64_t lineOfCharacter(std::u16string_view text, const UnencodableCharacter& character, std::int64_t lineNumber)
{
    const bool oneLineString = lineNumber == 0 && text.find_first_of(u"\r\n") == std::u16string_view::npos;
    if (oneLineString)
        return 0;
    // A single string that holds line ends is counted from 1, a line of an array from its own
    // number. In "ab\r\ncX" with X not encodable the count starts at 1, the LF makes it 2, and 2
    // is returned.
    std::int64_t line = std::max<std::int64_t>(lineNumber, 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = isSurrogatePairAt(text, i);
        const char32_t codePoint = pair ? combineSurrogates(text[i], text[i + 1]) : text[i];
        // The search ends at the first place where the code point stands. For Kind::Together no
        // single code point is looked for, so the count runs on to the end of the text.
        if (character.kind != UnencodableCharacter::Kind::Together && codePoint == character.codePoint)
            break;
        // The CR of a CR LF is passed over and its LF counted, so that the pair makes one line and
        // not two.
        const bool crBeforeLf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if ((text[i] == u'\n' || text[i] == u'\r') && !crBeforeLf)
            ++line;
        // Steps over the second half of a pair, which would otherwise be looked at as a character
        // of its own.
        i += pair ? 1 : 0;
    }
    return line;
}

// Reads one project in a single pass and is then used up. m_reader holds the position that all
// methods share, and m_line is a buffer each slowly read string overwrites.
class ProjectJsonReader {
public:
    ProjectJsonReader(JsonReader reader, std::size_t jsonBytes, const ProjectTextCodec& codec, JsonLineEnds lineEnds)
        : m_reader(std::move(reader)), m_codec(codec), m_jsonBytes(jsonBytes), m_lineEnds(lineEnds)
    {
    }

    Project read()
    {
        // Starts from a default Project: a key that is optional and missing leaves its member as
        // it is here.
        Project project;
        // The index readObject passes on is a position in topLevelKeys, which is built from
        // topLevelFields in the same order, so it picks the matching read function.
        readObject(
            topLevelKeys(), kProject, [&](std::size_t index) { topLevelFields()[index].read(*this, project); },
            optionalTopLevelKeys());
        m_reader.expectEnd();
        // Has to come last: the keys may stand in any order, so only now are all fields in place.
        applyStandardHeadings(project);
        return project;
    }

private:
    // The width of the bit sets in readObject. No list of keys given to it may be longer, as a
    // key's index is used as its bit.
    static constexpr std::size_t kMaxKeys = 64;

    using ReadField = std::function<void(ProjectJsonReader&, Project&)>;
    // The read function gets the reader and the project as arguments, not as captures, because the
    // list is built once and shared by all readers.
    struct Field {
        std::string_view key;
        ReadField read;
    };

    // The values of the top level, in the order the writer writes them.
    static const std::vector<Field>& topLevelFields()
    {
        // Built on first use and kept for the life of the program. Capturing &field is sound
        // because field is itself a reference: the lambda refers to the element of the catalogue
        // table, not to a loop variable that ends.
        static const std::vector<Field> fields = [] {
            const Owner project = kProject;
            std::vector<Field> list = {
                {"format", [](ProjectJsonReader& reader, Project&) { reader.readFormat(); }},
                {"version", [](ProjectJsonReader& reader, Project&) { reader.readVersion(); }},
                {kAuthorKey, [](ProjectJsonReader& reader, Project& p) { reader.readAuthor(p.author); }},
            };
            for (const ProjectTextField& field : kProjectTextFields)
                list.push_back({field.key, [&field, project](ProjectJsonReader& reader, Project& p) {
                                    p.*field.member =
                                        reader.readText(field.key, project,
                                                        isMultiLineField(field.member) ? Lines::Several : Lines::One);
                                }});
            for (const ItemNumbersField& field : kItemNumberFields)
                list.push_back({field.key, [&field](ProjectJsonReader& reader, Project& p) {
                                    reader.readItemNumbers(field.key, p.layout.*field.member);
                                }});
            // Both keys fill the same LayoutSequence; readSequence tells by the key which half it
            // was given.
            for (const auto key : {kSequenceCodes, kSequenceNames})
                list.push_back(
                    {key, [=](ProjectJsonReader& reader, Project& p) { reader.readSequence(key, p.sequence); }});
            for (const LayoutTextField& field : kLayoutTextFields)
                list.push_back({field.key, [&field, project](ProjectJsonReader& reader, Project& p) {
                                    p.layout.*field.member = reader.readText(field.key, project, Lines::One);
                                }});
            for (const LayoutNumberField& field : kLayoutNumberFields)
                list.push_back({field.key, [&field, project](ProjectJsonReader& reader, Project& p) {
                                    p.layout.*field.member = static_cast<std::uint32_t>(
                                        reader.readNumber(field.key, project, 0, kMaxUInt32));
                                }});
            list.push_back({kHistory, [](ProjectJsonReader& reader, Project& p) { reader.readHistory(p.history); }});
            list.push_back({kFiles, [](ProjectJsonReader& reader, Project& p) { reader.readFiles(p.files); }});
            // This entry and the next must stay the last two, because optionalTopLevelKeys finds
            // them by position. A new required field belongs above them.
            list.push_back({kOutputs, [](ProjectJsonReader& reader, Project& p) { reader.readOutputs(p.outputs); }});
            list.push_back({kDownloadUrl, [project](ProjectJsonReader& reader, Project& p) {
                                p.downloadUrl = reader.readDownloadAddress(project);
                            }});
            return list;
        }();
        return fields;
    }

    // The last two, which a project file may hold none of.
    static std::bitset<kMaxKeys> optionalTopLevelKeys()
    {
        std::bitset<kMaxKeys> optional;
        // Counted from the end: with 40 fields, bits 39 and 38 would be set. An entry appended to
        // the list would become optional in place of "outputs", which would then be required.
        optional.set(topLevelFields().size() - 1);
        optional.set(topLevelFields().size() - 2);
        return optional;
    }

    // Entry i is the key of kAuthorFields[i], which readAuthor relies on when it uses the index to
    // find the member.
    static const std::array<std::string_view, kAuthorFields.size()>& authorKeys()
    {
        static const auto keys = [] {
            std::array<std::string_view, kAuthorFields.size()> list;
            std::transform(kAuthorFields.begin(), kAuthorFields.end(), list.begin(),
                           [](const AuthorField& field) { return field.key; });
            return list;
        }();
        return keys;
    }

    // Kept as a list of its own because readObject takes a span of bare keys. The views point to
    // the keys in topLevelFields, which lives as long as this list.
    static const std::vector<std::string_view>& topLevelKeys()
    {
        static const std::vector<std::string_view> keys = [] {
            std::vector<std::string_view> list;
            for (const auto& field : topLevelFields())
                list.push_back(field.key);
            return list;
        }();
        return keys;
    }

    // Reads an object of the given keys, each once, in any order, each but
    // the optional ones required; readValue gets the index of each key read.
    template <typename ReadValue>
    void readObject(std::span<const std::string_view> keys, const Owner& owner, ReadValue&& readValue,
                    std::bitset<kMaxKeys> optional = {})
    {
        requireKind(JsonReader::Kind::Object, [&](JsonValueKind found) {
            return JsonFault{JsonFault::ObjectOfWrongKind{owner, JsonReader::Kind::Object, found}};
        });
        m_reader.beginObject();
        std::bitset<kMaxKeys> seen;
        std::u16string key;
        // Where the last value read ended, or just after the opening brace of an empty object. A
        // missing key has no place of its own, so its fault is shown there.
        std::size_t end = m_reader.offset();
        while (m_reader.nextKey(key)) {
            const auto found = std::find_if(keys.begin(), keys.end(), [&](auto name) { return keyIs(key, name); });
            // The fail must not return: the index taken below would be one past the last key.
            if (found == keys.end())
                m_reader.fail({JsonFault::UnknownKey{shownKey(key), owner}}, m_reader.keyOffset());
            const auto index = static_cast<std::size_t>(found - keys.begin());
            // Checked before the value is read, so a second value never replaces the first.
            if (seen[index])
                m_reader.fail({JsonFault::DuplicateKey{shownKey(key), owner}}, m_reader.keyOffset());
            seen.set(index);
            // readValue must take exactly one value, as nextKey goes on from where it stops.
            readValue(index);
            end = m_reader.offset();
        }
        // Goes by the order of keys, so with several keys missing the first of the list is the one
        // reported.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!seen[i] && !optional[i])
                m_reader.fail({JsonFault::MissingKey{std::string(keys[i]), owner}}, end);
        }
    }

    // makeFault gives the fault from the kind found, only when it is needed.
    template <typename MakeFault> void requireKind(JsonReader::Kind kind, MakeFault&& makeFault)
    {
        // peek leaves the value where it is, so the caller can still read it and failHere points
        // at its start.
        const auto found = m_reader.peek();
        if (found != kind)
            m_reader.failHere(makeFault(found));
    }

    // The value under key must be of the given kind; no owner for a
    // top-level value named by its key alone ("format", "history", "files").
    void requireValueKind(JsonReader::Kind kind, std::string_view key, std::optional<Owner> owner)
    {
        requireKind(kind, [&](JsonValueKind found) {
            return JsonFault{JsonFault::ValueOfWrongKind{{std::string(key), owner}, kind, found}};
        });
    }

    void readFormat()
    {
        requireValueKind(JsonReader::Kind::String, "format", std::nullopt);
        // Taken before reading, since afterwards the reader stands behind the string and the fault
        // would point past it. The other methods that check a value after reading it do the same.
        const auto offset = m_reader.offset();
        if (!keyIs(m_reader.readString(), kFormat)) {
            m_reader.fail({JsonFault::WrongFormat{std::string(kFormat)}}, offset);
        }
    }

    void readVersion()
    {
        const auto offset = m_reader.offset();
        // Read over the full range, not just up to kVersion, so that a later version is reported
        // as unknown and not as a number out of range.
        const auto version = readNumber("version", kProject, 0, kMaxUInt32);
        if (version != kVersion) {
            m_reader.fail({JsonFault::UnknownVersion{version, kVersion}}, offset);
        }
    }

    void readAuthor(AuthorInfo& author)
    {
        // A fault inside this object names the author as its owner and not the project.
        const Owner owner{Owner::Kind::Author};
        readObject(authorKeys(), owner, [&](std::size_t index) {
            const AuthorField& field = kAuthorFields[index];
            author.*field.member =
                readText(field.key, owner, isMultiLineField(field.member) ? Lines::Several : Lines::One);
        });
    }

    // Both limits are inclusive. Callers cast the result to 32 bits, and it is the max they pass
    // that makes this lossless, so it must never exceed what their target type holds.
    std::int64_t readNumber(std::string_view key, const Owner& owner, std::int64_t min, std::int64_t max)
    {
        requireValueKind(JsonReader::Kind::Number, key, owner);
        const auto offset = m_reader.offset();
        const auto number = m_reader.readWholeNumber();
        if (number.value < min || number.value > max) {
            m_reader.fail({JsonFault::NumberOutOfRange{fieldOf(key, owner), shortened(number.text), min, max}}, offset);
        }
        return number.value;
    }

    // lineNumber: the line's place in a text given as an array of lines,
    // from 1; 0 for a text given as one string.
    std::string readLine(std::string_view key, const Owner& owner, std::int64_t lineNumber = 0)
    {
        std::string text;
        readLineInto(key, owner, text, lineNumber);
        return text;
    }

    // The line into text, which keeps its room. True when the line was taken
    // as its bytes: those hold no control character, so no line end either.
    bool readLineInto(std::string_view key, const Owner& owner, std::string& text, std::int64_t lineNumber = 0)
    {
        requireKind(JsonReader::Kind::String, [&](JsonValueKind found) {
            return JsonFault{JsonFault::LineOfWrongKind{fieldOf(key, owner), found}};
        });
        const auto offset = m_reader.offset();
        // The mark allows two attempts at the same string. The quick one takes a string without
        // escapes as UTF-8 bytes; if the codec cannot encode it, the string is read again as
        // UTF-16, which also finds the character to report.
        const auto start = m_reader.mark();
        if (const auto unescaped = m_reader.readUnescapedString()) {
            // Printable ASCII is itself in the project's encoding.
            if (isPrintableAscii(*unescaped)) {
                text.assign(*unescaped);
                return true;
            }
            if (m_codec.encodeUtf8(*unescaped, text))
                return true;
            // Needed because readUnescapedString has moved past the string. When it gives nothing
            // there is no step back, so it has to leave the reader at the start of the string.
            m_reader.backTo(start);
        }
        m_reader.readString(m_line);
        try {
            // The counterpart of escapeText in the writer. The assignment also replaces anything
            // the failed quick attempt may have left in text.
            text = unescapeText(m_codec, m_line);
            // False because an escape such as \n may have put a line end into the text, which the
            // caller then has to look for.
            return false;
        } catch (const UnencodableText& error) {
            // m_line still holds the string as characters here, which lineOfCharacter needs to
            // find the line.
            m_reader.fail({JsonFault::Unencodable{fieldOf(key, owner), error.character(),
                                                  lineOfCharacter(m_line, error.character(), lineNumber)}},
                          offset);
        }
    }

    // A text of several lines holds CR LF between them, whatever line ends
    // it was given with; one of one line holds none.
    enum class Lines { One, Several };

    std::string readText(std::string_view key, const Owner& owner, Lines lines)
    {
        const auto offset = m_reader.offset();
        std::string text = readTextAsGiven(key, owner);
        // With AsGiven neither rule below applies: line ends are not converted, and a one-line
        // text that holds some is let through.
        if (m_lineEnds == JsonLineEnds::AsGiven)
            return text;
        if (lines == Lines::Several)
            return withCrLfLineEnds(text);
        // This also catches an array given for a one-line text: ["a", "b"] was joined to "a\r\nb"
        // and is refused, while ["a"] is just "a" and passes.
        if (holdsLineEnd(text))
            m_reader.fail({JsonFault::LineEndInOneLineText{fieldOf(key, owner)}}, offset);
        return text;
    }

    // Held to the rule of every download address, for the characters as the
    // text gives them (a byte escaped as \udcXX is no character).
    std::string readDownloadAddress(const Owner& owner)
    {
        const auto offset = m_reader.offset();
        std::string address = readText(kDownloadUrl, owner, Lines::One);
        // The address is already in the project's encoding, so it is turned back into characters
        // for the rule. The check runs for both settings of m_lineEnds.
        if (const auto refused = refusedInDownloadAddress(escapeText(m_codec, address), m_codec))
            m_reader.fail({JsonFault::RefusedInDownloadAddress{fieldOf(kDownloadUrl, owner), *refused}}, offset);
        return address;
    }

    std::string readOneLine(std::string_view key, const Owner& owner)
    {
        std::string text;
        readOneLineInto(key, owner, text);
        return text;
    }

    // Unlike readText it accepts a string only, no array of lines, and it fills the caller's
    // string so that its room can be used again.
    void readOneLineInto(std::string_view key, const Owner& owner, std::string& text)
    {
        const auto offset = m_reader.offset();
        const bool takenAsBytes = readLineInto(key, owner, text);
        // A line taken as its bytes cannot hold a line end, so the search is spared for what is
        // the usual case.
        if (m_lineEnds == JsonLineEnds::Settled && !takenAsBytes && holdsLineEnd(text))
            m_reader.fail({JsonFault::LineEndInOneLineText{fieldOf(key, owner)}}, offset);
    }

    // A string, or an array of lines joined with CR LF.
    std::string readTextAsGiven(std::string_view key, const Owner& owner)
    {
        const auto kind = m_reader.peek();
        // Read with line number 0, which marks a text given as one string when a fault has to name
        // a line.
        if (kind == JsonReader::Kind::String)
            return readLine(key, owner);
        if (kind != JsonReader::Kind::Array) {
            m_reader.failHere({JsonFault::TextOfWrongKind{fieldOf(key, owner), kind}});
        }
        m_reader.beginArray();
        std::string text;
        // The reverse of the split in writeText: ["a", ""] becomes "a\r\n", and an empty array an
        // empty text. The number counts from 1 and goes into the fault of a line that cannot be
        // encoded.
        for (std::int64_t lineNumber = 1; m_reader.nextElement(); ++lineNumber) {
            if (lineNumber > 1)
                text += kLineBreak;
            text += readLine(key, owner, lineNumber);
        }
        return text;
    }

    void readItemNumbers(std::string_view key, std::array<std::uint32_t, kLayoutItemCount>& numbers)
    {
        const Owner owner = kProject;
        requireValueKind(JsonReader::Kind::Array, key, owner);
        m_reader.beginArray();
        std::size_t count = 0;
        while (m_reader.nextElement()) {
            // Checked before storing, so that nothing is written past the end of the array; the
            // fault points at the first number too many.
            if (count == numbers.size()) {
                m_reader.failHere(
                    {JsonFault::TooManyNumbers{fieldOf(key, owner), static_cast<std::int64_t>(numbers.size())}});
            }
            numbers[count++] = static_cast<std::uint32_t>(readNumber(key, owner, 0, kMaxUInt32));
        }
        // Only too few can be left at this point, since one too many has already failed inside the
        // loop.
        if (count != numbers.size()) {
            m_reader.failHere({JsonFault::WrongNumberCount{fieldOf(key, owner), static_cast<std::int64_t>(count),
                                                           static_cast<std::int64_t>(numbers.size())}});
        }
    }

    // The project file keeps a list as its entries each followed by a line
    // feed, and drops empty ones: an entry it would not give back as it is
    // is refused.
    std::string readEntry(std::string_view key, const Owner& owner)
    {
        const auto offset = m_reader.offset();
        std::string entry = readLine(key, owner);
        if (entry.empty())
            m_reader.fail({JsonFault::EmptyEntry{fieldOf(key, owner)}}, offset);
        // Only a line feed is refused, because it alone ends an entry in the project file. The
        // rule holds for both settings of m_lineEnds.
        if (entry.find('\n') != std::string::npos)
            m_reader.fail({JsonFault::EntryWithLineFeed{fieldOf(key, owner)}}, offset);
        return entry;
    }

    // Each call brings one of the two lists and takes the other from the sequence as it stands, so
    // the keys may come in either order.
    void readSequence(std::string_view key, LayoutSequence& sequence)
    {
        const Owner owner = kProject;
        requireValueKind(JsonReader::Kind::Array, key, owner);
        m_reader.beginArray();
        std::vector<std::string> entries;
        while (m_reader.nextElement())
            entries.push_back(readEntry(key, owner));
        // The key equals just one of the two names, so entries is moved from at most once. With
        // "sequence_names" read first, the codes are still those of the untouched sequence, and
        // the later call for the codes keeps the names.
        auto codes = key == kSequenceCodes ? std::move(entries) : sequence.codes();
        auto names = key == kSequenceNames ? std::move(entries) : sequence.names();
        sequence = LayoutSequence(std::move(codes), std::move(names));
    }

    void readHistory(std::vector<HistoryRow>& history)
    {
        requireValueKind(JsonReader::Kind::Array, kHistory, std::nullopt);
        m_reader.beginArray();
        while (m_reader.nextElement()) {
            // The row is not in the list yet, so its number is the size plus one: 1 for the first.
            const Owner owner{Owner::Kind::HistoryRow, static_cast<std::int64_t>(history.size()) + 1};
            HistoryRow row;
            readObject(kRowKeys, owner, [&](std::size_t index) {
                // Only the text column may hold several lines; a line end in date or version is a
                // fault unless line ends are kept as given.
                auto text = readText(kRowKeys[index], owner, index == kRowText ? Lines::Several : Lines::One);
                (index == kRowDate ? row.date : index == kRowText ? row.text : row.version) = std::move(text);
            });
            history.push_back(std::move(row));
        }
    }

    // Levels must describe a tree: the first file is at level 1, and each
    // next one at most one level below the one before it.
    void readFiles(FileTree& files)
    {
        requireValueKind(JsonReader::Kind::Array, kFiles, std::nullopt);
        m_reader.beginArray();
        // At most one file per shortest file line, so that the tree never
        // moves while it grows; room never used costs no memory.
        constexpr std::size_t kShortestFileLine = 39; // {"level": 1, "name": "", "comment": ""}
        // An input of 3900 bytes gives room for 100 files. This is the only use of m_jsonBytes.
        files.reserve(m_jsonBytes / kShortestFileLine);
        TreeRebuilder rebuilder(files);
        // Zero stands for the root above the first file, so that the limit below comes out as 1
        // for it.
        std::int64_t previousLevel = 0;
        // Kept from file to file: the tree copies the texts.
        std::string name;
        std::string comment;
        while (m_reader.nextElement()) {
            const Owner owner{Owner::Kind::File, static_cast<std::int64_t>(files.size()) + 1};
            // After a file at level 2 the next may be at 1, 2 or 3, but not at 4. The upper bound
            // keeps the level within the 32 bits it is cast to.
            const std::int64_t maxLevel = std::min(previousLevel + 1, kMaxLevel);
            std::int64_t level = 0;
            name.clear();
            comment.clear();
            // The quick attempt may have filled some of the values before it gave up. That does no
            // harm: readObject requires all three keys and so overwrites each of them.
            if (!readFileAsWritten(owner, maxLevel, level, name, comment)) {
                readObject(kFileKeys, owner, [&](std::size_t index) {
                    if (index == kFileLevel)
                        level = readNumber(kFileKeys[index], owner, 1, maxLevel);
                    else
                        (index == kFileName ? name : comment) = readText(kFileKeys[index], owner, Lines::One);
                });
            }
            rebuilder.add(name, static_cast<std::int32_t>(level), comment);
            previousLevel = level;
            // Stands after the file is fully read, when the mark set in readFileAsWritten for a
            // step back is no longer needed.
            m_reader.forgetRead();
        }
    }

    // A file in the very form writeFiles gives it, its keys in their order
    // and its texts as strings, is read without looking its keys up: the
    // values are read as readObject would read them, with the same faults.
    // Any other form is left unread, for readObject.
    bool readFileAsWritten(const Owner& owner, std::int64_t maxLevel, std::int64_t& level, std::string& name,
                           std::string& comment)
    {
        using Kind = JsonReader::Kind;
        const std::size_t start = m_reader.mark();
        // Moves past the literal only if it matches, then just looks at the kind of the value. A
        // name given as an array therefore ends the attempt here and is left to readObject.
        const auto valueFollows = [this](std::string_view literal, Kind kind) {
            return m_reader.skipLiteral(literal) && m_reader.peek() == kind;
        };
        const auto leftUnread = [&] {
            // Goes back to the opening brace, wherever the attempt stopped, as readObject has to
            // see the whole object.
            m_reader.backTo(start);
            return false;
        };
        // The literals carry the writer's exact spacing. An object such as {"level":1} without the
        // blank is not matched and takes the general way.
        if (!valueFollows(R"({"level": )", Kind::Number))
            return leftUnread();
        // A fault raised here is final and not tried again through readObject, which would apply
        // the same limits to the same value.
        level = readNumber(kFileKeys[kFileLevel], owner, 1, maxLevel);
        if (!valueFollows(R"(, "name": )", Kind::String))
            return leftUnread();
        readOneLineInto(kFileKeys[kFileName], owner, name);
        if (!valueFollows(R"(, "comment": )", Kind::String))
            return leftUnread();
        readOneLineInto(kFileKeys[kFileComment], owner, comment);
        // The object was not opened with beginObject, so its brace is skipped as plain text too.
        // If a further key follows instead, readObject gets the object and reports the key.
        if (!m_reader.skipLiteral("}"))
            return leftUnread();
        return true;
    }

    void readOutputs(std::vector<ProjectOutput>& outputs)
    {
        requireValueKind(JsonReader::Kind::Array, kOutputs, std::nullopt);
        m_reader.beginArray();
        while (m_reader.nextElement()) {
            const Owner owner{Owner::Kind::Output, static_cast<std::int64_t>(outputs.size()) + 1};
            ProjectOutput output;
            ReadMeOutputOptions& options = output.options;
            readObject(kOutputKeys, owner, [&](std::size_t index) {
                const std::string_view key = kOutputKeys[index];
                // Valid because the index comes from kOutputKeys, whose order OutputKey follows.
                switch (static_cast<OutputKey>(index)) {
                case kOutputFileName:
                    output.fileName = readOneLine(key, owner);
                    break;
                case kOutputFormat:
                    options.format = readName<ReadMeFormat>(key, owner, kReadMeFormatNames);
                    break;
                case kOutputEncoding:
                    options.encoding = readName<ReadMeEncoding>(key, owner, kReadMeEncodingNames);
                    break;
                case kOutputLineEnd:
                case kOutputShiftJisLineEnd:
                    (index == kOutputLineEnd ? options.lineEnd : options.shiftJisLineEnd) =
                        readName<ReadMeLineEnd>(key, owner, kReadMeLineEndNames);
                    break;
                case kOutputByteOrderMark:
                    // The fallback is never used: with mayBeNull false, readChoice gives true or
                    // false or fails. It merely unwraps the optional.
                    options.byteOrderMark = readChoice(key, owner, false).value_or(false);
                    break;
                case kOutputCompatible:
                    options.compatible = readChoice(key, owner, false).value_or(false);
                    break;
                case kOutputClosingBlock:
                    // Stored as it comes, so that null stays "not set" and does not turn into
                    // false.
                    options.closingBlock = readChoice(key, owner, true);
                    break;
                case kOutputLeaveOutEmptyItems:
                    options.leaveOutEmptyItems = readChoice(key, owner, false).value_or(false);
                    break;
                }
            });
            outputs.push_back(std::move(output));
        }
    }

    // One of the names of an enumeration's values.
    template <typename Enumeration, std::size_t Count>
    Enumeration readName(std::string_view key, const Owner& owner, const std::array<std::string_view, Count>& names)
    {
        requireValueKind(JsonReader::Kind::String, key, owner);
        const auto offset = m_reader.offset();
        const std::u16string given = m_reader.readString();
        for (const std::string_view name : names) {
            if (keyIs(given, name))
                return *choiceNamed<Enumeration>(names, name);
        }
        // Lists the accepted names for the fault, parted by commas, with none before the first.
        std::string listed;
        for (const std::string_view name : names)
            listed += (listed.empty() ? "" : ", ") + std::string(name);
        m_reader.fail({JsonFault::UnknownName{fieldOf(key, owner), shownKey(given), listed}}, offset);
    }

    // true or false, or, where it may be none, null.
    std::optional<bool> readChoice(std::string_view key, const Owner& owner, bool mayBeNull)
    {
        requireValueKind(JsonReader::Kind::Literal, key, owner);
        // A literal that does not match leaves the reader in place, so the three can be tried in
        // turn.
        if (m_reader.skipLiteral("true"))
            return true;
        if (m_reader.skipLiteral("false"))
            return false;
        const auto offset = m_reader.offset();
        // Reached by a value that peek counts as a literal but that is none of the three; it is
        // reported as being of another kind.
        if (!m_reader.skipLiteral("null"))
            m_reader.failHere(
                {JsonFault::ValueOfWrongKind{fieldOf(key, owner), JsonReader::Kind::Literal, JsonReader::Kind::Other}});
        // null is valid JSON but no choice for this key, so the fault names the two values that
        // are.
        if (!mayBeNull)
            m_reader.fail({JsonFault::UnknownName{fieldOf(key, owner), "null", "true, false"}}, offset);
        return std::nullopt;
    }

    JsonReader m_reader;
    const ProjectTextCodec& m_codec;
    // The true size of a text given whole, or the size the caller expects from a source.
    std::size_t m_jsonBytes;
    JsonLineEnds m_lineEnds;
    std::u16string m_line; // of the text being read
};

} // namespace

std::string writeProjectJson(const Project& project, const ProjectTextCodec& codec)
{
    return ProjectJsonWriter(codec).write(project);
}

void writeProjectJson(const Project& project, const ProjectTextCodec& codec, const ByteWrite& write)
{
    // The string that write returns goes to the same function that serves as the writer's sink, as
    // the last call.
    write(ProjectJsonWriter(codec, write).write(project));
}

Project readProjectJson(std::string_view json, const ProjectTextCodec& codec, JsonLineEnds lineEnds)
{
    return ProjectJsonReader(JsonReader(json), json.size(), codec, lineEnds).read();
}

// expectedBytes only decides how much room is reserved for the file tree; it sets no limit on what
// is read from the source.
Project readProjectJson(const JsonReader::Source& source, std::size_t expectedBytes, const ProjectTextCodec& codec,
                        JsonLineEnds lineEnds)
{
    return ProjectJsonReader(JsonReader(source), expectedBytes, codec, lineEnds).read();
}

} // namespace pandolin

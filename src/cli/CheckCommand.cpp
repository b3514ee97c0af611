/*
 * Loads one project, has checkReadMe list what its ReadMe shows differently elsewhere, and prints
 * the findings as text lines or as one JSON document. Both forms take their wording from whatText,
 * so a message reads the same in either. The arguments are fully checked before the project is
 * read, and the exit status depends on the findings alone, whatever the format or --quiet.
 */
#include "cli/CheckCommand.h"

#include "cli/Arguments.h"
#include "cli/PrintableText.h"
#include "encoding/UnstorableCharacters.h"
#include "readmeformats/ReadMeCheck.h"
#include "storage/JsonWriter.h"

#include <QList>

#include <charconv>

namespace pandolin::cli {
namespace {

using Kind = ReadMeFinding::Kind;

// Text from the project goes to a terminal, so its control characters are escaped; the messages
// put project text in only through here, quoted or named.
std::string shown(const QString& text)
{
    return escapeControlCharacters(text.toStdString());
}

// Appended piece by piece: GCC's optimiser takes "\"" + text for an
// overlapping copy (-Wrestrict) in the Release build.
std::string quoted(const QString& text)
{
    std::string quoted = "\"";
    quoted += shown(text);
    quoted += '"';
    return quoted;
}

std::string named(const QString& text)
{
    // Counted in code points, not QChars: a character outside the Basic Multilingual Plane is two
    // QChars but one code, and still gets its name. Empty text or several characters are quoted
    // instead.
    const QList<uint> codes = text.toUcs4();
    return codes.size() == 1 ? characterName(static_cast<char32_t>(codes.front())).toStdString() : quoted(text);
}

// Gives the tail of a message, starting with its own "; ", or nothing when the finding has no
// replacement, so callers can append it untested.
std::string offered(const ReadMeFinding& finding)
{
    return finding.replacement.isEmpty() ? std::string()
                                         : "; \"" + shown(finding.replacement) + "\" reads the same everywhere";
}

std::string kindName(Kind kind)
{
    // These strings are the "kind" values of the JSON output, which scripts compare, so changing
    // one breaks them. With no default case, a compiler that warns about unhandled enumerators
    // points here when a kind is added.
    switch (kind) {
    case Kind::NecSpecialCharacter:
        return "nec-special-character";
    case Kind::IbmExtension:
        return "ibm-extension";
    case Kind::HalfWidthKana:
        return "half-width-kana";
    case Kind::Placeholder:
        return "placeholder";
    case Kind::Empty:
        return "empty";
    case Kind::Tab:
        return "tab";
    case Kind::WideLine:
        return "wide-line";
    case Kind::More:
        return "more";
    }
    return {};
}

// The width is used for WideLine alone; callers pass 0 when --width was not given.
std::string whatText(const ReadMeFinding& finding, std::size_t width)
{
    switch (finding.kind) {
    case Kind::NecSpecialCharacter:
        return named(finding.text) +
               " is an NEC special character: Shift_JIS decoders other than code page 932 refuse or change it" +
               offered(finding);
    case Kind::IbmExtension:
        return named(finding.text) +
               " is an IBM extension: Shift_JIS decoders other than code page 932 refuse it, and uchardet takes "
               "the file for Latin-1" +
               offered(finding);
    case Kind::HalfWidthKana:
        return quoted(finding.text) + " is half-width kana, which readers' tools show differently" + offered(finding);
    case Kind::Placeholder: {
        std::string text = "the layout shows it, but it is only ";
        text += quoted(finding.text);
        return text;
    }
    case Kind::Empty:
        return "the layout shows it, but it is empty";
    case Kind::Tab:
        return "holds a tab, which readers show at different widths";
    case Kind::WideLine:
        return "the line is " + std::to_string(finding.columns) + " columns wide, wider than " + std::to_string(width);
    case Kind::More:
        return "and " + std::to_string(finding.more) + " more findings, not listed";
    }
    return {};
}

// "FIELD[:LINE]: ", nothing for the count of findings not listed.
std::string place(const ReadMeFinding& finding)
{
    if (finding.field.empty())
        return {};
    return (finding.line > 0 ? finding.field + ":" + std::to_string(finding.line) : finding.field) + ": ";
}

std::size_t widthFrom(const std::string& text)
{
    std::size_t width = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    // The number must fill the whole text: "80" passes, while "80x" stops early, "-5" is no
    // unsigned number and a value too large for size_t sets the error. Zero parses but is refused,
    // as no line could fit it.
    if (error != std::errc() || end != text.data() + text.size() || width == 0)
        throw UsageError("--width takes a whole number of columns from 1, not '" + text + "'");
    return width;
}

void writeJson(const std::vector<ReadMeFinding>& findings, std::size_t width, std::ostream& out)
{
    // The document is built whole before any of it goes to out. With no findings it is still
    // written, with an empty array, so a script can parse the output in both cases.
    JsonWriter json;
    json.beginObject();
    json.key("findings");
    json.beginArray();
    for (const ReadMeFinding& finding : findings) {
        json.beginObject(JsonWriter::Layout::OneLine);
        json.key("field");
        json.asciiString(finding.field);
        json.key("line");
        json.number(finding.line);
        json.key("kind");
        json.asciiString(kindName(finding.kind));
        json.key("text");
        // The text goes in as the project holds it, without the escaping of shown(); only the
        // message below carries the escaped form.
        json.string(finding.text.toStdU16String());
        json.key("replacement");
        json.string(finding.replacement.toStdU16String());
        json.key("message");
        json.string(QString::fromStdString(whatText(finding, width)).toStdU16String());
        json.endObject();
    }
    json.endArray();
    json.endObject();
    out << json.takeText();
}

} // namespace

std::string CheckCommand::usage() const
{
    // The part before the first blank line is what CommandLine prints after a usage error, so the
    // synopsis must stay first and hold no blank line itself.
    return "usage: pandolin-cli check PROJECT.pdl [--width N] [--format text|json] [--quiet]\n"
           "\n"
           "Reports, one line each as FIELD[:LINE]: what, what makes the ReadMe of\n"
           "PROJECT.pdl show differently in its readers' tools: NEC special characters\n"
           "and IBM extensions (other Shift_JIS decoders refuse or change them),\n"
           "half-width kana in the author's texts, an item of the layout that is empty\n"
           "or only an address's scheme, a tab, and with --width a line wider than N\n"
           "columns. A replacement that keeps the meaning is offered, never applied.\n"
           "Past 1000 findings the rest are counted in one last line, not listed.\n"
           "Exit status 1 when it reports anything, 0 when not.\n"
           "\n"
           "  --width N        also report the lines of the author's texts wider than N\n"
           "                   columns in the ReadMe (their indent counted)\n"
           "  --format json    the findings as JSON text, for scripts\n"
           "  --quiet          report nothing: the exit status alone\n";
}

std::vector<Option> CheckCommand::options() const
{
    // "--quiet" has no kind given and so is a Flag, the default of Option.
    return {{"--width", Option::Value}, {"--format", Option::Value}, {"--quiet"}};
}

int CheckCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(1, 1);
    const std::string format = parsed.value("--format").value_or("text");
    if (format != "text" && format != "json")
        throw UsageError("--format takes text or json, not '" + format + "'");
    ReadMeCheckOptions options;
    if (const auto width = parsed.value("--width"))
        options.width = widthFrom(*width);
    // Catches standard output redirected into the very project to be checked, before the project
    // is read.
    refuseOverwritingInput(parsed.positionals()[0], std::string(kStandardStream));
    const Project project = loadProjectFile(parsed.positionals()[0]);
    const std::vector<ReadMeFinding> findings = checkReadMe(project, options);
    // This is the command's own --quiet; the common -q is a separate flag and does not silence the
    // findings.
    if (!parsed.has("--quiet")) {
        if (format == "json") {
            writeJson(findings, options.width.value_or(0), streams.out);
        } else {
            for (const ReadMeFinding& finding : findings)
                streams.out << place(finding) << whatText(finding, options.width.value_or(0)) << '\n';
        }
    }
    // CommandLine also returns 1 for a CommandFailure, but that one leaves a message on the error
    // stream, while findings go to standard output.
    return findings.empty() ? 0 : 1;
}

} // namespace pandolin::cli

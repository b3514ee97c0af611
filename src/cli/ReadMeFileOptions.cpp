/*
 * Lays the command line's choices for a ReadMe file over a starting set, which comes in by value
 * and is returned changed. The order of the steps counts: format and encoding are settled first,
 * as the line end and the closing checks depend on them. Names that are unknown and options that
 * contradict each other end in a UsageError.
 */
#include "cli/ReadMeFileOptions.h"

#include "cli/Command.h"
#include "readmeformats/ReadMeFormats.h"

namespace pandolin::cli {
namespace {

// Unwraps the result of a name lookup; an empty one becomes an error that quotes the name and
// lists the choices.
template <typename Value>
Value named(std::optional<Value> value, const std::string& option, const std::string& name, const std::string& choices)
{
    if (!value)
        throw UsageError("unknown " + option + " '" + name + "': use " + choices);
    return *value;
}

} // namespace

ReadMeOutputOptions readMeFileOptions(const Arguments& parsed, ReadMeOutputOptions options)
{
    if (const auto name = parsed.value("--format"))
        options.format = named(readMeFormatNamed(*name), "format", *name, readMeFormatNames(", ", " or "));
    if (const auto name = parsed.value("--encoding"))
        options.encoding = named(readMeEncodingNamed(*name), "encoding", *name, "shift_jis or utf-8");
    if (const auto name = parsed.value("--line-end")) {
        // The two encodings keep separate line ends, so the encoding must be settled before this.
        // "--encoding utf-8 --line-end lf" sets lineEnd and leaves shiftJisLineEnd as it was.
        const ReadMeLineEnd lineEnd = named(readMeLineEndNamed(*name), "line end", *name, "crlf or lf");
        if (options.encoding == ReadMeEncoding::Utf8)
            options.lineEnd = lineEnd;
        else
            options.shiftJisLineEnd = lineEnd;
    }
    if (parsed.has("--bom"))
        options.byteOrderMark = true;
    if (parsed.has("--compatible"))
        options.compatible = true;
    if (parsed.has("--keep-empty-items"))
        options.leaveOutEmptyItems = false;
    if (parsed.has("--closing-block") && parsed.has("--no-closing-block"))
        throw UsageError("--closing-block and --no-closing-block exclude each other");
    if (parsed.has("--closing-block"))
        options.closingBlock = true;
    if (parsed.has("--no-closing-block"))
        options.closingBlock = false;
    // A format such as Markdown always writes the same encoding and line end.
    if (describe(options.format).fixed &&
        (parsed.value("--encoding") || parsed.has("--bom") || parsed.value("--line-end")))
        throw UsageError("--encoding, --bom and --line-end go with --format " +
                         std::string(describe(ReadMeFormat::Text).name) + " only");
    // Looks at the settled encoding, not at the option: --bom alone is accepted when the starting
    // choices are UTF-8 already.
    if (options.encoding == ReadMeEncoding::ShiftJis && parsed.has("--bom"))
        throw UsageError("--bom needs --encoding utf-8");
    return options;
}

} // namespace pandolin::cli

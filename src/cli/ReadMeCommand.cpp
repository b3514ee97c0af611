#include "cli/ReadMeCommand.h"

#include "cli/Arguments.h"
#include "cli/ValueOrFailure.h"
#include "cli/Profile.h"
#include "readmeformats/DownloadAddress.h"
#include "readmeformats/ReadMeFormats.h"
#include "usecases/ReadMeWriting.h"

namespace pandolin::cli {
namespace {

template <typename Value>
Value named(std::optional<Value> value, const std::string& option, const std::string& name, const std::string& choices)
{
    if (!value)
        throw UsageError("unknown " + option + " '" + name + "': use " + choices);
    return *value;
}

// The address is text in the user's locale, converted to Shift-JIS like
// every other text of the ReadMe. The profile's is checked the same way: one
// it may not hold is left out with a note.
std::string downloadAddress(const Arguments& parsed, const Profile& profile, std::ostream& err)
{
    const auto given = parsed.value("--download-url");
    if (!given) {
        if (profile.refusedDownloadUrl && !parsed.quiet())
            err << "note: the download address in " << profilePath() << " holds "
                << characterCode(*profile.refusedDownloadUrl).toStdString()
                << ", a control character or one that Shift-JIS cannot hold; it was left out\n";
        return profile.downloadUrl;
    }
    const DownloadAddress address = downloadAddressFrom(QString::fromLocal8Bit(given->c_str()));
    if (address.refused)
        throw UsageError("--download-url holds " + characterCode(*address.refused).toStdString() +
                         ", a control character or one that Shift-JIS cannot hold");
    return address.shiftJis;
}

ReadMeOutputOptions outputOptions(const Arguments& parsed, ReadMeOutputOptions options)
{
    if (const auto name = parsed.value("--format"))
        options.format = named(readMeFormatNamed(*name), "format", *name, readMeFormatNames(", ", " or "));
    if (const auto name = parsed.value("--encoding"))
        options.encoding = named(readMeEncodingNamed(*name), "encoding", *name, "shift_jis or utf-8");
    if (const auto name = parsed.value("--line-end")) {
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
    if (options.encoding == ReadMeEncoding::ShiftJis && parsed.has("--bom"))
        throw UsageError("--bom needs --encoding utf-8");
    return options;
}

} // namespace

std::string ReadMeCommand::usage() const
{
    return "usage: pandolin-cli readme PROJECT.pdl [-o FILE] [--download-url URL]\n"
           "                           [--format " +
           readMeFormatNames("|", "|") +
           "] [--encoding shift_jis|utf-8]\n"
           "                           [--bom] [--line-end crlf|lf] [--compatible]\n"
           "                           [--keep-empty-items]\n"
           "                           [--closing-block|--no-closing-block]\n"
           "                           [--no-profile] [-q]\n"
           "\n"
           "Writes the ReadMe of PROJECT.pdl (Shift-JIS, CR LF) to FILE, or to standard\n"
           "output without -o or with -o -; PROJECT.pdl - reads standard input. FILE may\n"
           "not be PROJECT.pdl.\n"
           "The download address, format, encoding, byte-order mark, line end and the\n"
           "other choices start as the desktop program's profile has them (pandolin.ini\n"
           "in the user's configuration folder); the options override it, --no-profile\n"
           "ignores it. A download address in the profile that the option would refuse\n"
           "is left out, with a note.\n"
           "\n"
           "The text is clean: one line end per line, every item indented alike, and an\n"
           "item whose text is empty left out (--keep-empty-items keeps its heading).\n"
           "--compatible writes the original program's bytes instead: a multi-line\n"
           "value's lines end in CR CR LF, the copyright's first line is indented twice,\n"
           "an empty value leaves its indent, and no item is left out. With --line-end lf\n"
           "and in UTF-8 every line still ends in one line end.\n"
           "--line-end lf ends every line of the Shift-JIS ReadMe in LF instead of CR LF.\n"
           "--encoding utf-8 writes UTF-8 instead: CR LF line ends unless --line-end lf,\n"
           "a byte-order mark with --bom. The file tree's comments start at the same\n"
           "display columns as in the Shift-JIS ReadMe; bytes that are no Shift-JIS\n"
           "character become U+FFFD.\n"
           "--format markdown writes the same layout as Markdown (UTF-8, LF, no mark),\n"
           "for README.md; --encoding, --bom and --line-end go with the text format.\n"
           "\n"
           "The closing block (a rule, the credit line, the download line, a rule) ends\n"
           "the ReadMe when there is a download address (--download-url URL, or the\n"
           "profile's) or with --closing-block, which without an address leaves out the\n"
           "download line. There is no built-in address. --no-closing-block leaves the\n"
           "block out.\n";
}

int ReadMeCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, {"-o", "--output", "--download-url", "--format", "--encoding", "--line-end"},
                           {"--bom", "--compatible", "--keep-empty-items", "--closing-block", "--no-closing-block"});
    parsed.expectPositionals(1, 1);
    const auto output = parsed.value("-o", "--output");
    const Profile profile = loadProfile(parsed, streams.err);
    const std::string downloadUrl = downloadAddress(parsed, profile, streams.err);
    const ReadMeOutputOptions options = outputOptions(parsed, profile.readMeOutput);
    const std::string projectPath = parsed.positionals()[0];
    refuseOverwritingInput(projectPath, output.value_or(std::string(kStandardStream)));

    const Project project = loadProjectFile(projectPath);
    const ReadMeRequest request{downloadUrl, options};
    if (output && *output != kStandardStream)
        valueOrFailure(writeReadMe(*output, project, request));
    else
        writeOutputFile(kStandardStream, valueOrFailure(readMeFor(project, request, projectPath)));
    return 0;
}

} // namespace pandolin::cli

/*
 * Writes a project's ReadMe from the command line, in one of two ways that run picks by whether -o
 * is given. With -o, a single file or standard output is written, starting from the choices of the
 * project's matching output or else of the profile, with the command-line options laid over them.
 * Without -o, the project's outputs are written together with their own choices, and options that
 * would change those choices are refused. Both ways settle the download address alike, through
 * downloadAddress. Wrong options are told before the project is loaded as far as they can be
 * judged without it, and they leave as a UsageError.
 */
#include "cli/ReadMeCommand.h"

#include "cli/Arguments.h"
#include "cli/ReadMeFileOptions.h"
#include "cli/ValueOrFailure.h"
#include "cli/PrintableText.h"
#include "cli/Profile.h"
#include "readmeformats/DownloadAddress.h"
#include "readmeformats/ReadMeFormats.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/ReadMeWriting.h"

namespace pandolin::cli {
namespace {

// The address is text in the user's locale, converted to Shift-JIS like
// every other text of the ReadMe.
std::optional<std::string> givenDownloadAddress(const Arguments& parsed)
{
    // No option gives nullopt, which differs from an option with an empty value: downloadAddress
    // goes on to the project's address only for nullopt.
    const auto given = parsed.value("--download-url");
    if (!given)
        return std::nullopt;
    // The argument arrives as bytes in the user's locale, so it goes through QString before the
    // Shift-JIS conversion. A refused character is reported by its code, as a control character
    // would not be readable in the message.
    const DownloadAddress address = downloadAddressFrom(QString::fromLocal8Bit(given->c_str()));
    if (address.refused)
        throw UsageError("--download-url holds " + characterCode(*address.refused).toStdString() +
                         ", a control character or one that Shift-JIS cannot hold");
    return address.shiftJis;
}

// The address the ReadMe is written with: the option's, else the project's,
// else the profile's, which is checked as the option is: one it may not hold
// is left out with a note.
std::string downloadAddress(const Arguments& parsed, const Project& project, const Profile& profile, std::ostream& err)
{
    // An address given by option wins over the other two. A refused one throws instead of falling
    // back, so a typing mistake cannot bring in another address unnoticed.
    if (auto given = givenDownloadAddress(parsed))
        return *given;
    // Tests whether the project holds an address, not whether that address has text: an empty one
    // that is present ends the search here, and the profile's is not used.
    if (project.downloadUrl)
        return *project.downloadUrl;
    // Reached only when neither the option nor the project gave an address, so a bad address in
    // the profile goes unmentioned while something else overrides it.
    if (profile.refusedDownloadUrl && !parsed.quiet())
        err << "note: the download address in " << profilePath() << " holds "
            << characterCode(*profile.refusedDownloadUrl).toStdString()
            << ", a control character or one that Shift-JIS cannot hold; it was left out\n";
    return profile.downloadUrl;
}

} // namespace

std::string ReadMeCommand::usage() const
{
    // The format names come from readMeFormatNames, which the error for an unknown --format uses
    // too, so both list the same formats.
    return "usage: pandolin-cli readme PROJECT.pdl [-o FILE] [--download-url URL]\n"
           "                           [--format " +
           readMeFormatNames("|", "|") +
           "] [--encoding shift_jis|utf-8]\n"
           "                           [--bom] [--line-end crlf|lf] [--compatible]\n"
           "                           [--keep-empty-items]\n"
           "                           [--closing-block|--no-closing-block]\n"
           "                           [--no-profile] [-q]\n"
           "\n"
           "Without -o, writes every output of PROJECT.pdl (the files the project is\n"
           "published with, each in its own format and choices) and names each on\n"
           "standard error; a project file from before the outputs were kept has one,\n"
           "as the desktop program's profile describes it. The outputs lie in the\n"
           "project's scanned folder, or beside PROJECT.pdl where that folder is not.\n"
           "With -o, writes the ReadMe to FILE, or to standard output with -o -;\n"
           "PROJECT.pdl - reads standard input. FILE may not be PROJECT.pdl. Its format\n"
           "is --format, else that of the project's output of that name, else its\n"
           "suffix's (.md and .markdown: Markdown; any other: text), and the other\n"
           "choices the output's, else the profile's (pandolin.ini in the user's\n"
           "configuration folder); the options override them, --no-profile ignores the\n"
           "profile. The download address is --download-url, else the project's, else\n"
           "the profile's; one in the profile that the option would refuse is left out,\n"
           "with a note.\n"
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

namespace {

// The choices a named file starts from: the project's output of that name,
// else the profile's with the format the name's suffix says, so that the
// profile never makes a ReadMe.txt of Markdown. Standard output gets the
// project's first output.
ReadMeOutputOptions startingOptions(const Project& project, const std::string& projectPath, const std::string& output,
                                    const ReadMeRequest& profile)
{
    // The profile goes in as well because a project that keeps no outputs of its own gets one
    // described by it.
    const std::vector<ProjectOutput> outputs = outputsOf(project, profile);
    // front() needs a list that is not empty, so outputsOf has to give at least one output even
    // for a project that keeps none.
    if (output == kStandardStream)
        return outputs.front().options;
    // Both paths are made absolute and normalized before they are compared, so different spellings
    // of one file match: from /work, "docs/../ReadMe.txt" becomes /work/ReadMe.txt. This works on
    // the text of the path alone: the file need not exist yet, and a symbolic link is not followed
    // to its target.
    const std::filesystem::path named = std::filesystem::absolute(output).lexically_normal();
    for (const ProjectOutput& candidate : outputs) {
        if (std::filesystem::absolute(outputPath(project, projectPath, candidate)).lexically_normal() == named)
            return candidate.options;
    }
    // Only the format is taken from the name; encoding, line ends and the rest stay the profile's.
    // With a profile set to Markdown, -o notes.txt still starts as text.
    ReadMeOutputOptions options = profile.options;
    options.format = formatForFileName(std::filesystem::path(output).filename().string());
    return options;
}

// Writes the one file or stream named with -o. readMeFileOptions runs twice: first over the
// profile's choices, to tell mistakes early, then over the choices found for this output, whose
// result is used.
void writeNamedFile(const Arguments& parsed, const std::string& projectPath, const std::string& output,
                    const Profile& profile, std::ostream& err)
{
    // Wrong options are told before the project is read, as far as they are
    // wrong whatever the project holds.
    ReadMeOutputOptions bySuffix = profile.readMeOutput;
    if (output != kStandardStream)
        bySuffix.format = formatForFileName(std::filesystem::path(output).filename().string());
    // The result is dropped on purpose: the call is made for the UsageError it may throw.
    readMeFileOptions(parsed, bySuffix);
    const Project project = loadProjectFile(projectPath);
    // Holds the profile's own address and choices, as startingOptions needs them; the request
    // below holds the address and choices that were settled on.
    const ReadMeRequest fromProfile{profile.downloadUrl, profile.readMeOutput};
    // Options that passed the first check can still fail here: if the project keeps its ReadMe.txt
    // as Markdown, --line-end lf suits the text format the suffix says but is refused against the
    // project's choice.
    const ReadMeRequest request{downloadAddress(parsed, project, profile, err),
                                readMeFileOptions(parsed, startingOptions(project, projectPath, output, fromProfile))};
    // A file is written by writeReadMe itself, while for standard output the finished ReadMe is
    // made first and then passed on, so a failure in making it puts nothing on the stream.
    if (output != kStandardStream)
        valueOrFailure(writeReadMe(output, project, request));
    else
        writeOutputFile(kStandardStream, valueOrFailure(readMeFor(project, request, projectPath)));
}

// Writes the project's outputs in one call, with one download address for them. --download-url is
// not among the refused options, since it changes the address and not how a file is written.
void writeEveryOutput(const Arguments& parsed, const std::string& projectPath, const Profile& profile,
                      std::ostream& err)
{
    for (const char* option : kReadMeFileOptions) {
        // The list mixes plain switches with options that take a value, so both has and value are
        // asked.
        if (parsed.has(option) || parsed.value(option))
            throw UsageError(std::string(option) +
                             " goes with -o FILE; without it every output is written with its own choices");
    }
    if (projectPath == kStandardStream)
        throw UsageError("a project from standard input has no folder for its outputs: name the file with -o");
    const Project project = loadProjectFile(projectPath);
    const ReadMeRequest request{downloadAddress(parsed, project, profile, err), profile.readMeOutput};
    const auto written = valueOrFailure(writeProjectOutputs(project, projectPath, request));
    if (!parsed.quiet()) {
        // A path may hold control characters; they are escaped so that the note stays readable.
        for (const std::filesystem::path& path : written)
            err << "wrote " << escapeControlCharacters(path.string()) << '\n';
    }
}

} // namespace

std::vector<Option> ReadMeCommand::options() const
{
    // The names in kReadMeFileOptions have to stand here too, spelled alike, because
    // readMeFileOptions and writeEveryOutput ask the parsed arguments for them by name.
    return {{"-o", Option::Value, "--output"},
            {"--download-url", Option::Value},
            {"--format", Option::Value},
            {"--encoding", Option::Value},
            {"--line-end", Option::Value},
            {"--bom"},
            {"--compatible"},
            {"--keep-empty-items"},
            {"--closing-block"},
            {"--no-closing-block"}};
}

int ReadMeCommand::run(const std::vector<std::string>& arguments, Streams& streams) const
{
    const Arguments parsed(arguments, options());
    parsed.expectPositionals(1, 1);
    const auto output = parsed.value("-o", "--output");
    const Profile profile = loadProfile(parsed, streams.err);
    const std::string projectPath = parsed.positionals()[0];
    givenDownloadAddress(parsed); // a wrong one is told before the project is read
    if (output) {
        // Comes before anything is read or written, so naming the project file as the output
        // cannot destroy it.
        refuseOverwritingInput(projectPath, *output);
        writeNamedFile(parsed, projectPath, *output, profile, streams.err);
    } else {
        writeEveryOutput(parsed, projectPath, profile, streams.err);
    }
    return 0;
}

} // namespace pandolin::cli

/*
 * Moves project files and raw bytes between the commands and either a path or a standard stream,
 * picking the route by comparing the path with "-". Loading reads the bytes first and then parses
 * them; saving to standard output builds the bytes and hands them to writeOutputFile. The standard
 * stream functions report by throwing FileError, which is caught here, while results for named
 * files go through valueOrFailure.
 */
#include "cli/Command.h"

#include "cli/ValueOrFailure.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"
#include "storage/SameFile.h"
#include "usecases/ProjectFiles.h"

#include <optional>

#include <unistd.h>

namespace pandolin::cli {

HugePageBuffer readInputFile(const std::filesystem::path& path, std::size_t limit)
{
    if (path != kStandardStream)
        return valueOrFailure(readInput(path, limit));
    try {
        return readStandardInput(limit);
    } catch (const FileError& error) {
        throw CommandFailure(englishText(error));
    }
}

Project loadProjectFile(const std::filesystem::path& path)
{
    // The bytes carry no path, so a name is passed along with them; a bare "-" would tell the
    // reader little.
    const std::string name = path == kStandardStream ? "standard input" : path.string();
    return valueOrFailure(projectFromFileBytes(readInputFile(path), name));
}

void writeOutputFile(const std::filesystem::path& path, std::string_view bytes)
{
    if (path != kStandardStream) {
        valueOrFailure(writeOutput(path, bytes));
        return;
    }
    try {
        writeStandardOutput(bytes);
    } catch (const FileError& error) {
        throw CommandFailure("cannot write " + englishText(error));
    }
}

namespace {

// The plain file an input or output is: "-" is the file a redirection made
// standard input or output.
std::optional<PlainFileIdentity> plainFileOf(const std::filesystem::path& path, int standardStream)
{
    return path == kStandardStream ? plainFileOpenAs(standardStream) : plainFileAt(path);
}

std::string shownName(const std::filesystem::path& path, const char* standardStream)
{
    return path == kStandardStream ? standardStream : path.string();
}

} // namespace

void refuseOverwritingInput(const std::filesystem::path& input, const std::filesystem::path& output,
                            std::string_view inputKind)
{
    const auto inputFile = plainFileOf(input, STDIN_FILENO);
    // The first test is needed because two empty optionals compare equal: without it, reading from
    // one pipe and writing to another would be refused as the same file.
    if (inputFile && inputFile == plainFileOf(output, STDOUT_FILENO))
        throw CommandFailure(shownName(output, "standard output") + ": is the " + std::string(inputKind) + " " +
                             shownName(input, "standard input") +
                             " itself; it is not overwritten (name another output file)");
}

void saveProjectFile(const std::filesystem::path& path, const Project& project)
{
    if (path != kStandardStream)
        valueOrFailure(saveProject(path, project));
    else
        writeOutputFile(path, writeProjectFile(project));
}

} // namespace pandolin::cli

#include "cli/Command.h"

#include "cli/ProblemText.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"
#include "storage/SameFile.h"
#include "usecases/ProjectFiles.h"

namespace pandolin::cli {

std::string readInputFile(const std::filesystem::path& path)
{
    if (path != kStandardStream)
        return valueOrFailure(readInput(path));
    try {
        return readStandardInput();
    } catch (const FileError& error) {
        throw CommandFailure(error.what());
    }
}

Project loadProjectFile(const std::filesystem::path& path)
{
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
        throw CommandFailure(std::string("cannot write ") + error.what());
    }
}

void refuseOverwritingInput(const std::filesystem::path& input, const std::filesystem::path& output)
{
    if (input == kStandardStream || output == kStandardStream)
        return;
    if (namesSameFile(input, output))
        throw CommandFailure(output.string() + ": is the project " + input.string() +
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

#include "cli/Command.h"

#include "storage/AtomicFile.h"
#include "storage/FormatError.h"
#include "storage/ProjectFile.h"

namespace pandolin::cli {

Project loadProjectFile(const std::filesystem::path& path)
{
    try {
        const std::string bytes = readFileBytes(path);
        if (bytes.empty())
            throw CommandFailure(path.string() + ": the file is empty, not a project file");
        return readProjectFile(bytes);
    } catch (const FileError& error) {
        throw CommandFailure(error.what());
    } catch (const FormatError& error) {
        throw CommandFailure(path.string() + ": not a valid project file: " + error.what());
    }
}

void writeOutputFile(const std::filesystem::path& path, std::string_view bytes)
{
    try {
        writeFileAtomically(path, bytes);
    } catch (const FileError& error) {
        throw CommandFailure(std::string("cannot write ") + error.what());
    }
}

void saveProjectFile(const std::filesystem::path& path, const Project& project)
{
    writeOutputFile(path, writeProjectFile(project));
}

}  // namespace pandolin::cli

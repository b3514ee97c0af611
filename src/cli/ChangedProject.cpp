/*
 * Builds the whole file in memory, so that a project that is too large is refused before the
 * destination is touched.
 */
#include "cli/ChangedProject.h"

#include "cli/Command.h"
#include "storage/FileReader.h"
#include "storage/ProjectFile.h"

namespace pandolin::cli {

void saveChangedProject(const std::filesystem::path& path, const Project& project, const std::string& valueName,
                        std::size_t valueSize)
{
    const std::string bytes = writeProjectFile(project);
    // A file of exactly kMaxInputFileBytes still passes; the shift by 20 turns bytes into whole
    // MiB.
    if (bytes.size() > kMaxInputFileBytes)
        throw UsageError(valueName + ": the value of " + std::to_string(valueSize) +
                         " bytes makes the project file larger than " + std::to_string(kMaxInputFileBytes >> 20) +
                         " MiB, more than can be read again");
    writeOutputFile(path, bytes);
}

} // namespace pandolin::cli

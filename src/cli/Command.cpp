#include "cli/Command.h"

#include "cli/ProblemText.h"
#include "usecases/ProjectFiles.h"

namespace pandolin::cli {

Project loadProjectFile(const std::filesystem::path& path)
{
    return valueOrFailure(loadProject(path));
}

void writeOutputFile(const std::filesystem::path& path, std::string_view bytes)
{
    valueOrFailure(writeOutput(path, bytes));
}

void saveProjectFile(const std::filesystem::path& path, const Project& project)
{
    valueOrFailure(saveProject(path, project));
}

} // namespace pandolin::cli

#include "usecases/ProjectTransfer.h"

#include "platform/ShiftJisTextCodec.h"
#include "storage/JsonError.h"
#include "storage/ProjectJson.h"
#include "usecases/ProjectFiles.h"

namespace pandolin {

std::string projectAsJson(const Project& project)
{
    return writeProjectJson(project, ShiftJisTextCodec());
}

Outcome<Done> exportProject(const std::filesystem::path& path, const Project& project)
{
    return writeOutput(path, [&](const ByteWrite& write) { writeProjectJson(project, ShiftJisTextCodec(), write); });
}

Outcome<Project> projectFromJson(std::string_view json, const std::string& file)
{
    return withinMemory<Project>(file, [&]() -> Outcome<Project> {
        try {
            return readProjectJson(json, ShiftJisTextCodec());
        } catch (const JsonError& error) {
            return Problem{Problem::Kind::NotProjectJson, file, error};
        }
    });
}

Outcome<Project> importProject(const std::filesystem::path& path)
{
    const Outcome<std::string> json = readInput(path);
    if (!json)
        return json.problem();
    return projectFromJson(json.value(), path.string());
}

} // namespace pandolin

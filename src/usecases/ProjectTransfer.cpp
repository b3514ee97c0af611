#include "usecases/ProjectTransfer.h"

#include "platform/ShiftJisTextCodec.h"
#include "storage/AtomicFile.h"
#include "storage/JsonError.h"
#include "storage/ProjectJson.h"

namespace pandolin {

std::string projectAsJson(const Project& project)
{
    return writeProjectJson(project, ShiftJisTextCodec());
}

Outcome<Project> projectFromJson(std::string_view json, const std::string& file)
{
    try {
        return readProjectJson(json, ShiftJisTextCodec());
    } catch (const JsonError& error) {
        return Problem{Problem::Kind::NotProjectJson, file, error.what()};
    }
}

Outcome<Project> importProject(const std::filesystem::path& path)
{
    std::string json;
    try {
        json = readFileBytes(path);
    } catch (const FileError& error) {
        return Problem{Problem::Kind::CannotRead, path.string(), error.reason()};
    }
    return projectFromJson(json, path.string());
}

} // namespace pandolin

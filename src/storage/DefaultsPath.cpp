/*
 * Derives the path of the defaults file from the path of the executable.
 */
#include "storage/DefaultsPath.h"

namespace pandolin {

std::filesystem::path defaultsFilePath(const std::filesystem::path& executable)
{
    std::string name = executable.filename().string();
    // The last dot counts: "tool.v2.exe" becomes "tool.v2.dat".
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    name += ".dat";
    return executable.parent_path() / name;
}

} // namespace pandolin

#include "system/StoredFolderPath.h"

#include "encoding/ShiftJis.h"
#include "scan/FileNameCodeSet.h"

namespace pandolin {

QString storedFolderPath(const Project& project)
{
    return fromShiftJis(project.folderPath).text;
}

std::filesystem::path storedFolderOnDisk(const Project& project)
{
    return encodeFileName(storedFolderPath(project));
}

// '?' is never the second byte of a Shift-JIS character.
bool storedFolderPathMayDiffer(const Project& project)
{
    return project.folderPath.find('?') != std::string::npos;
}

} // namespace pandolin

#include "platform/StoredFolderPath.h"

#include "platform/ShiftJis.h"

namespace pandolin {

QString storedFolderPath(const Project& project)
{
    return fromShiftJis(project.m_strFolderPath).text;
}

// '?' is never the second byte of a Shift-JIS character.
bool storedFolderPathMayDiffer(const Project& project)
{
    return project.m_strFolderPath.find('?') != std::string::npos;
}

} // namespace pandolin

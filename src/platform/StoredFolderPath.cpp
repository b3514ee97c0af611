/*
 * Decodes the project's Shift-JIS folder path, dropping the invalid-byte count.
 */
#include "platform/StoredFolderPath.h"

#include "platform/ShiftJis.h"

namespace pandolin {

QString storedFolderPath(const Project& project)
{
    return fromShiftJis(project.folderPath).text;
}

} // namespace pandolin

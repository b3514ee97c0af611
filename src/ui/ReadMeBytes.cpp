/*
 * Generates a project's ReadMe as bytes, and turns Shift-JIS bytes into text with LF for each CR
 * LF.
 */
#include "ui/ReadMeBytes.h"

#include "platform/ShiftJis.h"
#include "readme/ReadMeGenerator.h"

namespace pandolin {

std::string readMeBytes(Project& project, const QString& downloadUrl)
{
    // Comes first, as the generator reads the project afterwards.
    refreshUserItemNames(project);
    return generateReadMe(project, toShiftJis(downloadUrl).bytes);
}

QString readMeText(std::string_view bytes)
{
    return fromShiftJis(bytes).text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace pandolin

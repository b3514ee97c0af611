/*
 * Cleans the project's texts into file name characters and returns the first one usable, so a
 * blank candidate falls through to the next.
 */
#include "app/ProposedFileName.h"

#include "encoding/ShiftJis.h"

#include <QFileInfo>

namespace pandolin {
namespace {

QString fileNameCharacters(std::string_view projectText)
{
    QString name = toWidgetText(projectText);
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return name.trimmed();
}

// "." and ".." name folders, and a name of dots alone hides itself.
bool isUsable(const QString& name)
{
    // An empty name is refused too: it has 0 dots and size 0.
    return name.count(QLatin1Char('.')) != name.size();
}

} // namespace

QString proposedFileBaseName(const Project& project)
{
    // Slashes are already "_" here, so QFileInfo cuts off no folder part; only the last suffix
    // goes: "a.tar.gz" gives "a.tar".
    const QString dataName = QFileInfo(fileNameCharacters(project.dataName)).completeBaseName().trimmed();
    for (const QString& name : {fileNameCharacters(project.regName), dataName, fileNameCharacters(project.name)}) {
        if (isUsable(name))
            return name;
    }
    return QStringLiteral("Untitled");
}

} // namespace pandolin

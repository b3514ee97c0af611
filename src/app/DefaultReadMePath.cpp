/*
 * Chooses the folder in which a ReadMe is proposed, taking the first candidate that fits, and
 * joins the file name to it.
 */
#include "app/DefaultReadMePath.h"

#include "readmeformats/ReadMeFormats.h"

#include <QDir>
#include <QFileInfo>

namespace pandolin {
namespace {

QString outputFolder(const ReadMeFolders& folders)
{
    // Checked on each call, so a scanned folder deleted since then falls through to the next
    // choice.
    if (!folders.scannedFolder.isEmpty() && QFileInfo(folders.scannedFolder).isDir())
        return folders.scannedFolder;
    if (folders.programFolderWritable)
        return folders.programFolder;
    if (!folders.projectFile.isEmpty())
        return QFileInfo(folders.projectFile).absolutePath();
    return QDir::homePath();
}

} // namespace

QString defaultReadMePath(const ReadMeFolders& folders, ReadMeFormat format)
{
    return defaultReadMePath(folders, QString::fromUtf8(describe(format).fileName));
}

QString defaultReadMePath(const ReadMeFolders& folders, const QString& fileName)
{
    // Only builds the path; nothing is created or checked for an existing file.
    return QDir(outputFolder(folders)).filePath(fileName);
}

} // namespace pandolin

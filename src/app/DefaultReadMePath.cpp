/*
 * Proposes the full path for the ReadMe by picking the first usable folder and adding the file
 * name that fits the format.
 */
#include "app/DefaultReadMePath.h"

#include <QDir>
#include <QFileInfo>

namespace pandolin {
namespace {

const char* const kReadMeFileName = "ReadMe.txt";
const char* const kMarkdownFileName = "README.md";

QString outputFolder(const ReadMeFolders& folders)
{
    // A recorded folder that has since been deleted, or replaced by a file, fails isDir() and
    // falls through to the next choice.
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
    const char* const name = format == ReadMeFormat::Markdown ? kMarkdownFileName : kReadMeFileName;
    return QDir(outputFolder(folders)).filePath(QString::fromLatin1(name));
}

} // namespace pandolin

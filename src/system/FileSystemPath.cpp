/*
 * Converts paths both ways with QFile's name encoding, so that Qt and std::filesystem agree on the
 * bytes.
 */
#include "system/FileSystemPath.h"

#include <QFile>

namespace pandolin {

std::filesystem::path toFileSystemPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString fromFileSystemPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace pandolin

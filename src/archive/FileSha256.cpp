/*
 * Hashes a file by letting QCryptographicHash read the open device to its end, so the content need
 * not be loaded whole first.
 */
#include "archive/FileSha256.h"

#include "storage/FileError.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>

namespace pandolin {

QString fileSha256(const std::filesystem::path& path)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path.native())));
    // EIO stands in when errno is 0, so the error never carries a code that means success.
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, FileFault::system(errno ? errno : EIO));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        throw FileError(path, FileFault::system(EIO));
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace pandolin

/*
 * Gives a file's contents a key that can be compared with an earlier one. lookAt asks only for the
 * file's status, while contentOf opens and hashes it; both sort files through lookOf. What cannot
 * be read gets a key built from its stamp, so a change to it still shows.
 */
#include "app/FileContentKey.h"

#include "storage/FileDescriptor.h"
#include "storage/FileReader.h"

#include <QCryptographicHash>
#include <QFile>

#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace {

QByteArray keyOfLook(const FileLook& look)
{
    if (look.kind == FileLook::Kind::Missing)
        return missingKey();
    const FileStamp& stamp = *look.stamp;
    // The colons keep the numbers apart: 1 and 23 would otherwise read like 12 and 3.
    return QByteArrayLiteral("unreadable:") + QByteArray::number(quint64(stamp.device)) + ':' +
           QByteArray::number(quint64(stamp.inode)) + ':' + QByteArray::number(qint64(stamp.size)) + ':' +
           QByteArray::number(qint64(stamp.changedNanoseconds));
}

FileLook lookOf(const struct stat& status)
{
    const bool readable = S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= kMaxInputFileBytes;
    return {readable ? FileLook::Kind::Readable : FileLook::Kind::Unreadable, stampOf(status)};
}

} // namespace

FileLook lookAt(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return lookOf(status);
}

QByteArray missingKey()
{
    return QByteArrayLiteral("missing");
}

FileContent contentOf(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    const FileDescriptor file(open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) {
        // The open can also fail for a file that exists, such as one without read permission, so a
        // look by path decides between missing and unreadable.
        const FileLook look = lookAt(path);
        return {keyOfLook(look), look.stamp};
    }
    const FileLook look = lookOf(status);
    if (look.kind != FileLook::Kind::Readable)
        return {keyOfLook(look), look.stamp};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    std::array<char, 1 << 16> buffer;
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = read(file.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {keyOfLook(look), look.stamp};
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
        if (total > kMaxInputFileBytes) // grew while read
            return {keyOfLook({FileLook::Kind::Unreadable, look.stamp}), std::nullopt};
        digest.addData(QByteArrayView(buffer.data(), got));
    }
    // A stamp that differs after reading means the bytes may be mixed, so the digest is returned
    // without one.
    const bool unchanged = stampOfOpenFile(file.get()) == look.stamp;
    return {digest.result(), unchanged ? look.stamp : std::nullopt};
}

} // namespace pandolin

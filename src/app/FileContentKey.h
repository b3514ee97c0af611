#pragma once

#include "storage/FileStamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pandolin {

// What a watched file looks like from outside: missing, no plain file or one
// larger than any reader reads (each told apart by its stamp), or a plain
// file whose bytes a digest stands for.
struct FileLook {
    enum class Kind { Missing, Unreadable, Readable };
    Kind kind = Kind::Missing;
    std::optional<FileStamp> stamp;
};

// The look at the file's kind, size, identity and times, which opens nothing.
FileLook lookAt(const QString& path);

// What the file holds, as a key that equal contents share: a digest of a
// readable file's bytes, read without waiting on anything that is no plain
// file and never more than a reader reads; else a key of its look. The stamp
// is the file's as its bytes were read, or nothing where they changed while
// they were read. Safe on any thread.
struct FileContent {
    QByteArray key;
    std::optional<FileStamp> stamp;
};
FileContent contentOf(const QString& path);

// The key of a file that is not there.
QByteArray missingKey();

} // namespace pandolin

#pragma once

#include "model/HugePageBuffer.h"
#include "storage/FileDescriptor.h"
#include "storage/FileReader.h"
#include "storage/FileStamp.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace pandolin {

// An exclusive advisory lock (flock) on a project file, which the command-line
// tool holds while it reads, changes and replaces a project and the desktop
// program while it saves one, so that two changes made at once are made one
// after the other. The lock belongs to the open file, not to the process: it
// goes with its descriptor, however the holder ends, and no other descriptor
// of the same file that the holder closes takes it along. A writer replaces
// the file by a rename, so a lock holds the file as it was; whoever waited
// for it finds the name leading to the new file and locks that one.
class ProjectLock {
public:
    // The holder of a lock, when the wait for it ended first.
    enum class Holder { Exclusive, Shared };

    // Locks the plain file that path leads to (links followed), waiting up to
    // wait while another program holds a lock on it; nothing when there is no
    // plain file there, which its reader then tells. Throws a FileError: the
    // holder's kind of lock (with its process where the system tells it) when
    // the wait ended first, the system's reason when the file cannot be opened.
    static std::optional<ProjectLock> acquire(const std::filesystem::path& path, std::chrono::milliseconds wait);

    // The file as it was when locked.
    const FileStamp& stamp() const { return m_stamp; }
    // The locked file's bytes; a file larger than the limit is refused.
    HugePageBuffer read(std::size_t limit = kMaxInputFileBytes) const;

private:
    ProjectLock(FileDescriptor file, const FileStamp& stamp, std::filesystem::path path)
        : m_file(std::move(file)), m_stamp(stamp), m_path(std::move(path))
    {
    }

    FileDescriptor m_file;
    FileStamp m_stamp;
    std::filesystem::path m_path;
};

} // namespace pandolin

#pragma once

#include "model/Project.h"
#include "storage/FileStamp.h"
#include "storage/ProjectLock.h"
#include "usecases/Outcome.h"
#include "usecases/ReadMeWriting.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace pandolin {

// A project file that other programs may change at the same time: whoever
// changes it holds its lock (see ProjectLock) from the read, or the last look
// before the write, to the new file's taking its place, and replaces only the
// file it read, unchanged.

// How long the command-line tool waits for another program's lock unless told
// otherwise: far longer than any save takes, short enough for a script.
constexpr std::chrono::seconds kDefaultLockWait{30};
// How long the desktop program waits while it saves, its window still.
constexpr std::chrono::seconds kWindowLockWait{3};

// A project read under its file's lock, held until it goes. No lock where
// there was no plain file to lock.
struct LockedProject {
    std::optional<ProjectLock> lock;
    Project project;
};

// The project the file holds, read under its lock, waiting up to wait for
// another program's.
Outcome<LockedProject> loadLockedProject(const std::filesystem::path& path, std::chrono::milliseconds wait);

// The project the file holds, with the stamp of the file it was read from.
struct StampedProject {
    Project project;
    FileStamp stamp;
};
Outcome<StampedProject> loadStampedProject(const std::filesystem::path& path);

// Writes the project where a project was read under the lock: only over that
// file, unchanged, or where it was none, over none.
Outcome<std::optional<FileStamp>> saveLockedProject(const std::filesystem::path& path, const LockedProject& read);

// Writes the project to path under the lock of the file there, waiting up to
// wait: over expected only (the file as this program read or wrote it last),
// or without expectation over the file as locked; where no file is, only
// where none appears meanwhile. A file that another program changed since
// expected is refused as ChangedMeanwhile, nothing written.
Outcome<std::optional<FileStamp>> saveSharedProject(const std::filesystem::path& path, const Project& project,
                                                    const std::optional<FileStamp>& expected,
                                                    std::chrono::milliseconds wait);

// The outputs written with a project and the stamp of its new file.
struct ProjectWithOutputsWritten {
    std::vector<std::filesystem::path> outputs;
    std::optional<FileStamp> stamp;
};

// Writes the project to path with every output, all or none (see
// writeProjectWithOutputs), under the lock and over expected only, as
// saveSharedProject writes the project alone.
Outcome<ProjectWithOutputsWritten> saveSharedProjectWithOutputs(const std::filesystem::path& path,
                                                                const Project& project,
                                                                const std::optional<FileStamp>& expected,
                                                                std::chrono::milliseconds wait,
                                                                const ReadMeRequest& profile);

// Whether a problem is the refusal of a file that another program changed
// since it was read.
bool changedMeanwhile(const Problem& problem);

} // namespace pandolin

/*
 * Loads and saves a project file while holding its lock, so that a save replaces only the file
 * that was read. A caller either keeps the lock from loadLockedProject through saveLockedProject,
 * or reads with loadStampedProject and later hands the stamp to one of the shared saves, which
 * take the lock anew. Each save lets replacingAfter turn lock and stamp into the condition for the
 * write. FileErrors from locking and reading become Problems here.
 */
#include "usecases/SharedProjectFile.h"

#include "usecases/ProjectFiles.h"
#include "usecases/ProjectOutputs.h"

#include <variant>

namespace pandolin {
namespace fs = std::filesystem;

namespace {

// Success with an empty optional means there was no plain file to lock; only a FileError becomes a
// Problem, told as CannotWrite even when the caller is about to read.
Outcome<std::optional<ProjectLock>> locked(const fs::path& path, std::chrono::milliseconds wait)
{
    try {
        return ProjectLock::acquire(path, wait);
    } catch (const FileError& error) {
        return Problem{path.string(), Problem::CannotWrite{error.fault()}};
    }
}

// What a write may replace where the file was locked, or where nothing was
// there to lock: no file where there is none, and a device, a pipe or a
// descriptor's name written into as ever.
Replacing replacingAfter(const fs::path& path, const std::optional<ProjectLock>& lock,
                         const std::optional<FileStamp>& expected)
{
    // The caller's stamp goes before the lock's own. If another program saved after the caller's
    // read but before this lock, the lock's stamp would match that newer file and the write would
    // lose it.
    if (lock)
        return Replacing::onlyFile(expected.value_or(lock->stamp()));
    // symlink_status does not follow links, so a link to nothing still counts as something there;
    // the error code keeps the call from throwing.
    std::error_code unknown;
    return fs::exists(fs::symlink_status(path, unknown)) ? Replacing{} : Replacing::noFile();
}

} // namespace

Outcome<LockedProject> loadLockedProject(const fs::path& path, std::chrono::milliseconds wait)
{
    Outcome<std::optional<ProjectLock>> lock = locked(path, wait);
    if (!lock)
        return lock.problem();
    if (!lock.value()) { // the reader tells what is there instead
        Outcome<Project> project = loadProject(path);
        if (!project)
            return project.problem();
        // The missing lock is kept in the result, so that saveLockedProject later asks what is at
        // the path instead of comparing stamps.
        return LockedProject{std::nullopt, std::move(project.value())};
    }
    // Refusals such as a file too large are the reader's, as for any read.
    Outcome<HugePageBuffer> bytes = withinMemory<HugePageBuffer>(path.string(), [&]() -> Outcome<HugePageBuffer> {
        try {
            return lock.value()->read();
        } catch (const FileError& error) {
            return Problem{path.string(), Problem::CannotRead{error.fault()}};
        }
    });
    if (!bytes)
        return bytes.problem();
    Outcome<Project> project = projectFromFileBytes(std::move(bytes.value()), path.string());
    if (!project)
        return project.problem();
    // The lock moves out only on success; on the earlier returns it is destroyed with this
    // function's locals.
    return LockedProject{std::move(lock.value()), std::move(project.value())};
}

Outcome<StampedProject> loadStampedProject(const fs::path& path)
{
    Outcome<StampedBytes> read = withinMemory<StampedBytes>(path.string(), [&]() -> Outcome<StampedBytes> {
        try {
            return readStampedFile(path);
        } catch (const FileError& error) {
            return Problem{path.string(), Problem::CannotRead{error.fault()}};
        }
    });
    if (!read)
        return read.problem();
    const FileStamp stamp = read.value().stamp;
    Outcome<Project> project = projectFromFileBytes(std::move(read.value().bytes), path.string());
    if (!project)
        return project.problem();
    return StampedProject{std::move(project.value()), stamp};
}

Outcome<std::optional<FileStamp>> saveLockedProject(const fs::path& path, const LockedProject& read)
{
    // No expected stamp is needed, because the lock has been held since the read and its own stamp
    // describes that file.
    return saveProject(path, read.project, replacingAfter(path, read.lock, std::nullopt));
}

Outcome<std::optional<FileStamp>> saveSharedProject(const fs::path& path, const Project& project,
                                                    const std::optional<FileStamp>& expected,
                                                    std::chrono::milliseconds wait)
{
    const Outcome<std::optional<ProjectLock>> lock = locked(path, wait);
    if (!lock)
        return lock.problem();
    return saveProject(path, project, replacingAfter(path, lock.value(), expected));
}

Outcome<ProjectWithOutputsWritten> saveSharedProjectWithOutputs(const fs::path& path, const Project& project,
                                                                const std::optional<FileStamp>& expected,
                                                                std::chrono::milliseconds wait,
                                                                const ReadMeRequest& profile)
{
    const Outcome<std::optional<ProjectLock>> lock = locked(path, wait);
    if (!lock)
        return lock.problem();
    Outcome<std::vector<fs::path>> outputs =
        writeProjectWithOutputs(project, path, profile, replacingAfter(path, lock.value(), expected));
    if (!outputs)
        return outputs.problem();
    // The lock is still in scope while the new file's stamp is taken, so the caller can pass that
    // stamp as expected in its next save.
    return ProjectWithOutputsWritten{std::move(outputs.value()), stampAt(path)};
}

bool changedMeanwhile(const Problem& problem)
{
    // The same fault kind inside a CannotRead does not count: only a refused write does.
    const auto* write = std::get_if<Problem::CannotWrite>(&problem.detail);
    return write && write->fault.kind == FileFault::Kind::ChangedMeanwhile;
}

} // namespace pandolin

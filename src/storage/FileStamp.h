#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include <sys/stat.h>

namespace pandolin {

// Which file a name led to and when its bytes or its entry last changed, as
// the system keeps them. The change time cannot be set back by any program,
// so two equal stamps of one name mean that the file was neither replaced
// nor written in between.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

inline FileStamp stampOf(const struct stat& status)
{
    constexpr std::int64_t kBillion = 1000000000;
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), status.st_size,
            status.st_mtim.tv_sec * kBillion + status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec * kBillion + status.st_ctim.tv_nsec};
}

// The stamp of the file open as the descriptor; nothing when it cannot be told.
inline std::optional<FileStamp> stampOfOpenFile(int descriptor)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return std::nullopt;
    return stampOf(status);
}

// The stamp of the file that path leads to, links followed; nothing for no file.
inline std::optional<FileStamp> stampAt(const std::filesystem::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return stampOf(status);
}

} // namespace pandolin

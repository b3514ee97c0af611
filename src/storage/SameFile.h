#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace pandolin {

// Whether the two paths name the same file, under any name: through a link,
// a hard link or another spelling. False when either names no file.
bool namesSameFile(const std::filesystem::path& left, const std::filesystem::path& right);

// A plain file as the system knows it, whatever its names.
struct PlainFileIdentity {
    std::uint64_t device;
    std::uint64_t inode;
    bool operator==(const PlainFileIdentity&) const = default;
};

// The plain file at the path, links followed; nothing for no file or one of
// another kind.
std::optional<PlainFileIdentity> plainFileAt(const std::filesystem::path& path);

// The plain file open as the descriptor, as a redirection makes standard
// input or output; nothing for a pipe, terminal or other kind of file.
std::optional<PlainFileIdentity> plainFileOpenAs(int descriptor);

} // namespace pandolin

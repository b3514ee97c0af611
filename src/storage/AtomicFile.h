#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pandolin {

// A file that could not be read or written: names the file and gives the
// operating system's reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, const std::string& reason);

    const std::filesystem::path& path() const { return m_path; }
    const std::string& reason() const { return m_reason; }

private:
    std::filesystem::path m_path;
    std::string m_reason;
};

// The bytes of a plain file; a device or pipe is refused, as it may never end.
std::string readFileBytes(const std::filesystem::path& path);

// The file's bytes, or nothing when there is no such file.
std::optional<std::string> readFileIfExists(const std::filesystem::path& path);

// Writes the whole file to a temporary file in the same folder and renames it
// over the target, so that a failed write leaves the old file as it was.
// A read-only target is refused, as opening it for writing would be; a link
// is followed; a device or pipe (such as /dev/full) is written into directly.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pandolin

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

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

} // namespace pandolin

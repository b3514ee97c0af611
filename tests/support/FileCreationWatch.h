#pragma once

#include <sys/inotify.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace pandolin::test {

// Watches a folder for the next file made in it, so that a test can look at
// a temporary file, or interrupt its writer, the moment it appears.
class FileCreationWatch {
public:
    explicit FileCreationWatch(const std::filesystem::path& folder)
        : m_folder(folder), m_descriptor(inotify_init1(IN_CLOEXEC))
    {
        if (m_descriptor >= 0)
            inotify_add_watch(m_descriptor, folder.c_str(), IN_CREATE);
    }
    ~FileCreationWatch()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    FileCreationWatch(const FileCreationWatch&) = delete;
    FileCreationWatch& operator=(const FileCreationWatch&) = delete;

    // The path of the next file made, or nothing if none is made within the
    // time given.
    std::optional<std::filesystem::path> next(int timeoutMilliseconds)
    {
        pollfd ready{m_descriptor, POLLIN, 0};
        if (m_descriptor < 0 || poll(&ready, 1, timeoutMilliseconds) != 1)
            return std::nullopt;
        alignas(inotify_event) char buffer[sizeof(inotify_event) + 256 + 1];
        if (read(m_descriptor, buffer, sizeof buffer) <= 0)
            return std::nullopt;
        const auto* event = reinterpret_cast<const inotify_event*>(buffer);
        return m_folder / std::string(event->name);
    }

private:
    std::filesystem::path m_folder;
    int m_descriptor;
};

} // namespace pandolin::test

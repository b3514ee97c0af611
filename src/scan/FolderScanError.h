#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <utility>
#include <variant>

namespace pandolin {

// Why a folder cannot be scanned at all, in parts, so that each program can
// word it for its user.
struct FolderScanFault {
    // The path leads nowhere: error is the errno of following it (ENOENT for
    // a folder that does not exist).
    struct CannotReach {
        int error;

        bool operator==(const CannotReach&) const = default;
    };
    // The path leads to something other than a folder.
    struct NotAFolder {
        bool operator==(const NotAFolder&) const = default;
    };
    // The folder cannot be opened or its entries listed: error is the errno,
    // 0 when the system gave none.
    struct CannotRead {
        int error;

        bool operator==(const CannotRead&) const = default;
    };
    // The folder holds more files and folders than a scan takes.
    struct TooManyEntries {
        std::size_t limit;

        bool operator==(const TooManyEntries&) const = default;
    };

    using Detail = std::variant<CannotReach, NotAFolder, CannotRead, TooManyEntries>;

    Detail detail;
};

// A folder that cannot be scanned at all, and why. Whoever reports it words
// it.
class FolderScanError : public std::exception {
public:
    FolderScanError(std::filesystem::path folder, FolderScanFault::Detail detail)
        : m_folder(std::move(folder)), m_fault{std::move(detail)}
    {
    }

    const std::filesystem::path& folder() const { return m_folder; }
    const FolderScanFault& fault() const { return m_fault; }

    const char* what() const noexcept override { return "pandolin::FolderScanError"; }

private:
    std::filesystem::path m_folder;
    FolderScanFault m_fault;
};

} // namespace pandolin

#include "storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

namespace pandolin {
namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string systemReason()
{
    return std::strerror(errno);
}

fs::path temporarySibling(const fs::path& path)
{
    static std::mt19937_64 random{std::random_device{}()};
    auto name = path.filename().string() + ".tmp-" + std::to_string(random() % 1000000000);
    return path.parent_path() / name;
}

// Errors name the file the user asked for, not the temporary file.
void writeAll(const fs::path& file, std::string_view bytes, const fs::path& named)
{
    FileHandle handle(std::fopen(file.c_str(), "wb"));
    if (!handle)
        throw FileError(named, systemReason());
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), handle.get()) != bytes.size())
        throw FileError(named, systemReason());
    if (std::fclose(handle.release()) != 0)
        throw FileError(named, systemReason());
}

// Where the bytes go: a link is followed, so that it stays a link to the new
// file; a directory or a read-only file is refused, as opening it for writing
// would be.
fs::path writableTarget(const fs::path& path, const fs::file_status& status)
{
    if (fs::is_directory(status))
        throw FileError(path, std::strerror(EISDIR));
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw FileError(path, "the file is read-only");
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

void replaceAtomically(const fs::path& target, std::string_view bytes, const fs::path& named)
{
    const fs::path temporary = temporarySibling(target);
    try {
        writeAll(temporary, bytes, named);
        std::error_code error;
        if (fs::exists(target, error))
            fs::permissions(temporary, fs::status(target, error).permissions(), error);
        fs::rename(temporary, target, error);
        if (error)
            throw FileError(named, error.message());
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

}  // namespace

FileError::FileError(const fs::path& path, const std::string& reason)
    : std::runtime_error(path.string() + ": " + reason), m_path(path), m_reason(reason)
{
}

// Reads straight into a buffer of the file's size, then whatever may have
// been added since. Only plain files are read: a device or a pipe may never end.
std::string readFileBytes(const fs::path& path)
{
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw FileError(path, systemReason());
    std::error_code statusError;
    const auto status = fs::status(path, statusError);
    if (!statusError && !fs::is_regular_file(status) && !fs::is_directory(status))
        throw FileError(path, "not a regular file");
    std::error_code sizeError;
    const auto expected = fs::file_size(path, sizeError);
    std::string bytes(sizeError ? 0 : static_cast<std::size_t>(expected), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.append(chunk, got);
    if (std::ferror(file.get()))
        throw FileError(path, systemReason());
    return bytes;
}

std::optional<std::string> readFileIfExists(const fs::path& path)
{
    std::error_code error;
    if (!fs::exists(path, error) && !error)
        return std::nullopt;
    return readFileBytes(path);
}

void writeFileAtomically(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    const auto status = fs::status(path, error);
    if (!fs::exists(status)) {
        replaceAtomically(path, bytes, path);
        return;
    }
    // A device or a pipe is written into; renaming over it would replace it.
    if (!fs::is_regular_file(status) && !fs::is_directory(status)) {
        writeAll(path, bytes, path);
        return;
    }
    replaceAtomically(writableTarget(path, status), bytes, path);
}

}  // namespace pandolin

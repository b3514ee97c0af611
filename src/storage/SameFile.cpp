/*
 * Tells whether two names lead to one file by asking the system, not by comparing spellings. Both
 * status queries end in plainFile, so an identity taken from a path can be compared with one taken
 * from an open descriptor.
 */
#include "storage/SameFile.h"

#include <system_error>

#include <sys/stat.h>

namespace pandolin {
namespace {

std::optional<PlainFileIdentity> plainFile(int result, const struct stat& status)
{
    // A failed query leaves no status to judge, so result is tested first.
    if (result != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return PlainFileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

} // namespace

bool namesSameFile(const std::filesystem::path& left, const std::filesystem::path& right)
{
    std::error_code error;
    return std::filesystem::equivalent(left, right, error) && !error;
}

std::optional<PlainFileIdentity> plainFileAt(const std::filesystem::path& path)
{
    struct stat status {};
    const int result = stat(path.c_str(), &status);
    return plainFile(result, status);
}

std::optional<PlainFileIdentity> plainFileOpenAs(int descriptor)
{
    struct stat status {};
    const int result = fstat(descriptor, &status);
    return plainFile(result, status);
}

} // namespace pandolin

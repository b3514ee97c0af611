/*
 * Copies the extended attributes of one file to another that is already open, and removes an
 * access ACL that the source did not have. The names are listed first, then each value is read by
 * path, compared with what the open file holds and set only if it differs. The path called named
 * serves the error messages alone. A failure throws midway, and attributes set before it stay on
 * the open file.
 */
#include "storage/ExtendedAttributes.h"

#include "storage/FileError.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/xattr.h>

namespace pandolin {
namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";

FileError notKept(const std::filesystem::path& named, const std::string& name, int error)
{
    FileFault fault(FileFault::Kind::AttributeNotKept, error);
    fault.attribute = name == kAccessAcl ? "ACL" : "extended attribute " + name;
    return FileError(named, fault);
}

// Asks for the size, then for the bytes, again while another process makes
// them grow in between (ERANGE); nothing when there is no such attribute.
template <typename Read> std::optional<std::string> readGrowing(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        // The callers read errno after an empty result, so nothing that may change it can come
        // between the failed call and their check.
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) {
            // The value may have shrunk since its size was asked for, so the surplus is cut off.
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// POSIX lets the two codes differ, though on Linux they are the same number.
bool unsupported(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP;
}

std::vector<std::string> attributeNames(const std::filesystem::path& from, const std::filesystem::path& named)
{
    const auto list =
        readGrowing([&](char* buffer, std::size_t size) { return listxattr(from.c_str(), buffer, size); });
    if (!list) {
        if (unsupported(errno))
            return {};
        throw notKept(named, "extended attributes", errno);
    }
    std::vector<std::string> names;
    // The names come one after another, each ended by a NUL. In "user.a\0user.b\0" the first ends
    // at 6, so the second starts at 7; it ends at 13, and 14 is the size, which stops the loop.
    for (std::size_t start = 0; start < list->size();) {
        const std::size_t end = list->find('\0', start);
        names.push_back(list->substr(start, end - start));
        start = end == std::string::npos ? list->size() : end + 1;
    }
    return names;
}

std::optional<std::string> valueOnFile(int file, const std::string& name)
{
    return readGrowing([&](char* buffer, std::size_t size) { return fgetxattr(file, name.c_str(), buffer, size); });
}

void copyAttribute(const std::filesystem::path& from, int to, const std::string& name,
                   const std::filesystem::path& named)
{
    const auto value =
        readGrowing([&](char* buffer, std::size_t size) { return getxattr(from.c_str(), name.c_str(), buffer, size); });
    if (!value) {
        // The attribute was there when the names were listed, so its absence now is no error.
        if (errno == ENODATA) // taken off meanwhile
            return;
        throw notKept(named, name, errno);
    }
    // An attribute the new file has already (a security label its folder
    // gives every new file) need not be, and may not be, set again.
    if (valueOnFile(to, name) == value)
        return;
    // Flags of 0 let the call create the attribute or replace one with another value.
    if (fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
        throw notKept(named, name, errno);
}

} // namespace

void copyExtendedAttributes(const std::filesystem::path& from, int to, const std::filesystem::path& named)
{
    bool hadAcl = false;
    for (const std::string& name : attributeNames(from, named)) {
        // Remembered from the list of names, since afterwards the open file's ACL alone would not
        // tell whether it was copied or came from the folder.
        hadAcl = hadAcl || name == kAccessAcl;
        copyAttribute(from, to, name, named);
    }
    // Removal is tried only when an ACL is found, because removing a missing attribute would
    // itself fail.
    if (!hadAcl && valueOnFile(to, kAccessAcl) && fremovexattr(to, kAccessAcl) != 0)
        throw notKept(named, kAccessAcl, errno);
}

} // namespace pandolin

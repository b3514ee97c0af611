#pragma once

#include <filesystem>

namespace pandolin {

// Gives the open file every extended attribute of the file at from, its ACL
// (system.posix_acl_access) among them, so that a file replaced by a new one
// keeps them. An ACL the new file got from its folder's default ACL, where
// the old file had none, is taken off again: no one gains a right. An
// attribute that cannot be given is a FileError naming the file and the
// attribute; a file system without extended attributes has none to give.
void copyExtendedAttributes(const std::filesystem::path& from, int to, const std::filesystem::path& named);

} // namespace pandolin

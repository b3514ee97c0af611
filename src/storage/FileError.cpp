/*
 * Words a file fault in English according to its kind, adding the details that kind carries, such
 * as the errno value or the target of a link.
 */
#include "storage/FileError.h"

#include "storage/FileReader.h"

#include <cstring>

namespace pandolin {

std::string FileFault::describe() const
{
    switch (kind) {
    case Kind::System:
        // The text is copied into the returned string, so a later strerror call cannot change it.
        return std::strerror(error);
    case Kind::NotPlainFile:
        return "not a plain file (a pipe, socket or device), so it is not read";
    case Kind::TooLarge:
        // Shifting by 20 divides by 1,048,576 and drops any fraction: 67,108,864 bytes would read
        // as 64 MiB.
        return "the file is larger than " + std::to_string(kMaxInputFileBytes >> 20) +
               " MiB, more than this program reads";
    case Kind::LinkLoop:
        return "the link is part of a loop of links";
    case Kind::DanglingLink:
        return "the link leads to " + linkTarget + ", which does not exist";
    case Kind::ReadOnly:
        return "the file is read-only";
    case Kind::NoneMadeInSystemFolder:
        return "no such file, and none is made in /dev, /proc or /sys";
    }
    return {};
}

FileError::FileError(const std::filesystem::path& path, const FileFault& fault)
    : std::runtime_error(path.string() + ": " + fault.describe()), m_path(path), m_fault(fault),
      m_reason(fault.describe())
{
}

} // namespace pandolin

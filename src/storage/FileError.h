#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

namespace pandolin {

// Why a file could not be read or written, in parts, so that each program
// can word it for its user: the operating system's error number, or one of
// this program's own refusals.
struct FileFault {
    enum class Kind {
        System,                 // error: the errno value
        NotPlainFile,           // a pipe, socket or device, which is not read
        TooLarge,               // number: the limit in bytes, which the file exceeds
        LinkLoop,               // the link is part of a loop of links
        DanglingLink,           // linkTarget: where the link leads, which does not exist
        ReadOnly,               // the file's rights forbid writing
        NoneMadeInSystemFolder, // no such file in /dev, /proc or /sys, where none is made
        NoReader,               // a FIFO that no program reads, which would be waited on
        SeveralLinks,           // number: the file's count of names (hard links), which a new file would split
        AttributeNotKept,       // attribute, error: an extended attribute or ACL the new file could not be given
        TooLargeToReadBack,     // number: the limit in bytes of what this program reads, which the output exceeds
        IsTheProjectFile,       // an output of the project that would be written over the project file
        LockedExclusive,        // number: the process (0: not told) that held an exclusive lock through the wait
        LockedShared,           // number: the same for a shared lock
        ChangedMeanwhile,       // the file is no longer the one read: changed, replaced or a link put in its place
        AlreadyExists,          // a file that is not replaced is there, or appeared while the new one was written
    };

    FileFault(Kind kind, int error = 0, std::string linkTarget = {})
        : kind(kind), error(error), linkTarget(std::move(linkTarget))
    {
    }
    static FileFault system(int error) { return {Kind::System, error}; }
    static FileFault withNumber(Kind kind, std::uint64_t number)
    {
        FileFault fault(kind);
        fault.number = number;
        return fault;
    }

    Kind kind;
    int error;
    std::string linkTarget;
    std::string attribute;
    std::uint64_t number = 0;

    bool operator==(const FileFault&) const = default;
};

// A file that could not be read or written, and why. Whoever reports it
// words it.
class FileError : public std::exception {
public:
    FileError(std::filesystem::path path, const FileFault& fault) : m_path(std::move(path)), m_fault(fault) {}

    const std::filesystem::path& path() const { return m_path; }
    const FileFault& fault() const { return m_fault; }

    const char* what() const noexcept override { return "pandolin::FileError"; }

private:
    std::filesystem::path m_path;
    FileFault m_fault;
};

} // namespace pandolin

/*
 * Tells a file fault in English, either alone or after the path of the file it concerns. The kind
 * picks the sentence and also decides what the fault's number means: a size in bytes, a count of
 * links or a process.
 */
#include "wording/EnglishFaultText.h"

#include <cstring>

namespace pandolin {

std::string englishText(const FileFault& fault)
{
    using Kind = FileFault::Kind;
    switch (fault.kind) {
    case Kind::System:
        // The number in error is an errno value, worded by the C library.
        return std::strerror(fault.error);
    case Kind::NotPlainFile:
        return "not a plain file (a pipe, socket or device), so it is not read";
    case Kind::TooLarge:
        // The shift by 20 divides bytes by 1048576 and rounds down: 67108864 gives 64, and so does
        // anything below 65 MiB.
        return "the file is larger than " + std::to_string(fault.number >> 20) + " MiB, more than this program reads";
    case Kind::LinkLoop:
        return "the link is part of a loop of links";
    case Kind::DanglingLink:
        return "the link leads to " + fault.linkTarget + ", which does not exist";
    case Kind::ReadOnly:
        return "the file is read-only";
    case Kind::NoneMadeInSystemFolder:
        return "no such file, and none is made in /dev, /proc or /sys";
    case Kind::NoReader:
        return "a FIFO that no program reads; nothing is written";
    case Kind::SeveralLinks:
        return "the file has " + std::to_string(fault.number) +
               " names (hard links), which a new file would part; it is not written (write another name, or remove "
               "the other links)";
    case Kind::AttributeNotKept:
        // Two details are joined here: which attribute could not be set, and the system's reason.
        return "the new file cannot be given the old one's " + fault.attribute + " (" + std::strerror(fault.error) +
               "); it is not written";
    case Kind::TooLargeToReadBack:
        return "the file would be larger than " + std::to_string(fault.number >> 20) +
               " MiB, more than this program reads back; it is not written";
    case Kind::IsTheProjectFile:
        return "this output is the project file itself; nothing is written";
    case Kind::LockedExclusive:
    case Kind::LockedShared:
        // One sentence serves both lock kinds. A number of 0 means the holder is not known, and
        // the part in brackets is left out; with 4711 it reads "(process 4711)". The leading
        // std::string is needed because two character pointers cannot be added.
        return std::string("another program holds ") +
               (fault.kind == Kind::LockedShared ? "a shared lock" : "an exclusive lock") + " (flock) on the file" +
               (fault.number ? " (process " + std::to_string(fault.number) + ")" : std::string()) +
               " and did not let go of it in time; nothing is written (--wait SECONDS waits longer)";
    case Kind::ChangedMeanwhile:
        return "another program changed or replaced the file, or put a link in its place, since it was read; "
               "nothing is written";
    case Kind::AlreadyExists:
        return "already exists; it is not overwritten (name a new file)";
    }
    // Reached only by a value outside the enumerators, which yields an empty reason.
    return {};
}

std::string englishText(const FileError& error)
{
    return error.path().string() + ": " + englishText(error.fault());
}

} // namespace pandolin

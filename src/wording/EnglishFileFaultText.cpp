#include "wording/EnglishFaultText.h"

#include <cstring>

namespace pandolin {

std::string englishText(const FileFault& fault)
{
    using Kind = FileFault::Kind;
    switch (fault.kind) {
    case Kind::System:
        return std::strerror(fault.error);
    case Kind::NotPlainFile:
        return "not a plain file (a pipe, socket or device), so it is not read";
    case Kind::TooLarge:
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
        return "the new file cannot be given the old one's " + fault.attribute + " (" + std::strerror(fault.error) +
               "); it is not written";
    case Kind::TooLargeToReadBack:
        return "the file would be larger than " + std::to_string(fault.number >> 20) +
               " MiB, more than this program reads back; it is not written";
    case Kind::IsTheProjectFile:
        return "this output is the project file itself; nothing is written";
    }
    return {};
}

std::string englishText(const FileError& error)
{
    return error.path().string() + ": " + englishText(error.fault());
}

} // namespace pandolin

#pragma once

#include "archive/ArchiveNameForm.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace pandolin {

// Why an archive could not be made from the file tree, in parts, so that each
// program can word it for its user. item is the path of the tree's item (or
// of the archive's entry) as people read it, from the top folder on.
struct PackingFault {
    enum class Kind {
        NoFolder,            // the project holds no usable folder path (item: the path, if any)
        FolderGone,          // item: the scanned folder, which is missing or no folder
        EmptyTree,           // the tree has no item to pack
        SeveralTopItems,     // number: the top-level items; an archive has one top folder
        Gone,                // the listed file or folder is missing
        Unreadable,          // error: the errno value of opening or reading it
        TurnedIntoFolder,    // a file of the tree is a folder now; number: its entries
        TurnedIntoFile,      // a folder of the tree, with items below it, is a file now
        NotFileOrFolder,     // a pipe, socket or device
        LinkOutside,         // a link that leads out of the scanned folder
        AmbiguousName,       // number: the names in the folder that the tree's one name stands for
        NameNotHeld,         // form: the name form that cannot hold the name
        ChangedWhilePacking, // the file's size changed while it was being packed
        OutputOutside,       // an output of the project lies outside the scanned folder
        ArchiveListed,       // the archive would be one of the files it packs
        NoArchiveName,       // neither the data name nor the name gives the archive's file name
        BadSourceDateEpoch,  // item: SOURCE_DATE_EPOCH's value, which is no count of seconds
        CheckFailed,         // the archive read back differs: detail says how
        ArchiveUnreadable,   // the archive could not be read back: detail is the reader's word
        WriterFailed,        // the zip library refused an entry: detail is its word
        Cancelled,
    };

    Kind kind;
    std::string item = {};
    std::uint64_t number = 0;
    int error = 0;
    ArchiveNameForm form = ArchiveNameForm::Utf8;
    std::string detail = {};

    bool operator==(const PackingFault&) const = default;
};

class PackingError : public std::exception {
public:
    explicit PackingError(PackingFault fault) : m_fault(std::move(fault)) {}
    const PackingFault& fault() const { return m_fault; }
    const char* what() const noexcept override { return "pandolin::PackingError"; }

private:
    PackingFault m_fault;
};

} // namespace pandolin

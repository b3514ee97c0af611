#pragma once

#include "model/FileTree.h"
#include "model/Project.h"

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace pandolin {

// The folder a re-scan reads when the user names none: the one the project
// remembers, unless it has none or its '?' may stand for other characters,
// so that it may name another folder than the one scanned.
struct StoredFolder {
    enum class State { Usable, Missing, MayNameAnother };

    State state;
    QString path;                 // as the user sees it; empty when Missing
    std::filesystem::path onDisk; // as the file system names it
};

StoredFolder storedFolderToRescan(const Project& project);

// A comment the new tree has no place for: its item's path and its text, Shift-JIS.
struct DroppedComment {
    std::string path;
    std::string comment;
};

// A scanned file composition that keeps the comments of the current one
// where the paths are unchanged.
struct RescannedFiles {
    FileTree files;
    std::size_t kept = 0;
    std::vector<DroppedComment> dropped;
    // The items the scan brought in that have no comment: those of a path
    // the current tree does not have.
    std::size_t newWithoutComment = 0;
};

// The items of scanned named in lossyNames lost characters of their names
// and keep no comment: see carryComments.
RescannedFiles filesKeepingComments(const FileTree& current, FileTree scanned,
                                    const std::vector<FileTree::Index>& lossyNames);

} // namespace pandolin

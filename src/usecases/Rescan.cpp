/*
 * Settles which folder a re-scan may read without asking and carries the current tree's comments
 * over to a freshly scanned one.
 */
#include "usecases/Rescan.h"

#include "model/FileTreeComments.h"
#include "system/StoredFolderPath.h"

namespace pandolin {

StoredFolder storedFolderToRescan(const Project& project)
{
    const QString path = storedFolderPath(project);
    if (path.isEmpty())
        return {StoredFolder::State::Missing, path, {}};
    if (storedFolderPathMayDiffer(project))
        return {StoredFolder::State::MayNameAnother, path, {}};
    return {StoredFolder::State::Usable, path, storedFolderOnDisk(project)};
}

RescannedFiles filesKeepingComments(const FileTree& current, FileTree scanned,
                                    const std::vector<FileTree::Index>& lossyNames)
{
    // This has to run before scanned is moved into the result below.
    const CarriedComments carried = carryComments(current, scanned, lossyNames);
    RescannedFiles result{std::move(scanned), carried.kept, {}, carried.newWithoutComment};
    result.dropped.reserve(carried.droppedItems.size());
    // The dropped indices belong to current, not to the scanned tree, so path and text are looked
    // up there.
    for (const FileTree::Index item : carried.droppedItems)
        result.dropped.push_back({itemPath(current, item), std::string(current[item].comment)});
    return result;
}

} // namespace pandolin

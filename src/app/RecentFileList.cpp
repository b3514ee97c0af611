/*
 * Keeps absolute paths without duplicates by removing an entry before putting it in front.
 */
#include "app/RecentFileList.h"

#include <QFileInfo>

namespace pandolin {
namespace {

QString normalized(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

RecentFileList::RecentFileList(QStringList paths)
{
    // Added from last to first, since add() prepends: A, B, C goes in as C, B, A and ends up as A,
    // B, C.
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        add(*it);
}

void RecentFileList::add(const QString& path)
{
    const QString entry = normalized(path);
    m_paths.removeAll(entry);
    m_paths.prepend(entry);
    while (m_paths.size() > kMaxEntries)
        m_paths.removeLast();
}

void RecentFileList::remove(const QString& path)
{
    m_paths.removeAll(normalized(path));
}

} // namespace pandolin

/*
 * Takes the path from a drag's URL list, turning away null data, several URLs and a URL that is
 * not a local file.
 */
#include "ui/DroppedPath.h"

#include <QMimeData>
#include <QUrl>

namespace pandolin {

QString droppedLocalPath(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
}

} // namespace pandolin

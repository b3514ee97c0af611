#pragma once

#include <QString>

class QMimeData;

namespace pandolin {

// The local file or folder a drag carries, or an empty string unless it
// carries exactly one.
QString droppedLocalPath(const QMimeData* data);

} // namespace pandolin

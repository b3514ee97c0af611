#pragma once

#include <QIcon>

namespace pandolin {

// The tool bar's images, drawn at run time on a 16 x 15 grid.
QIcon toolBarIcon(const QString& commandId);

// The program's icon.
QIcon applicationIcon();

} // namespace pandolin

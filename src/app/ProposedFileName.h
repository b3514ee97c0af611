#pragma once

#include "model/Project.h"

#include <QString>

namespace pandolin {

// The name, without extension, proposed for the file of a project never
// saved: its registered name, else its data name without the suffix
// ("tool.exe" gives "tool"), else its name, else "Untitled". A character that
// a file name cannot hold (a slash, a control character) becomes "_".
QString proposedFileBaseName(const Project& project);

} // namespace pandolin

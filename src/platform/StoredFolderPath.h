#pragma once

#include "model/Project.h"

#include <QString>

namespace pandolin {

// The folder the project's file composition was last scanned from, as the
// user sees it; empty when it was never scanned.
QString storedFolderPath(const Project& project);

} // namespace pandolin

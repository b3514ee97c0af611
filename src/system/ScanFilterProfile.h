#pragma once

#include "scan/ScanFilter.h"
#include "system/Settings.h"

#include <QString>

namespace pandolin {

// The filter every scan of the desktop program follows, as the profile keeps it.
ScanFilter scanFilterFrom(const Settings& settings);

// The line that tells what a scan leaves out ("除外: .git, node_modules,
// .gitignore、深さ: 2 まで"); empty when the filter leaves out nothing.
QString scanFilterSummary(const ScanFilter& filter);

} // namespace pandolin

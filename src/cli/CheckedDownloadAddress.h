#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace pandolin::cli {

// The download address as the ReadMe holds it (see DownloadAddress), or a
// UsageError naming what gave it (an option, a key) and the first character
// it may not hold.
std::string checkedDownloadAddress(const QString& text, std::string_view what);

} // namespace pandolin::cli

#pragma once

#include "model/Project.h"

#include <QString>

#include <string>
#include <string_view>

namespace pandolin {

// The bytes the ReadMe command writes for the project, with the download
// address in the closing block. The user item headings are refreshed in the
// project first, as before every ReadMe. Throws ReadMeTooLarge.
std::string readMeBytes(Project& project, const QString& downloadUrl);

// The ReadMe's bytes as the text they read as, lines broken by LF.
QString readMeText(std::string_view bytes);

} // namespace pandolin

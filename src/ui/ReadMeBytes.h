#pragma once

#include "model/Project.h"
#include "platform/ReadMeOutputOptions.h"

#include <QString>

#include <string>
#include <string_view>

namespace pandolin {

// The bytes the ReadMe command writes for the project, in the chosen
// encoding, with the download address in the closing block.
// Throws ReadMeTooLarge.
std::string readMeBytes(const Project& project, const QString& downloadUrl, const ReadMeOutputOptions& options);

// The ReadMe's bytes as the text they read as in their encoding, each line
// end (with any CRs before it) a single LF, without a byte-order mark.
QString readMeText(std::string_view bytes, ReadMeEncoding encoding);

} // namespace pandolin

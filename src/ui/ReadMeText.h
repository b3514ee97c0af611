#pragma once

#include "readmeformats/ReadMeOutputOptions.h"

#include <QString>

#include <string_view>

namespace pandolin {

// The ReadMe's bytes as the text they read as in their encoding, each line
// end (with any CRs before it) a single LF, without a byte-order mark.
QString readMeText(std::string_view bytes, ReadMeEncoding encoding);

} // namespace pandolin

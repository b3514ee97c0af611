#pragma once

#include "storage/FileError.h"

#include <QString>

namespace pandolin {

// Why a file could not be read or written, in Japanese: the operating
// system's error or this program's own refusal.
QString fileFaultText(const FileFault& fault);

} // namespace pandolin

#pragma once

#include "usecases/Outcome.h"

#include <QString>

namespace pandolin {

// Why a file could not be read or written, in the user's words, to follow
// the message that names the file.
QString problemReason(const Problem& problem);

} // namespace pandolin

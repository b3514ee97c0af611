#pragma once

#include "storage/FormatError.h"

#include <QString>

namespace pandolin {

// What is wrong with a damaged project or defaults file, in Japanese: the
// byte position, the value being read and the fault.
QString formatProblemText(const FormatProblem& problem);

} // namespace pandolin

#pragma once

#include "system/Clock.h"

#include <string>

namespace pandolin {

// The date a new update history row starts with: today's local date as
// four-digit year, month and day with leading zeros, such as "1999/09/05",
// in the project's bytes. The history dialog proposes it, and the
// command-line tool takes it when a row is added without a date.
std::string newHistoryRowDate(const Clock& clock);

} // namespace pandolin

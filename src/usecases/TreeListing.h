#pragma once

#include "model/Project.h"
#include "readmeformats/ReadMeOutputOptions.h"
#include "usecases/Outcome.h"

#include <string>

namespace pandolin {

// The file composition's lines alone, as the ReadMe in these options draws
// them without the item's indent: Shift-JIS with CR LF, the dots placed by
// display columns where the ReadMe is UTF-8. Empty for an empty tree; file
// names the project in a problem.
Outcome<std::string> treeListingFor(const Project& project, const ReadMeOutputOptions& options,
                                    const std::string& file);

} // namespace pandolin

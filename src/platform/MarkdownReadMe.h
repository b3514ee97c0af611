#pragma once

#include "model/Project.h"

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The project's ReadMe as Markdown (UTF-8, LF, no byte-order mark) in the
// layout the project's sequence gives: a level-2 heading per item, values as
// paragraphs with hard line breaks, the file tree as one code block aligned
// by display columns, the update history as a table, the horizontal lines as
// thematic breaks and, given a download address (Shift-JIS), the closing
// block last. Line counts, indents and line-end entries have no part in it.
// Throws ReadMeTooLarge past the ReadMe's size limit.
std::string markdownReadMe(const Project& project, std::optional<std::string_view> downloadUrl);

} // namespace pandolin

#pragma once

#include "model/Project.h"

#include <string>
#include <string_view>

namespace pandolin {

// Which texts of a project may hold several lines: those of the multi-line
// layout items and the copyright, and a history row's text, each with CR LF
// between its lines. Every other text (a single-line item, a user item name,
// a layout text, the folder path, a history row's date and version, a file's
// name and comment) is one line and never holds a line end.
bool isMultiLineField(std::string Project::*member);
bool isMultiLineField(std::string AuthorInfo::*member);

// Whether the text holds a line end, CR or LF.
bool holdsLineEnd(std::string_view text);

// The text with CR LF between its lines, whether they ended with LF, CR or
// CR LF. Works on Shift-JIS bytes: no trail byte is a CR or LF.
std::string withCrLfLineEnds(std::string_view text);

} // namespace pandolin

#pragma once

#include <string>
#include <string_view>

namespace pandolin::cli {

// The text with every control character written as \xNN: C0 controls, DEL
// and the C1 controls U+0080 to U+009F in UTF-8. A file or folder name, or a
// folder path read from a project, may hold terminal escape sequences or line
// breaks; printed this way it can neither command the terminal nor break the
// one line of a message.
std::string escapeControlCharacters(std::string_view text);

} // namespace pandolin::cli

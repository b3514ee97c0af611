#pragma once

#include <string>
#include <string_view>

namespace pandolin {

// Whether name matches the shell-style pattern, byte by byte and with case:
// '*' matches any run of bytes, '?' any one byte, "[abc]", "[a-z]" and
// "[!a-z]" (or "[^a-z]") one byte of a set, and '\' makes the next byte
// stand for itself. A '[' without its closing ']' stands for itself. A
// pattern without any of these matches exactly its own text.
bool matchesGlob(std::string_view pattern, std::string_view name);

// The pattern that matches exactly name: every byte with a meaning of its own
// ('*', '?', '[', '\\') escaped.
std::string globLiteral(std::string_view name);

} // namespace pandolin

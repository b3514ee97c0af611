#pragma once

#include <string>
#include <string_view>

namespace pandolin {

// Replaces the version where it stands in text as a whole token, and also
// its form without dots where a name is glued to it ("imgrsz120.zip" for
// 1.2.0), by the new version in the same form. Text is Shift-JIS bytes and
// is only ever matched at a character's start.
//
// Whole token: the bytes next to the match are not of the same kind as the
// version's first and last characters (digits or ASCII letters), and the
// match neither follows "digit." nor is followed by ".digit", so that 1.2.0
// stands in "ver 1.2.0" and "v1.2.0)" but not in "11.2.0" or "1.2.0.1". The
// form without dots is a number that would stand alone too often ("Windows
// 10"): it is replaced only right after an ASCII letter, '-' or '_'.
//
// An empty version, or one with nothing to replace, gives text as it is.
std::string replaceVersionTokens(std::string_view text, std::string_view version, std::string_view newVersion);

// The version without its dots: "1.2.0" gives "120".
std::string versionWithoutDots(std::string_view version);

} // namespace pandolin

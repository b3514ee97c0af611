#pragma once

#include <string>
#include <string_view>

namespace pandolin {

// A file name as a scan shows and sorts it.
struct ScannedName {
    std::string text;     // Shift-JIS
    std::u16string key;   // UTF-16 code units in simple uppercase
    bool changed = false; // some character became '?'
};

// The name from the bytes the file system holds, decoded as the system
// decodes file names: in its text a character that code page 932 cannot
// hold, a byte that is no UTF-8 and a control character each become '?'.
ScannedName scanName(std::string_view name);

} // namespace pandolin

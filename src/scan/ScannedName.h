#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace pandolin {

// A file name as a scan shows and sorts it.
struct ScannedName {
    std::string text;     // Shift-JIS
    std::u16string key;   // UTF-16 code units in simple uppercase
    bool changed = false; // some character became '?', or (Shift-JIS names) the text is other bytes
};

// The name from the bytes the file system holds, decoded by the file names'
// code set (FileNameCodeSet.h): in its text a character that code page 932
// cannot hold, a byte that is no character of the code set and a control
// character each become '?', except a line end, which becomes \n or \r.
ScannedName scanName(std::string_view name);

// The name as messages show it: decoded by the file names' code set,
// a line end as \n or \r and any other control character as '?'.
QString nameAsShown(std::string_view name);

} // namespace pandolin

#pragma once

#include "encoding/UnstorableCharacters.h" // characterCode, as messages name a character

#include <QString>

#include <optional>
#include <string>

namespace pandolin {

// The download address as the ReadMe holds it, in Shift-JIS like every other
// text, or the first character it cannot hold (see DownloadAddressRule.h):
// a control character, which would break the ReadMe's line, or one that
// code page 932 has no code for.
struct DownloadAddress {
    std::string shiftJis;
    std::optional<char32_t> refused;
};

DownloadAddress downloadAddressFrom(const QString& text);

} // namespace pandolin

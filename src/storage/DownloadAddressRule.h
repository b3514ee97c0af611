#pragma once

#include "storage/ProjectTextCodec.h"

#include <optional>
#include <string_view>

namespace pandolin {

// The one rule for a download address, wherever it comes from (the dialog,
// the command line, the profile, a JSON text): it stands on a line of the
// ReadMe of its own and is kept in Shift-JIS, so it may hold no control
// character, which would break or hide in that line, nor a character that
// codec cannot encode (a lone surrogate among them). Returns the first such
// character of text, or nothing when text may stand as an address.
std::optional<char32_t> refusedInDownloadAddress(std::u16string_view text, const ProjectTextCodec& codec);

} // namespace pandolin

#pragma once

#include <string_view>

namespace pandolin {

// Whether an address is nothing but its scheme, "http://", "https://" or
// "mailto:" with white space around at most: the placeholder that new author
// details start with, which names no place and so counts as no address.
bool isSchemeOnlyAddress(std::string_view address);

} // namespace pandolin

#pragma once

#include <functional>
#include <string_view>

namespace pandolin {

// Takes the next piece of a file's bytes.
using ByteWrite = std::function<void(std::string_view bytes)>;
// Makes a file's bytes, giving them piece by piece to write.
using ByteSource = std::function<void(const ByteWrite& write)>;

} // namespace pandolin

#pragma once

#include "model/Project.h"
#include "readme/NameWidth.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pandolin {

inline constexpr std::string_view kDefaultDownloadUrl = "https://pandolin.example.jp/";
inline constexpr std::size_t kMaxReadMeBytes = std::size_t{256} << 20;

// The bytes of the project's ReadMe (Shift-JIS, CR LF): every entry of the
// layout sequence in order, then the closing block with the download address.
// The project is not changed. Throws ReadMeTooLarge rather than build a file
// beyond the limit. The file tree places its dots by the given width of each
// name (by default its byte count).
std::string generateReadMe(const Project& project, std::string_view downloadUrl,
                           std::size_t sizeLimit = kMaxReadMeBytes, const NameWidth& nameWidth = byteWidth);

} // namespace pandolin

#pragma once

#include "model/Project.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pandolin {

inline constexpr std::string_view kDefaultDownloadUrl = "https://pandolin.example.jp/";
inline constexpr std::size_t kMaxReadMeBytes = std::size_t{256} << 20;

// The bytes of the project's ReadMe (Shift-JIS, CR LF): every entry of the
// layout sequence in order, then the closing block with the download address.
// The project is not changed. Throws ReadMeTooLarge rather than build a file
// beyond the limit.
std::string generateReadMe(const Project& project, std::string_view downloadUrl,
                           std::size_t sizeLimit = kMaxReadMeBytes);

}  // namespace pandolin

#pragma once

#include "model/Project.h"
#include "readme/NameWidth.h"
#include "readme/ReadMeBuffer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

inline constexpr std::string_view kDefaultDownloadUrl = "https://pandolin.example.jp/";
inline constexpr std::size_t kMaxReadMeBytes = std::size_t{256} << 20;

// The two lines of the closing block, Shift-JIS.
// このReadMeはPandolinで作成しました。
inline constexpr std::string_view kCreditLine = "\x82\xB1\x82\xCC"
                                                "ReadMe"
                                                "\x82\xCD"
                                                "Pandolin"
                                                "\x82\xC5\x8D\xEC\x90\xAC\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42";
// DownLoadはこちらから、 (the download address follows)
inline constexpr std::string_view kDownloadLead = "DownLoad"
                                                  "\x82\xCD\x82\xB1\x82\xBF\x82\xE7\x82\xA9\x82\xE7\x81\x41";

// The bytes of the project's ReadMe (Shift-JIS, CR LF): every entry of the
// layout sequence in order, then the closing block with the download address
// (without an address, no closing block).
// The project is not changed. Throws ReadMeTooLarge rather than build a file
// beyond the limit. The file tree places its dots by the given width of each
// name (by default its byte count).
std::string generateReadMe(const Project& project, std::optional<std::string_view> downloadUrl,
                           std::size_t sizeLimit = kMaxReadMeBytes, const NameWidth& nameWidth = byteWidth);

// The same bytes, given to sink piece by piece as they are made, each piece
// but the last ending in a line feed; only a piece is held at a time. A
// ReadMeTooLarge is thrown after the pieces before it were given.
void streamReadMe(const Project& project, std::optional<std::string_view> downloadUrl, const ReadMeSink& sink,
                  std::size_t sizeLimit = kMaxReadMeBytes, const NameWidth& nameWidth = byteWidth);

} // namespace pandolin

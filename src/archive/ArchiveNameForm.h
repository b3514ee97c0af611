#pragma once

#include <optional>
#include <string_view>

namespace pandolin {

// How an archive holds its names: UTF-8 with the zip format's language
// encoding flag, which every current unpacker reads, or code page 932
// without it, for the older Japanese unpackers that read every name so.
enum class ArchiveNameForm { Utf8, Cp932 };

std::optional<ArchiveNameForm> archiveNameFormNamed(std::string_view name); // "utf-8" or "cp932"
std::string_view archiveNameFormName(ArchiveNameForm form);

} // namespace pandolin

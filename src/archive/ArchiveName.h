#pragma once

#include "archive/ArchiveNameForm.h"

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The bytes under which an archive of this form holds the file system's name
// of a file, or nothing when the form cannot hold it. The file system's names
// are UTF-8; one that is not (left by an unpacker that wrote code page 932
// bytes as they were) is held as it is by the code page 932 form when those
// bytes are code page 932 text. A control character is held by neither.
std::optional<std::string> archiveName(std::string_view fileSystemName, ArchiveNameForm form);

// The name as people read it, UTF-8: the file system's name where it is
// UTF-8, else its bytes read as code page 932, each byte that is neither
// shown as U+FFFD.
std::string shownName(std::string_view fileSystemName);

} // namespace pandolin

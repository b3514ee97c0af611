#pragma once

#include "model/Project.h"
#include "storage/ByteSource.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pandolin {

class HugePageBuffer;

inline constexpr std::int32_t kProjectFormatNumber = 111;

// The bytes of a project file (.pdl).
std::string writeProjectFile(const Project& project);
// The same bytes given to write piece by piece as they are made; only a
// piece is held at a time.
void writeProjectFile(const Project& project, const ByteWrite& write);

// Parses a project file into a fresh project, whose headings are the
// standard ones (the file holds none), with its extension part, if any (see
// ExtensionPart). Throws FormatError, naming what was being read and the
// byte offset, when the bytes are cut short or damaged.
// The project's file tree keeps the bytes.
Project readProjectFile(HugePageBuffer bytes);
// The same with a copy of the bytes.
Project readProjectFile(std::string_view bytes);

} // namespace pandolin

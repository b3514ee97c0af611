#pragma once

#include "archive/ArchiveNameForm.h"
#include "archive/PackingPlan.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pandolin {

// Reads the archive at path back through the zip library and compares it
// with what was packed: the same names in the same order, and each file's
// size and CRC-32 as its bytes read back give them. Throws PackingError:
// CheckFailed naming the first entry that differs, ArchiveUnreadable when
// the library cannot read it.
void checkZip(const std::filesystem::path& path, const std::vector<PackedEntry>& entries,
              const std::vector<std::uint32_t>& crcs, ArchiveNameForm form);

} // namespace pandolin

#pragma once

#include "archive/ArchiveNameForm.h"
#include "archive/PackingPlan.h"
#include "storage/ByteSource.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pandolin {

// Told on the packing thread after each entry and each piece of a file: the
// entries done and the bytes of files packed so far. False stops the packing.
using PackingProgress = std::function<bool(std::size_t entriesDone, std::uint64_t bytesDone)>;

// Makes the zip archive of the entries in their order, giving its bytes to
// write as they are made: names in the form, each file deflated with its
// time, its rights as rw-r--r-- or rwxr-xr-x and no owner. Returns the CRC-32
// of each entry's bytes (0 for a folder). Throws PackingError for a file that
// cannot be read or is no longer the size planned, and when progress stops
// it (Cancelled); what write throws passes through.
std::vector<std::uint32_t> writeZip(const std::vector<PackedEntry>& entries, ArchiveNameForm form,
                                    const ByteWrite& write, const PackingProgress& progress = {});

} // namespace pandolin

#pragma once

#include "storage/ByteSource.h"
#include "storage/FileError.h"
#include "storage/FileReader.h"

#include <filesystem>
#include <string_view>

namespace pandolin {

// Writes the whole file to a temporary file in the same folder, with the
// target's permission bits, owner and group, puts it on the disk and renames
// it over the target, so that a failed write leaves the old file as it was.
// A read-only target is refused, as opening it for writing would be; a link
// is followed, and a link that leads nowhere or into a loop is refused.
// A name of a descriptor this process holds open (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N) is written through that descriptor; a device, a pipe or
// anything in /dev, /proc or /sys is written into directly, never replaced,
// and nothing new is made there.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same with bytes made as they are written, each piece rewritten on its
// way where a rewrite is given: a file that is replaced gets each piece as it
// comes, so the whole never needs to be in memory, and a source that throws
// leaves the old file as it was; a descriptor or device gets the bytes only
// once the source has made them all. The source runs on the calling thread;
// the rewrite and the writing run on the write's one thread of its own (see
// BackgroundWrite), which ends before this returns or throws.
void writeFileAtomically(const std::filesystem::path& path, const ByteSource& source, const ByteRewrite& rewrite = {});

// Writes every byte to standard output, reporting a failure (a closed or
// full output) as a FileError naming "standard output".
void writeStandardOutput(std::string_view bytes);

} // namespace pandolin

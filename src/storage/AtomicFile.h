#pragma once

#include "storage/ByteSource.h"
#include "storage/FileError.h"
#include "storage/FileReader.h"

#include <filesystem>
#include <span>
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

// One of several files written as one.
struct FileToWrite {
    std::filesystem::path path;
    ByteSource source;
    ByteRewrite rewrite = {};
};

// Writes every file or, as far as the file system allows, none: each file to
// be replaced is first written whole to its temporary file and put on the
// disk, and only once every one is there (and every descriptor or device
// given its bytes, which cannot be taken back) are they renamed over their
// targets, in the order given. A failure before the renames leaves every
// file as it was. A rename that fails after others (the folder's disk gave
// way) leaves the files before it new and the rest old: put the file that
// records the change last. Each file is written as writeFileAtomically
// writes it, one after the other on this thread.
void writeFilesAtomically(std::span<const FileToWrite> files);

// Writes every byte to standard output, reporting a failure (a closed or
// full output) as a FileError naming "standard output".
void writeStandardOutput(std::string_view bytes);

} // namespace pandolin

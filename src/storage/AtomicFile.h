#pragma once

#include "storage/ByteSource.h"
#include "storage/FileError.h"
#include "storage/FileReader.h"
#include "storage/FileStamp.h"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>
#include <string_view>

namespace pandolin {

// What a write may replace, checked at the last moment, just before the new
// file takes the target's place: any file; only the very file, unchanged,
// that a stamp tells (the one a command read under its lock), never one that
// another program changed, put in its place or linked there meanwhile; or
// none, so that a file that appears meanwhile stays as it is. A refusal is a
// FileError, ChangedMeanwhile or AlreadyExists, and leaves the target as it is.
struct Replacing {
    enum class Rule { AnyFile, OnlyThisFile, NoFile };
    Rule rule = Rule::AnyFile;
    FileStamp file; // for OnlyThisFile

    static Replacing onlyFile(const FileStamp& file) { return {Rule::OnlyThisFile, file}; }
    static Replacing noFile() { return {Rule::NoFile, {}}; }
};

// Writes the whole file to a temporary file in the same folder, with the
// target's permission bits, owner and group, puts it on the disk and renames
// it over the target, so that a failed write leaves the old file as it was.
// A read-only target is refused, as opening it for writing would be; a link
// is followed, and a link that leads nowhere or into a loop is refused.
// A name of a descriptor this process holds open (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N) is written through that descriptor; a device, a pipe or
// anything in /dev, /proc or /sys is written into directly, never replaced,
// and nothing new is made there.
// Gives the stamp of the new file, or nothing for a descriptor or device
// written into.
std::optional<FileStamp> writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                             const Replacing& replacing = {});

// The same with bytes made as they are written, each piece rewritten on its
// way where a rewrite is given: a file that is replaced gets each piece as it
// comes, so the whole never needs to be in memory, and a source that throws
// leaves the old file as it was; a descriptor or device gets the bytes only
// once the source has made them all. The source runs on the calling thread;
// the rewrite and the writing run on the write's one thread of its own (see
// BackgroundWrite), which ends before this returns or throws.
std::optional<FileStamp> writeFileAtomically(const std::filesystem::path& path, const ByteSource& source,
                                             const ByteRewrite& rewrite = {}, const Replacing& replacing = {});

// One of several files written as one.
struct FileToWrite {
    std::filesystem::path path;
    ByteSource source;
    ByteRewrite rewrite = {};
    Replacing replacing = {};
};

// Writes every file or, as far as the file system allows, none: each file to
// be replaced is first written whole to its temporary file and put on the
// disk, and only once every one is there (and every descriptor or device
// given its bytes, which cannot be taken back) do they take their targets'
// places, in the order given, each checked as its Replacing says the moment
// before. A failure before that leaves every file as it was. A rename that
// fails after others (the folder's disk gave way, or a target changed in the
// moment between two renames) leaves the files before it new and the rest
// old: put the file that records the change last. Gives each file's stamp
// as writeFileAtomically does.
std::vector<std::optional<FileStamp>> writeFilesAtomically(std::span<const FileToWrite> files);

// Writes every byte to standard output, reporting a failure (a closed or
// full output) as a FileError naming "standard output".
void writeStandardOutput(std::string_view bytes);

} // namespace pandolin

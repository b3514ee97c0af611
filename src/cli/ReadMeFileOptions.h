#pragma once

#include "cli/Arguments.h"
#include "readmeformats/ReadMeOutputOptions.h"

namespace pandolin::cli {

// The options that choose how one ReadMe file is written.
inline constexpr const char* kReadMeFileOptions[] = {"--format",        "--encoding",        "--line-end",
                                                     "--bom",           "--compatible",      "--keep-empty-items",
                                                     "--closing-block", "--no-closing-block"};

// The choices after the options given (--format, --encoding, --line-end,
// --bom, --compatible, --keep-empty-items, --closing-block and
// --no-closing-block) over those given; a UsageError for options that
// contradict each other or the format.
ReadMeOutputOptions readMeFileOptions(const Arguments& parsed, ReadMeOutputOptions options);

} // namespace pandolin::cli

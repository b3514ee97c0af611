#pragma once

#include "readmeformats/ReadMeOutput.h"

namespace pandolin {

// The text format's writer: the generator's Shift-JIS text in the options'
// style, with LF line ends if chosen, or as UTF-8 with the chosen line end
// and byte-order mark, the file tree's dots placed by display columns.
PlacedReadMe placedTextReadMe(const Project& project, ClosingBlockUrl closingBlockUrl,
                              const ReadMeOutputOptions& options);
ReadMeFileStream textReadMeStream(const Project& project, ClosingBlockUrl closingBlockUrl,
                                  const ReadMeOutputOptions& options);

} // namespace pandolin

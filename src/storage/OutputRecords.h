#pragma once

#include "storage/ExtensionPart.h"

namespace pandolin {

// The records of the project's outputs and its download address in the
// project file's extension part.
//
// "outputs", version 1: the count of outputs (a number), then per output its
// file name (a string, as the file system spells it), its format, encoding,
// byte-order mark, UTF-8 line end, Shift-JIS line end, compatible text
// (numbers: the enumerations' values, 0 or 1 for a choice that is on or
// off), its closing block (a number: -1 as the download address has it, 0
// off, 1 on) and whether empty items are left out (0 or 1).
//
// "download_url", version 1: the address (a string, Shift-JIS).
extern const ExtensionRecordKind kOutputsRecord;
extern const ExtensionRecordKind kDownloadUrlRecord;

} // namespace pandolin

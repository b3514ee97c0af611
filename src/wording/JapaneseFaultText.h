#pragma once

#include "scan/FolderScanError.h"
#include "usecases/Outcome.h"

#include <QString>

namespace pandolin {

// The faults of the core and the problems of the use cases, in Japanese, as
// the desktop program tells them.

// Why a file could not be read or written, to follow the message that names
// the file.
QString japaneseText(const Problem& problem);

// Why a file could not be read or written: the operating system's error or
// this program's own refusal.
QString japaneseText(const FileFault& fault);

// What is wrong with a damaged project or defaults file: the byte position,
// the value being read and the fault.
QString japaneseText(const FormatProblem& problem);

// What is wrong with JSON text: the line, the column and the fault, naming
// the key or field as the file has it.
QString japaneseText(const JsonError& error);

// Why a folder cannot be scanned, to follow the message that names the
// folder.
QString japaneseText(const FolderScanFault& fault);

// Why the release archive cannot be made, naming the item.
QString japaneseText(const PackingFault& fault);

} // namespace pandolin

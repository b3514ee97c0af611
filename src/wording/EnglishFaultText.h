#pragma once

#include "scan/FolderScanError.h"
#include "usecases/Outcome.h"

#include <string>

namespace pandolin {

// The faults of the core and the problems of the use cases, in English, as
// the command-line tool tells them.

// The one line that tells what went wrong and with which file.
std::string englishText(const Problem& problem);

// "FILE: reason".
std::string englishText(const FileError& error);

// The reason alone: the operating system's own text for its error, or this
// program's refusal.
std::string englishText(const FileFault& fault);

// What was being read, what was wrong and at which byte.
std::string englishText(const FormatProblem& problem);

// "line L, column C: what is wrong".
std::string englishText(const JsonError& error);

// "FOLDER: reason".
std::string englishText(const FolderScanError& error);

// Why the folder cannot be scanned, alone.
std::string englishText(const FolderScanFault& fault);

// Why the release archive cannot be made, naming the item.
std::string englishText(const PackingFault& fault);

// "the ReadMe would be larger than N MiB; why".
std::string englishText(const ReadMeExcess& excess);

} // namespace pandolin

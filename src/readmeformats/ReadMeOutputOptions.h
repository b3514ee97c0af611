#pragma once

#include "model/ReadMeChoiceNames.h" // the choices' names
#include "model/ReadMeOutputChoices.h"
#include "readme/ReadMeGenerator.h"

namespace pandolin {

// Whether the closing block is written, given the download address.
inline bool writesClosingBlock(const ReadMeOutputOptions& options, bool hasDownloadAddress)
{
    return options.closingBlock.value_or(hasDownloadAddress);
}

// The layout of the text format.
inline ReadMeStyle readMeStyle(const ReadMeOutputOptions& options)
{
    return {options.compatible, options.leaveOutEmptyItems};
}

// The encoding the file is written in: the chosen one, or the one its format
// always writes (Markdown's UTF-8).
ReadMeEncoding fileEncoding(const ReadMeOutputOptions& options);

} // namespace pandolin

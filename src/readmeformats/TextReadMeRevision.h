#pragma once

#include "model/Project.h"
#include "model/ReadMeOutputChoices.h"
#include "readme/ReadMeGenerator.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pandolin {

// Bytes [begin, end) of a file, to be replaced by bytes.
struct ByteReplacement {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string bytes;

    bool operator==(const ByteReplacement&) const = default;
};

// How the text ReadMe of one project becomes that of the same project after
// an edit: the bytes of the places that changed, in the order of their
// bytes, each replaced by what the writer makes of it now, and every place
// where it lies then.
struct TextReadMeRevision {
    std::vector<ByteReplacement> replacements;
    ReadMePlaces places;
    std::size_t generatedBytes = 0;
};

// The revision that turns the text ReadMe of before written with options,
// which has these places and was made of generatedBytes, into that of after
// with the same options and closing block. An
// edit of fields, author details, history rows or of a few file comments
// re-makes only the places of the items and tree lines it changed. None
// where a revision could not be exact and the ReadMe has to be made whole:
// a changed layout or tree structure, a file name, an item that comes or
// goes with leaving out empty items, the compatible bytes (whose lines need
// not end where a place does), a ReadMe past its limit.
std::optional<TextReadMeRevision> revisedTextReadMe(const Project& before, const ReadMePlaces& places,
                                                    std::size_t generatedBytes, const Project& after,
                                                    const ReadMeOutputOptions& options);

// The same for the Markdown ReadMe, whose pieces the Markdown writer makes:
// none also where the item that names the software changes, an item comes or
// goes (Markdown leaves out what has nothing to show), or a changed comment's
// backticks could change the code block's fence.
std::optional<TextReadMeRevision> revisedMarkdownReadMe(const Project& before, const ReadMePlaces& places,
                                                        std::size_t generatedBytes, const Project& after);

} // namespace pandolin

/*
 * Places a new author item in a layout by scanning the sequence once for its last author item and
 * last rule, then inserting the item, with a line end of its own where the block uses them.
 */
#include "model/AuthorItemPlace.h"

#include "model/LayoutItems.h"

namespace pandolin {
namespace {

bool isAuthorItem(int code)
{
    return code >= kFirstAuthorItem && code < kLayoutItemCount;
}

bool isCode(const std::vector<std::string>& codes, int position, int wanted)
{
    // The position asked for is one past the last author item, which may be past the end of the
    // sequence.
    if (position < 0 || position >= static_cast<int>(codes.size()))
        return false;
    const auto code = parseSequenceCode(codes[static_cast<std::size_t>(position)]);
    return code && *code == wanted;
}

} // namespace

void insertAuthorItem(LayoutSequence& sequence, int item, std::string name)
{
    const std::vector<std::string>& codes = sequence.codes();
    int lastAuthorItem = -1;
    int lastRule = -1;
    for (int position = 0; position < static_cast<int>(codes.size()); ++position) {
        const auto code = parseSequenceCode(codes[static_cast<std::size_t>(position)]);
        if (code && isAuthorItem(*code))
            lastAuthorItem = position;
        if (code && (*code == kCodeLine1 || *code == kCodeLine2))
            lastRule = position;
    }
    if (lastAuthorItem < 0) {
        // With no rule found, lastRule is still -1, which puts the item at the end.
        sequence.insert(lastRule, sequenceCodeText(item), std::move(name));
        return;
    }
    if (!isCode(codes, lastAuthorItem + 1, kCodeLineEnd)) {
        sequence.insert(lastAuthorItem + 1, sequenceCodeText(item), std::move(name));
        return;
    }
    // With the last author item at 4 and its line end at 5, the item goes to 6 and its line end to
    // 7.
    sequence.insert(lastAuthorItem + 2, sequenceCodeText(item), std::move(name));
    sequence.insert(lastAuthorItem + 3, sequenceCodeText(kCodeLineEnd), std::string(sequenceCodeName(kCodeLineEnd)));
}

} // namespace pandolin

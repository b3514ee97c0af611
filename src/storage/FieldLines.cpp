/*
 * Tells which project texts may hold several lines and brings line ends to CR LF. The first is not
 * listed here but asked of the layout table, by finding the item whose text is the very member in
 * question.
 */
#include "storage/FieldLines.h"

#include "model/LayoutItems.h"

#include <algorithm>
#include <cstring>

namespace pandolin {
namespace {

// A project whose texts' addresses tell which item a field fills.
const Project& probe()
{
    static const Project project;
    return project;
}

// Compares addresses, not contents, as the texts of an empty project may all be equal; text must
// therefore be a member of probe().
bool fillsMultiLineItem(const std::string& text)
{
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const ItemKind kind = layoutItemKind(item);
        if ((kind == ItemKind::MultiLine || kind == ItemKind::Copyright) && &layoutItemText(probe(), item) == &text)
            return true;
    }
    return false;
}

} // namespace

bool isMultiLineField(std::string Project::*member)
{
    return fillsMultiLineItem(probe().*member);
}

bool isMultiLineField(std::string AuthorInfo::*member)
{
    return fillsMultiLineItem(probe().author.*member);
}

// A plain loop: find_first_of looks each byte up in the set with a call.
bool holdsLineEnd(std::string_view text)
{
    // The test for empty comes first because an empty view may have a null pointer, which memchr
    // must not be given.
    return !text.empty() && (std::memchr(text.data(), '\n', text.size()) != nullptr ||
                             std::memchr(text.data(), '\r', text.size()) != nullptr);
}

std::string withCrLfLineEnds(std::string_view text)
{
    if (!holdsLineEnd(text))
        return std::string(text);
    std::string lines;
    lines.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            lines += c;
            continue;
        }
        lines += "\r\n";
        // CR LF counts as one line end, while LF CR gives two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return lines;
}

} // namespace pandolin

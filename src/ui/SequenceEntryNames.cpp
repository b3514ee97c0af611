/*
 * Gives layout sequence entries the names they are shown by, and rebuilds those names when they do
 * not pair up with the codes. sequenceForDialog splits both lists and, on a mismatch, sends each
 * code through entryNameForCode, which uses itemEntryName for layout items.
 */
#include "ui/SequenceEntryNames.h"

#include "model/JoinedList.h"
#include "encoding/ShiftJis.h"

#include <QString>

#include <algorithm>

namespace pandolin {
namespace {

const char* const kUserItemName = "(ﾕｰｻﾞｰ項目%1)";
const char* const kUnknownCodePrefix = "(ｺｰﾄﾞ ";

std::string shiftJis(const QString& text)
{
    return toShiftJis(text).bytes;
}

// Going byte by byte is sound in Shift-JIS, where a second byte is never below 0x40. CR LF becomes
// two spaces.
std::string withoutLineBreaks(std::string_view text)
{
    std::string name(text);
    std::replace_if(
        name.begin(), name.end(), [](char byte) { return byte == '\n' || byte == '\r'; }, ' ');
    return name;
}

} // namespace

std::string itemEntryName(int item, std::string_view shownHeading)
{
    if (!shownHeading.empty())
        return withoutLineBreaks(shownHeading);
    const LayoutItem& unnamed = layoutItem(item);
    // User items count from 1: kFirstUserItem itself is shown as (ﾕｰｻﾞｰ項目1).
    if (unnamed.isUserItem())
        return shiftJis(QString::fromUtf8(kUserItemName).arg(item - kFirstUserItem + 1));
    return std::string(unnamed.heading);
}

std::string entryNameForCode(std::string_view code, const ItemHeadings& shownHeadings)
{
    const std::optional<int> number = parseSequenceCode(code);
    if (number && isLayoutItem(*number))
        return itemEntryName(*number, shownHeadings[static_cast<std::size_t>(*number)]);
    if (number && !sequenceCodeName(*number).empty())
        return std::string(sequenceCodeName(*number));
    return shiftJis(QString::fromUtf8(kUnknownCodePrefix)) + withoutLineBreaks(code) + ")";
}

LayoutSequence sequenceForDialog(std::string_view joinedCodes, std::string_view joinedNames,
                                 const ItemHeadings& shownHeadings)
{
    std::vector<std::string> codes = splitList(joinedCodes);
    std::vector<std::string> names = splitList(joinedNames);
    // Only the lengths are compared. With three codes and two names there is no telling which name
    // is missing, so all are rebuilt.
    if (names.size() != codes.size()) {
        names.clear();
        for (const std::string& code : codes)
            names.push_back(entryNameForCode(code, shownHeadings));
    }
    return LayoutSequence(std::move(codes), std::move(names));
}

} // namespace pandolin

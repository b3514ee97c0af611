/*
 * Keeps one constant table that ties each layout item's number to its kind, its heading and the
 * field its text comes from, and answers lookups on it. The item lookups go through layoutItem(),
 * whose bounds check covers them. The rest deals with the codes of a layout sequence:
 * parseSequenceCode() turns an entry's text into a number, isKnownSequenceCode() tells whether
 * that number means anything, and sequenceCodeText() turns it back into text. The table is found
 * by position, so a row's place must equal its number.
 */
#include "model/LayoutItems.h"

#include "model/Project.h"

#include <array>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace pandolin {
namespace {

// The table of the 23 items, in their numbers' order; the headings' bytes
// are normative.
const std::array<LayoutItem, kLayoutItemCount> kLayoutItems = {{
    // number, kind, heading, the project's field, the author's field, the user item's name, Markdown, title
    {0, ItemKind::SingleLine, "\x83\x66\x81\x5B\x83\x5E\x96\xBC", &Project::dataName, nullptr, nullptr,
     MarkdownShape::ListLine, 2}, // データ名
    {1, ItemKind::SingleLine, "\x96\xBC\x20\x20\x20\x20\x8F\xCC", &Project::name, nullptr, nullptr,
     MarkdownShape::ListLine, 1}, // 名    称
    {2, ItemKind::SingleLine, "\x93\x6F\x20\x98\x5E\x20\x96\xBC", &Project::regName, nullptr, nullptr,
     MarkdownShape::ListLine, 0}, // 登 録 名
    {3, ItemKind::SingleLine, "\x8C\x66\x20\x8D\xDA\x20\x93\xFA", &Project::date, nullptr, nullptr,
     MarkdownShape::ListLine, 0}, // 掲 載 日
    {4, ItemKind::MultiLine, "\x8A\x54\x20\x20\x20\x20\x97\x76", &Project::summary, nullptr, nullptr,
     MarkdownShape::Section, 0}, // 概    要
    {5, ItemKind::MultiLine, "\x92\x8D\x88\xD3\x8E\x96\x8D\x80", &Project::notes, nullptr, nullptr,
     MarkdownShape::Section, 0}, // 注意事項
    {6, ItemKind::MultiLine, "\x8E\x67\x97\x70\x95\xFB\x96\x40", &Project::usage, nullptr, nullptr,
     MarkdownShape::Section, 0}, // 使用方法
    {7, ItemKind::History, "\x8D\x58\x90\x56\x97\x9A\x97\xF0", nullptr, nullptr, nullptr, MarkdownShape::History,
     0}, // 更新履歴
    {8, ItemKind::FileComposition, "\xCC\xA7\xB2\xD9\x8D\x5C\x90\xAC", nullptr, nullptr, nullptr,
     MarkdownShape::CodeBlock, 0}, // ﾌｧｲﾙ構成
    {9, ItemKind::SingleLine, "\x90\xA7\x8D\xEC\x8E\xD2\x96\xBC", nullptr, &AuthorInfo::authorName, nullptr,
     MarkdownShape::ListLine, 0}, // 制作者名
    {10, ItemKind::SingleLine, "\xBF\xCC\xC4\x20\x8E\xED\x95\xCA", nullptr, &AuthorInfo::softwareType, nullptr,
     MarkdownShape::ListLine, 0}, // ｿﾌﾄ 種別
    {11, ItemKind::SingleLine, "\x82\x6C\x82\x81\x82\x89\x82\x8C", nullptr, &AuthorInfo::mail, nullptr,
     MarkdownShape::ListLine, 0}, // Ｍａｉｌ
    {12, ItemKind::SingleLine, "\x82\x74\x20\x82\x71\x20\x82\x6B", nullptr, &AuthorInfo::url, nullptr,
     MarkdownShape::ListLine, 0}, // Ｕ Ｒ Ｌ
    {13, ItemKind::MultiLine, "\x90\xA7\x8D\xEC\x8A\xC2\x8B\xAB", nullptr, &AuthorInfo::devEnvironment, nullptr,
     MarkdownShape::Section, 0}, // 制作環境
    {14, ItemKind::MultiLine, "\x93\xAE\x8D\xEC\x8A\xC2\x8B\xAB", nullptr, &AuthorInfo::runEnvironment, nullptr,
     MarkdownShape::Section, 0}, // 動作環境
    {15, ItemKind::MultiLine, "\x93\xAE\x8D\xEC\x8A\x6D\x94\x46", nullptr, &AuthorInfo::testedEnvironment, nullptr,
     MarkdownShape::Section, 0}, // 動作確認
    {16, ItemKind::MultiLine, "\x93\xAE\x8D\xEC\x8F\xF0\x8C\x8F", nullptr, &AuthorInfo::runCondition, nullptr,
     MarkdownShape::Section, 0}, // 動作条件
    {17, ItemKind::MultiLine, "\x93\x5D\x8D\xDA\x8F\xF0\x8C\x8F", nullptr, &AuthorInfo::reprint, nullptr,
     MarkdownShape::Section, 0}, // 転載条件
    {18, ItemKind::MultiLine, "\x96\xC6\x81\x40\x81\x40\x90\xD3", nullptr, &AuthorInfo::disclaimer, nullptr,
     MarkdownShape::Section, 0}, // 免　　責
    {19, ItemKind::Copyright, "\x92\x98\x20\x8D\xEC\x20\x8C\xA0", nullptr, &AuthorInfo::copyright, nullptr,
     MarkdownShape::Section, 0}, // 著 作 権
    {20, ItemKind::MultiLine, {}, nullptr, &AuthorInfo::userText1, &AuthorInfo::userItem1, MarkdownShape::Section, 0},
    {21, ItemKind::MultiLine, {}, nullptr, &AuthorInfo::userText2, &AuthorInfo::userItem2, MarkdownShape::Section, 0},
    {22, ItemKind::MultiLine, {}, nullptr, &AuthorInfo::userText3, &AuthorInfo::userItem3, MarkdownShape::Section, 0},
}};

constexpr std::string_view kNameLineEnd = "\x89\xFC\x8D\x73";               // 改行
constexpr std::string_view kNameLine1 = "\x90\x85\x95\xBD\x90\xFC\x82\x50"; // 水平線１
constexpr std::string_view kNameLine2 = "\x90\x85\x95\xBD\x90\xFC\x82\x51"; // 水平線２

} // namespace

const std::array<LayoutItem, kLayoutItemCount>& layoutItems()
{
    return kLayoutItems;
}

const LayoutItem& layoutItem(int item)
{
    // A negative item wraps to a huge index in the cast, so at() throws std::out_of_range for -1
    // just as it does for 23.
    return kLayoutItems.at(static_cast<std::size_t>(item));
}

ItemKind layoutItemKind(int item)
{
    return layoutItem(item).kind;
}

std::string_view fixedHeading(int item)
{
    // Only the upper end is tested here, because the user items do have rows, with an empty
    // heading that would otherwise be returned. A negative number passes this test and throws in
    // layoutItem().
    if (item >= kFixedHeadingCount)
        throw std::out_of_range("layout item " + std::to_string(item) + " has no fixed heading");
    return layoutItem(item).heading;
}

std::string_view sequenceCodeName(int code)
{
    switch (code) {
    case kCodeLineEnd:
        return kNameLineEnd;
    case kCodeLine1:
        return kNameLine1;
    case kCodeLine2:
        return kNameLine2;
    default:
        // Item numbers end up here too: 7 gives an empty name, as does an unknown code such as 30.
        return {};
    }
}

bool isLayoutItem(int code)
{
    return code >= 0 && code < kLayoutItemCount;
}

bool isKnownSequenceCode(int code)
{
    // The range test relies on the three codes being consecutive, 50 to 52. Numbers 23 to 49 are
    // neither items nor codes.
    return isLayoutItem(code) || (code >= kCodeLineEnd && code <= kCodeLine2);
}

// Text after the digits is ignored, so " 12abc" gives 12 and "-3" gives -3. A number returned is
// not necessarily a known code; isKnownSequenceCode() decides that.
std::optional<int> parseSequenceCode(std::string_view entry)
{
    std::size_t pos = 0;
    // The cast matters because isspace is undefined for negative values, which Shift-JIS bytes
    // become where char is signed.
    while (pos < entry.size() && std::isspace(static_cast<unsigned char>(entry[pos])))
        ++pos;
    bool negative = false;
    // Takes one sign at most: in "+-5" the minus is then no digit, and the entry gives no code.
    if (pos < entry.size() && (entry[pos] == '+' || entry[pos] == '-'))
        negative = entry[pos++] == '-';
    const std::size_t digitsStart = pos;
    long long value = 0;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    for (; pos < entry.size() && entry[pos] >= '0' && entry[pos] <= '9'; ++pos) {
        value = value * 10 + (entry[pos] - '0');
        // One more than the largest int is let through, since -2147483648 is still a valid int.
        // Testing after each digit keeps value below about 21.5 billion, so a long run of digits
        // cannot overflow it.
        if (value > kLimit + 1)
            return std::nullopt;
    }
    if (pos == digitsStart)
        return std::nullopt;
    value = negative ? -value : value;
    // Turns away 2147483648 without a minus sign, which the loop had to let through.
    if (value > kLimit)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string sequenceCodeText(int code)
{
    return std::to_string(code);
}

} // namespace pandolin

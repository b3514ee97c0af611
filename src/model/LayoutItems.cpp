/*
 * Answers what a number in the layout sequence means: which kind of item it is, which fixed
 * heading or display name belongs to it, and whether it is known at all. The lookups work on
 * constant tables and switches and keep no state. parseSequenceCode() turns stored text into a
 * number without judging it, so isKnownSequenceCode() is a separate question: "30" parses well but
 * is no known code.
 */
#include "model/LayoutItems.h"

#include <array>
#include <cctype>
#include <limits>

namespace pandolin {
namespace {

// Normative bytes of the fixed heading table.
constexpr std::array<std::string_view, kFixedHeadingCount> kFixedHeadings = {
    "\x83\x66\x81\x5B\x83\x5E\x96\xBC", // データ名
    "\x96\xBC\x20\x20\x20\x20\x8F\xCC", // 名    称
    "\x93\x6F\x20\x98\x5E\x20\x96\xBC", // 登 録 名
    "\x8C\x66\x20\x8D\xDA\x20\x93\xFA", // 掲 載 日
    "\x8A\x54\x20\x20\x20\x20\x97\x76", // 概    要
    "\x92\x8D\x88\xD3\x8E\x96\x8D\x80", // 注意事項
    "\x8E\x67\x97\x70\x95\xFB\x96\x40", // 使用方法
    "\x8D\x58\x90\x56\x97\x9A\x97\xF0", // 更新履歴
    "\xCC\xA7\xB2\xD9\x8D\x5C\x90\xAC", // ﾌｧｲﾙ構成
    "\x90\xA7\x8D\xEC\x8E\xD2\x96\xBC", // 制作者名
    "\xBF\xCC\xC4\x20\x8E\xED\x95\xCA", // ｿﾌﾄ 種別
    "\x82\x6C\x82\x81\x82\x89\x82\x8C", // Ｍａｉｌ
    "\x82\x74\x20\x82\x71\x20\x82\x6B", // Ｕ Ｒ Ｌ
    "\x90\xA7\x8D\xEC\x8A\xC2\x8B\xAB", // 制作環境
    "\x93\xAE\x8D\xEC\x8A\xC2\x8B\xAB", // 動作環境
    "\x93\xAE\x8D\xEC\x8A\x6D\x94\x46", // 動作確認
    "\x93\xAE\x8D\xEC\x8F\xF0\x8C\x8F", // 動作条件
    "\x93\x5D\x8D\xDA\x8F\xF0\x8C\x8F", // 転載条件
    "\x96\xC6\x81\x40\x81\x40\x90\xD3", // 免　　責
    "\x92\x98\x20\x8D\xEC\x20\x8C\xA0", // 著 作 権
};

constexpr std::string_view kNameLineEnd = "\x89\xFC\x8D\x73";               // 改行
constexpr std::string_view kNameLine1 = "\x90\x85\x95\xBD\x90\xFC\x82\x50"; // 水平線１
constexpr std::string_view kNameLine2 = "\x90\x85\x95\xBD\x90\xFC\x82\x51"; // 水平線２

} // namespace

// Any number without a case of its own counts as multi-line, the user items 20 to 22 and numbers
// that are no item included.
ItemKind layoutItemKind(int item)
{
    switch (item) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
    case 12:
        return ItemKind::SingleLine;
    case kItemHistory:
        return ItemKind::History;
    case kItemFileComposition:
        return ItemKind::FileComposition;
    case kItemCopyright:
        return ItemKind::Copyright;
    default:
        return ItemKind::MultiLine;
    }
}

std::string_view fixedHeading(int item)
{
    // at() throws std::out_of_range for 20 and above; a negative item becomes a huge index in the
    // cast and throws too.
    return kFixedHeadings.at(static_cast<std::size_t>(item));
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
        return {};
    }
}

bool isLayoutItem(int code)
{
    return code >= 0 && code < kLayoutItemCount;
}

// The numbers 23 to 49 lie between the two ranges and are not known.
bool isKnownSequenceCode(int code)
{
    return isLayoutItem(code) || (code >= kCodeLineEnd && code <= kCodeLine2);
}

std::optional<int> parseSequenceCode(std::string_view entry)
{
    std::size_t pos = 0;
    // isspace is undefined for negative values, which a plain char above 0x7F can have, hence the
    // cast.
    while (pos < entry.size() && std::isspace(static_cast<unsigned char>(entry[pos])))
        ++pos;
    bool negative = false;
    if (pos < entry.size() && (entry[pos] == '+' || entry[pos] == '-'))
        negative = entry[pos++] == '-';
    const std::size_t digitsStart = pos;
    long long value = 0;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    for (; pos < entry.size() && entry[pos] >= '0' && entry[pos] <= '9'; ++pos) {
        value = value * 10 + (entry[pos] - '0');
        // Checked after every digit, so value never nears the end of long long. One more than the
        // limit passes here because -2147483648 is a valid int; 2147483648 without a minus is
        // turned away below, once the sign is applied.
        if (value > kLimit + 1)
            return std::nullopt;
    }
    if (pos == digitsStart)
        return std::nullopt;
    value = negative ? -value : value;
    if (value > kLimit)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string sequenceCodeText(int code)
{
    return std::to_string(code);
}

} // namespace pandolin

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The 23 layout items of a ReadMe, numbered 0 to 22, and the other codes a
// layout sequence may hold.
inline constexpr int kLayoutItemCount = 23;
inline constexpr int kFixedHeadingCount = 20; // items 0 to 19; 20 to 22 are the user items
inline constexpr int kFirstUserItem = 20;

inline constexpr int kItemHistory = 7;
inline constexpr int kItemFileComposition = 8;
inline constexpr int kFirstAuthorItem = 9; // 9 to 22 are the author's
inline constexpr int kItemUrl = 12;
inline constexpr int kItemCopyright = 19;

inline constexpr int kCodeLineEnd = 50;
inline constexpr int kCodeLine1 = 51;
inline constexpr int kCodeLine2 = 52;

enum class ItemKind { SingleLine, MultiLine, Copyright, History, FileComposition };

ItemKind layoutItemKind(int item);

// The Shift-JIS heading of items 0 to 19, exactly 8 bytes each, spaces included.
std::string_view fixedHeading(int item);

// The name shown in the layout sequence for codes 50, 51 and 52.
std::string_view sequenceCodeName(int code);

bool isLayoutItem(int code);
bool isKnownSequenceCode(int code);

// The leading decimal number of a sequence entry, read the way "%d" reads it:
// leading white space and a sign are allowed, the number ends at the first
// non-digit. No digits, or a number beyond 32 bits, gives no code.
std::optional<int> parseSequenceCode(std::string_view entry);

// The decimal text of a code, as the layout sequence stores it.
std::string sequenceCodeText(int code);

} // namespace pandolin

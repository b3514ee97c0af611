#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

struct AuthorInfo;
struct Project;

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

// How the Markdown ReadMe shows an item: a line of the list of single-line
// items, a section of paragraphs under its heading, the update history's
// table or releases, a code block.
enum class MarkdownShape { ListLine, Section, History, CodeBlock };

// One of the 23 layout items, as the model, the files, the writers, the
// sequence names and the dialogs know it.
struct LayoutItem {
    int number;
    ItemKind kind;
    // The fixed Shift-JIS heading, exactly 8 bytes, spaces included; empty
    // for a user item, whose heading is the name the author gives it.
    std::string_view heading;
    // The text it shows: a field of the project or of the author's details;
    // neither for the update history and the file tree.
    std::string Project::*projectText;
    std::string AuthorInfo::*authorText;
    std::string AuthorInfo::*userName; // a user item's name, its heading
    MarkdownShape markdown;
    // Whether its value names the software in the Markdown title: 1 first,
    // 2 when the first has none; 0 never.
    int titleChoice;

    bool isUserItem() const { return userName != nullptr; }
};

// Every item, by its number.
const std::array<LayoutItem, kLayoutItemCount>& layoutItems();
// Throws std::out_of_range for a number that is no item.
const LayoutItem& layoutItem(int item);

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

// Writes resources/starter/pandolin-starter.dat: the defaults record that the
// program ships for a user who has saved no defaults of their own. Its layout
// is a common Japanese freeware ReadMe: the title block between two lines, the
// form's items, the file composition, the update history and the author's
// details, each heading in 【】 and a blank line between the items. Its author
// part is empty but for the web address.

#include "model/LayoutItems.h"
#include "storage/AtomicFile.h"
#include "storage/DefaultsFile.h"

#include <iostream>
#include <string>

using namespace pandolin;

namespace {

constexpr const char* kLeftBracket = "\x81\x79";  // 【
constexpr const char* kRightBracket = "\x81\x7A"; // 】
constexpr std::uint32_t kLineLength = 76;

constexpr int kTitleBlock[] = {kCodeLine1, 0, 1, 2, 3, kCodeLine1};
constexpr int kAfterTitle[] = {4, 5, 6, kItemFileComposition, kItemHistory};
constexpr int kAuthorBlock[] = {9, 10, 11, 12};
constexpr int kAfterAuthorBlock[] = {13, 14, 15, 16, 17, 18, kItemCopyright};

Layout starterLayout()
{
    Layout layout;
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const auto i = static_cast<std::size_t>(item);
        const bool singleLine = layoutItemKind(item) == ItemKind::SingleLine;
        // A single-line item stands on its heading's line, one space after it.
        layout.itemLines[i] = singleLine ? 0 : 1;
        layout.itemIndent[i] = singleLine ? 1 : 2;
        if (item < kFixedHeadingCount)
            layout.itemNames[i] = std::string(fixedHeading(item));
    }
    layout.bracketLeft = kLeftBracket;
    layout.bracketRight = kRightBracket;
    layout.line1 = "=";
    layout.line1Count = kLineLength;
    layout.line2 = "-";
    layout.line2Count = kLineLength;
    return layout;
}

void append(DefaultsLayoutPart& part, int code)
{
    part.sequenceCodes += sequenceCodeText(code) + '\n';
    const std::string name = isLayoutItem(code) ? part.layout.itemNames[static_cast<std::size_t>(code)]
                                                : std::string(sequenceCodeName(code));
    part.sequenceNames += name + '\n';
}

// Each item of the list, with a blank line before it.
template <std::size_t Count> void appendSpaced(DefaultsLayoutPart& part, const int (&items)[Count])
{
    for (const int item : items) {
        append(part, kCodeLineEnd);
        append(part, item);
    }
}

DefaultsRecord starterRecord()
{
    DefaultsRecord record;
    record.author.url = "http://";
    DefaultsLayoutPart& part = record.layoutPart;
    part.layout = starterLayout();
    for (const int code : kTitleBlock)
        append(part, code);
    appendSpaced(part, kAfterTitle);
    // The history ends in a blank line of its own.
    append(part, kCodeLine2);
    for (const int item : kAuthorBlock)
        append(part, item);
    appendSpaced(part, kAfterAuthorBlock);
    // The copyright ends without a line end when it is empty.
    append(part, kCodeLineEnd);
    append(part, kCodeLine1);
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_starter_defaults OUT.dat\n";
        return 2;
    }
    try {
        writeFileAtomically(argv[1], writeDefaultsRecord(starterRecord()));
    } catch (const std::exception& error) {
        std::cerr << "make_starter_defaults: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

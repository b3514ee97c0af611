#include "model/LayoutItems.h"
#include "model/Project.h"
#include "storage/FieldCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// The table of the 23 layout items, each row checked against what the rest
// of the program holds: the project's fields in the field catalogue, the
// kinds the writers tell apart, the user items' names.

namespace pandolin {
namespace {

MarkdownShape shapeOfKind(ItemKind kind)
{
    switch (kind) {
    case ItemKind::SingleLine:
        return MarkdownShape::ListLine;
    case ItemKind::History:
        return MarkdownShape::History;
    case ItemKind::FileComposition:
        return MarkdownShape::CodeBlock;
    case ItemKind::MultiLine:
    case ItemKind::Copyright:
        break;
    }
    return MarkdownShape::Section;
}

TEST(LayoutItemTableTest, EachRowIsItsItemAndShowsAFieldOfItsOwn)
{
    std::map<const void*, int> shownBy;
    Project project;
    std::map<int, int> titleChoices;
    for (std::size_t index = 0; index < layoutItems().size(); ++index) {
        const LayoutItem& item = layoutItems()[index];
        SCOPED_TRACE("item " + std::to_string(item.number));
        EXPECT_EQ(item.number, static_cast<int>(index));
        EXPECT_EQ(&layoutItem(item.number), &item);
        EXPECT_EQ(item.isUserItem(), item.number >= kFirstUserItem);
        EXPECT_EQ(item.heading.size(), item.isUserItem() ? 0u : 8u);
        EXPECT_EQ(item.markdown, shapeOfKind(item.kind));
        const bool listsRecords = item.kind == ItemKind::History || item.kind == ItemKind::FileComposition;
        EXPECT_EQ((item.projectText != nullptr) + (item.authorText != nullptr), listsRecords ? 0 : 1);
        if (!listsRecords) {
            const std::string& text = layoutItemText(project, item.number);
            EXPECT_TRUE(shownBy.emplace(&text, item.number).second) << "shown by item " << shownBy[&text] << " too";
        }
        if (item.isUserItem()) {
            EXPECT_EQ(&layoutItemHeading(project, item.number), &(project.author.*item.userName));
            EXPECT_NE(item.userName, item.authorText);
        }
        if (item.titleChoice != 0)
            ++titleChoices[item.titleChoice];
    }
    EXPECT_EQ(layoutItems()[kItemHistory].kind, ItemKind::History);
    EXPECT_EQ(layoutItems()[kItemFileComposition].kind, ItemKind::FileComposition);
    EXPECT_EQ(layoutItems()[kItemCopyright].kind, ItemKind::Copyright);
    EXPECT_EQ(titleChoices, (std::map<int, int>{{1, 1}, {2, 1}}));
    EXPECT_THROW(layoutItem(kLayoutItemCount), std::out_of_range);
    EXPECT_THROW(layoutItem(-1), std::out_of_range);
}

// Every text field of the form and of the author's details but the user
// items' names and the tree's folder is an item's text: none is left
// without its place in the ReadMe.
TEST(LayoutItemTableTest, EveryCataloguedTextIsAnItemsText)
{
    Project project;
    const auto shownByAnItem = [&project](const std::string& field) {
        for (const LayoutItem& item : layoutItems()) {
            if ((item.projectText || item.authorText) && &layoutItemText(project, item.number) == &field)
                return true;
        }
        return false;
    };
    for (const ProjectTextField& field : kProjectTextFields) {
        EXPECT_EQ(shownByAnItem(project.*field.member), field.member != &Project::folderPath) << field.key;
    }
    for (const AuthorField& field : kAuthorFields) {
        const bool userName = field.member == &AuthorInfo::userItem1 || field.member == &AuthorInfo::userItem2 ||
                              field.member == &AuthorInfo::userItem3;
        EXPECT_EQ(shownByAnItem(project.author.*field.member), !userName) << field.key;
    }
}

} // namespace
} // namespace pandolin

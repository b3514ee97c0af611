#pragma once

#include "model/Project.h"
#include "storage/RecordField.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pandolin {

// The one place that says what the project's single fields are. Each part
// lists its fields in the order in which both files and the JSON text hold
// them; the readers, the writers, the JSON text, pandolin-cli set and show,
// the fault texts, the form and the dialogs all take the fields from here.
// The files hold the parts in this order: the author part, the project
// texts, per layout item its numbers (and, in the defaults file, its
// heading), the layout sequence, the layout texts, the layout numbers.

// How the fault texts name a field: "the registered name", "登録名". A field
// of a numbered record gets the record's number from the wording: "the line
// count of layout item 3", "ﾚｲｱｳﾄ項目 3 の改行数". English names an author
// field by its place alone ("the text of author field 3"), so author fields
// have no English name.
struct FieldNames {
    std::string_view english;
    std::string_view japanese;
};

template <typename Owner, typename Value> struct CataloguedField {
    using OwnerType = Owner;
    using ValueType = Value;

    Value Owner::*member;
    // In the JSON text and for pandolin-cli set and show; an author field's
    // key is inside the author object ("author.mail" for the command line).
    // Empty for a field that the JSON text does not hold.
    std::string_view key;
    FieldNames names;
    // The object name of the control that edits the field in the form or a
    // dialog; empty when none does.
    std::string_view control;
    RecordField record;
};

using AuthorField = CataloguedField<AuthorInfo, std::string>;
using ProjectTextField = CataloguedField<Project, std::string>;
using ItemNumbersField = CataloguedField<Layout, std::array<std::uint32_t, kLayoutItemCount>>;
using ItemTextsField = CataloguedField<Layout, std::array<std::string, kLayoutItemCount>>;
using LayoutTextField = CataloguedField<Layout, std::string>;
using LayoutNumberField = CataloguedField<Layout, std::uint32_t>;

// The object under which the JSON text holds the author part.
inline constexpr std::string_view kAuthorKey = "author";

inline constexpr auto kAuthorFields = std::to_array<AuthorField>({
    {&AuthorInfo::runCondition, "run_conditions", {"", "動作条件"}, "runCondition", RecordField::AuthorText},
    {&AuthorInfo::disclaimer, "disclaimer", {"", "免責"}, "disclaimer", RecordField::AuthorText},
    {&AuthorInfo::mail, "mail", {"", "Mail"}, "mail", RecordField::AuthorText},
    {&AuthorInfo::devEnvironment,
     "development_environment",
     {"", "制作環境"},
     "devEnvironment",
     RecordField::AuthorText},
    {&AuthorInfo::testedEnvironment, "tested_on", {"", "動作確認"}, "testedEnvironment", RecordField::AuthorText},
    {&AuthorInfo::authorName, "author", {"", "制作者名"}, "authorName", RecordField::AuthorText},
    {&AuthorInfo::reprint, "reprint", {"", "転載条件"}, "reprint", RecordField::AuthorText},
    {&AuthorInfo::softwareType, "software_type", {"", "ソフト種別"}, "softwareType", RecordField::AuthorText},
    {&AuthorInfo::url, "url", {"", "URL"}, "url", RecordField::AuthorText},
    {&AuthorInfo::runEnvironment, "run_environment", {"", "動作環境"}, "runEnvironment", RecordField::AuthorText},
    {&AuthorInfo::userItem1, "user_item1", {"", "ユーザー項目名1"}, "userItem1", RecordField::AuthorText},
    {&AuthorInfo::userItem2, "user_item2", {"", "ユーザー項目名2"}, "userItem2", RecordField::AuthorText},
    {&AuthorInfo::userItem3, "user_item3", {"", "ユーザー項目名3"}, "userItem3", RecordField::AuthorText},
    {&AuthorInfo::userText1, "user_text1", {"", "ユーザー項目1の内容"}, "userText1", RecordField::AuthorText},
    {&AuthorInfo::userText2, "user_text2", {"", "ユーザー項目2の内容"}, "userText2", RecordField::AuthorText},
    {&AuthorInfo::userText3, "user_text3", {"", "ユーザー項目3の内容"}, "userText3", RecordField::AuthorText},
    {&AuthorInfo::copyright, "copyright", {"", "著作権"}, "copyright", RecordField::AuthorText},
});

// The form's fields and the folder of the file tree, which a scan sets.
inline constexpr auto kProjectTextFields = std::to_array<ProjectTextField>({
    {&Project::notes, "notes", {"the notes", "注意事項"}, "IDC_NOTES", RecordField::Notes},
    {&Project::dataName, "data_name", {"the data name", "データ名"}, "IDC_DATA_NAME", RecordField::DataName},
    {&Project::date, "date", {"the publication date", "掲載日"}, "IDC_DATE", RecordField::Date},
    {&Project::usage, "usage", {"the usage", "使用方法"}, "IDC_USAGE", RecordField::Usage},
    {&Project::name, "name", {"the name", "名称"}, "IDC_NAME", RecordField::Name},
    {&Project::summary, "summary", {"the summary", "概要"}, "IDC_SUMMARY", RecordField::Summary},
    {&Project::regName, "registered_name", {"the registered name", "登録名"}, "IDC_REG_NAME", RecordField::RegName},
    {&Project::folderPath, "folder_path", {"the folder path", "ﾌｧｲﾙ構成のﾌｫﾙﾀﾞｰ"}, "", RecordField::FolderPath},
});

// Per layout item, numbered by the item; the controls are the item setting
// dialog's, which the layout dialog opens for the selected item.
inline constexpr auto kItemNumberFields = std::to_array<ItemNumbersField>({
    {&Layout::itemLines, "item_lines", {"the line count", "改行数"}, "inputLines", RecordField::ItemLineCount},
    {&Layout::itemIndent, "item_indents", {"the indent", "ｲﾝﾃﾞﾝﾄ"}, "inputIndent", RecordField::ItemIndent},
    {&Layout::itemReserved, "item_reserved", {"the reserved number", "予備の数値"}, "", RecordField::ItemReserved},
});

// Only the defaults file holds the headings, each after its item's numbers:
// a project's headings follow the standard table and the user item names.
inline constexpr ItemTextsField kItemHeadingField = {
    &Layout::itemNames, "", {"the heading", "見出し"}, "", RecordField::ItemHeading};

inline constexpr auto kLayoutTextFields = std::to_array<LayoutTextField>({
    {&Layout::bracketLeft, "bracket_left", {"the left bracket", "左ｶｯｺ"}, "bracketLeft", RecordField::BracketLeft},
    {&Layout::bracketRight, "bracket_right", {"the right bracket", "右ｶｯｺ"}, "bracketRight", RecordField::BracketRight},
    {&Layout::line1,
     "line1_text",
     {"the text of horizontal line 1", "水平線１の文字列"},
     "line1",
     RecordField::Line1Text},
    {&Layout::line2,
     "line2_text",
     {"the text of horizontal line 2", "水平線２の文字列"},
     "line2",
     RecordField::Line2Text},
});

inline constexpr auto kLayoutNumberFields = std::to_array<LayoutNumberField>({
    {&Layout::line1Count,
     "line1_count",
     {"the count of horizontal line 1", "水平線１の回数"},
     "line1Count",
     RecordField::Line1Count},
    {&Layout::line2Count,
     "line2_count",
     {"the count of horizontal line 2", "水平線２の回数"},
     "line2Count",
     RecordField::Line2Count},
});

// The field of a part that the control of this object name edits; throws
// std::logic_error for a control that edits none, which is a fault of the
// form or dialog that asks.
template <typename Field, std::size_t N>
const Field& fieldEditedBy(const std::array<Field, N>& part, std::string_view control)
{
    for (const Field& field : part) {
        if (!control.empty() && field.control == control)
            return field;
    }
    throw std::logic_error("no field of the catalogue is edited by " + std::string(control));
}

} // namespace pandolin

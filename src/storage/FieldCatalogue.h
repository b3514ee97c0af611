#pragma once

#include "model/Project.h"
#include "storage/RecordField.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace pandolin {

// The one place that says what the project's single fields are. Each part
// lists its fields in the order in which both files and the JSON text hold
// them; the readers, the writers, the JSON text, pandolin-cli set and show,
// the fault texts, the form and the dialogs all take the fields from here.
// The files hold the parts in this order: the author part, the project
// texts, per layout item its numbers (and, in the defaults file, its
// heading), the layout sequence, the layout texts, the layout numbers.

// Whether a value holds one entry per layout item.
template <typename Value> inline constexpr bool kPerLayoutItem = false;
template <typename Entry> inline constexpr bool kPerLayoutItem<std::array<Entry, kLayoutItemCount>> = true;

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

    // How a reader names the field when it fails on it: an author field by
    // its place, from 1, a value of a layout item by the item.
    FieldName nameAt(std::int64_t number = 0) const
    {
        if constexpr (std::is_same_v<Owner, AuthorInfo>)
            return {RecordField::AuthorText, names, number};
        else if constexpr (kPerLayoutItem<Value>)
            return {RecordField::ItemValue, names, number};
        else
            return {RecordField::SingleValue, names, 0};
    }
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
    {&AuthorInfo::runCondition, "run_conditions", {"", "動作条件"}, "runCondition"},
    {&AuthorInfo::disclaimer, "disclaimer", {"", "免責"}, "disclaimer"},
    {&AuthorInfo::mail, "mail", {"", "Mail"}, "mail"},
    {&AuthorInfo::devEnvironment, "development_environment", {"", "制作環境"}, "devEnvironment"},
    {&AuthorInfo::testedEnvironment, "tested_on", {"", "動作確認"}, "testedEnvironment"},
    {&AuthorInfo::authorName, "author", {"", "制作者名"}, "authorName"},
    {&AuthorInfo::reprint, "reprint", {"", "転載条件"}, "reprint"},
    {&AuthorInfo::softwareType, "software_type", {"", "ソフト種別"}, "softwareType"},
    {&AuthorInfo::url, "url", {"", "URL"}, "url"},
    {&AuthorInfo::runEnvironment, "run_environment", {"", "動作環境"}, "runEnvironment"},
    {&AuthorInfo::userItem1, "user_item1", {"", "ユーザー項目名1"}, "userItem1"},
    {&AuthorInfo::userItem2, "user_item2", {"", "ユーザー項目名2"}, "userItem2"},
    {&AuthorInfo::userItem3, "user_item3", {"", "ユーザー項目名3"}, "userItem3"},
    {&AuthorInfo::userText1, "user_text1", {"", "ユーザー項目1の内容"}, "userText1"},
    {&AuthorInfo::userText2, "user_text2", {"", "ユーザー項目2の内容"}, "userText2"},
    {&AuthorInfo::userText3, "user_text3", {"", "ユーザー項目3の内容"}, "userText3"},
    {&AuthorInfo::copyright, "copyright", {"", "著作権"}, "copyright"},
});

// The form's fields and the folder of the file tree, which a scan sets.
inline constexpr auto kProjectTextFields = std::to_array<ProjectTextField>({
    {&Project::notes, "notes", {"the notes", "注意事項"}, "IDC_NOTES"},
    {&Project::dataName, "data_name", {"the data name", "データ名"}, "IDC_DATA_NAME"},
    {&Project::date, "date", {"the publication date", "掲載日"}, "IDC_DATE"},
    {&Project::usage, "usage", {"the usage", "使用方法"}, "IDC_USAGE"},
    {&Project::name, "name", {"the name", "名称"}, "IDC_NAME"},
    {&Project::summary, "summary", {"the summary", "概要"}, "IDC_SUMMARY"},
    {&Project::regName, "registered_name", {"the registered name", "登録名"}, "IDC_REG_NAME"},
    {&Project::folderPath, "folder_path", {"the folder path", "ﾌｧｲﾙ構成のﾌｫﾙﾀﾞｰ"}, ""},
});

// Per layout item, numbered by the item; the controls are the item setting
// dialog's, which the layout dialog opens for the selected item.
inline constexpr auto kItemNumberFields = std::to_array<ItemNumbersField>({
    {&Layout::itemLines, "item_lines", {"the line count", "改行数"}, "inputLines"},
    {&Layout::itemIndent, "item_indents", {"the indent", "ｲﾝﾃﾞﾝﾄ"}, "inputIndent"},
    {&Layout::itemReserved, "item_reserved", {"the reserved number", "予備の数値"}, ""},
});

// Only the defaults file holds the headings, each after its item's numbers:
// a project's headings follow the standard table and the user item names.
inline constexpr ItemTextsField kItemHeadingField = {&Layout::itemNames, "", {"the heading", "見出し"}, ""};

inline constexpr auto kLayoutTextFields = std::to_array<LayoutTextField>({
    {&Layout::bracketLeft, "bracket_left", {"the left bracket", "左ｶｯｺ"}, "bracketLeft"},
    {&Layout::bracketRight, "bracket_right", {"the right bracket", "右ｶｯｺ"}, "bracketRight"},
    {&Layout::line1, "line1_text", {"the text of horizontal line 1", "水平線１の文字列"}, "line1"},
    {&Layout::line2, "line2_text", {"the text of horizontal line 2", "水平線２の文字列"}, "line2"},
});

inline constexpr auto kLayoutNumberFields = std::to_array<LayoutNumberField>({
    {&Layout::line1Count, "line1_count", {"the count of horizontal line 1", "水平線１の回数"}, "line1Count"},
    {&Layout::line2Count, "line2_count", {"the count of horizontal line 2", "水平線２の回数"}, "line2Count"},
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

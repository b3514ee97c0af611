#pragma once

#include "model/Project.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace pandolin {

// The keys under which the JSON text holds the project's single values, one
// entry per field, each table in the order the JSON text gives its fields.
// The command-line tool names the fields by the same keys.

// Inside the object under kAuthorKey, in the order of authorFieldOrder().
inline constexpr std::string_view kAuthorKey = "author";
inline constexpr std::array<std::string_view, kAuthorFieldCount> kAuthorKeys = {
    "run_conditions",
    "disclaimer",
    "mail",
    "development_environment",
    "tested_on",
    "author",
    "reprint",
    "software_type",
    "url",
    "run_environment",
    "user_item1",
    "user_item2",
    "user_item3",
    "user_text1",
    "user_text2",
    "user_text3",
    "copyright",
};

using ProjectText = std::string Project::*;
inline constexpr std::array<std::pair<ProjectText, std::string_view>, 8> kFormKeys = {{
    {&Project::notes, "notes"},
    {&Project::dataName, "data_name"},
    {&Project::date, "date"},
    {&Project::usage, "usage"},
    {&Project::name, "name"},
    {&Project::summary, "summary"},
    {&Project::regName, "registered_name"},
    {&Project::folderPath, "folder_path"},
}};

using ItemNumbers = std::array<std::uint32_t, kLayoutItemCount> Layout::*;
inline constexpr std::array<std::pair<ItemNumbers, std::string_view>, 3> kItemNumberKeys = {{
    {&Layout::itemLines, "item_lines"},
    {&Layout::itemIndent, "item_indents"},
    {&Layout::itemReserved, "item_reserved"},
}};

using LayoutText = std::string Layout::*;
inline constexpr std::array<std::pair<LayoutText, std::string_view>, 4> kLayoutTextKeys = {{
    {&Layout::bracketLeft, "bracket_left"},
    {&Layout::bracketRight, "bracket_right"},
    {&Layout::line1, "line1_text"},
    {&Layout::line2, "line2_text"},
}};

using LayoutNumber = std::uint32_t Layout::*;
inline constexpr std::array<std::pair<LayoutNumber, std::string_view>, 2> kLineCountKeys = {{
    {&Layout::line1Count, "line1_count"},
    {&Layout::line2Count, "line2_count"},
}};

} // namespace pandolin

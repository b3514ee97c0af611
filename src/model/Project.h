#pragma once

#include "model/AuthorInfo.h"
#include "model/FileTree.h"
#include "model/HistoryRow.h"
#include "model/Layout.h"
#include "model/LayoutSequence.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// Everything one project is. Every text is Shift-JIS bytes; a multi-line
// value holds CR LF between its lines.
struct Project {
    // The form's fields.
    std::string notes;
    std::string dataName;
    std::string date;
    std::string usage;
    std::string name;
    std::string summary;
    std::string regName;

    // The folder whose contents fill the file tree; empty when none was chosen.
    std::string folderPath;

    AuthorInfo author;
    Layout layout;
    LayoutSequence sequence;
    std::vector<HistoryRow> history;
    FileTree files;

    bool operator==(const Project&) const = default;
};

// The project's version: its newest (top) history row's, empty without rows.
const std::string& projectVersion(const Project& project);

// The headings a freshly shown form gives: the fixed table for items 0 to 19.
// Items 20 to 22 hold no heading of their own: theirs are the user item
// names, which layoutItemHeading() gives.
void applyStandardHeadings(Project& project);

// The text that fills a single-line or multi-line layout item.
const std::string& layoutItemText(const Project& project, int item);

// The heading written for an item: items 20 to 22 always follow the current
// user item names, the others are the layout's heading texts.
const std::string& layoutItemHeading(const Project& project, int item);

// Every item's heading as layoutItemHeading() gives it, as the layout
// dialogs show them and the defaults file stores them.
std::array<std::string, kLayoutItemCount> layoutItemHeadings(const Project& project);

} // namespace pandolin

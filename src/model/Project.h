#pragma once

#include "model/AuthorInfo.h"
#include "model/FileTree.h"
#include "model/HistoryRow.h"
#include "model/KeptExtensionRecord.h"
#include "model/Layout.h"
#include "model/LayoutSequence.h"
#include "model/ProjectOutput.h"

#include <array>
#include <optional>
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

    // The files the project is published with. None for a project file from
    // before they were kept: its one file is the one the profile describes.
    std::vector<ProjectOutput> outputs;
    // The address from which users get the software, Shift-JIS; none for a
    // project file from before it was kept, which takes the profile's.
    std::optional<std::string> downloadUrl;
    // What the project file's extension part held that this program does
    // not read, in the order it came.
    std::vector<KeptExtensionRecord> keptExtensionRecords;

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

#pragma once

#include "model/Project.h"
#include "storage/FieldCatalogue.h"

#include <string>
#include <vector>

namespace pandolin {

// A new version as the author gives it: version, date and text, Shift-JIS.
struct NewVersion {
    std::string version;
    std::string date;
    std::string text;
};

// The previous version where it stands in a name field (see
// replaceVersionTokens), replaced unless the author leaves it out.
struct VersionReplacement {
    const ProjectTextField* field;
    std::string before;
    std::string after;
    bool taken = true;
};

// What a release changes: the history row on top, the publication date, and
// the previous version in 名称, 登録名 and データ名.
struct ReleasePlan {
    HistoryRow row;
    std::string previousDate;
    std::vector<VersionReplacement> replacements;
};

// The fields whose previous version a release replaces, in the form's order.
const std::vector<const ProjectTextField*>& versionedFields();

// What releasing the new version would change in project: the previous
// version is the project's (its newest history row's).
ReleasePlan planRelease(const Project& project, const NewVersion& version);

// The project with the plan's changes made, the replacements left out
// unmade.
Project released(Project project, const ReleasePlan& plan);

} // namespace pandolin

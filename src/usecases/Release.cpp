/*
 * Makes a release in two steps, so that a caller can clear taken on single replacements in
 * between. planRelease only reads the project and records the changes; released applies them to
 * its own copy and returns that.
 */
#include "usecases/Release.h"

#include "model/VersionTokens.h"

namespace pandolin {

const std::vector<const ProjectTextField*>& versionedFields()
{
    // Built on the first call and shared by later ones; the field pointers in a plan come from
    // this list.
    static const std::vector<const ProjectTextField*> fields = [] {
        std::vector<const ProjectTextField*> found;
        for (const char* control : {"IDC_NAME", "IDC_REG_NAME", "IDC_DATA_NAME"})
            found.push_back(&fieldEditedBy(kProjectTextFields, control));
        return found;
    }();
    return fields;
}

ReleasePlan planRelease(const Project& project, const NewVersion& version)
{
    ReleasePlan plan{{version.date, version.version, version.text}, project.date, {}};
    const std::string& previous = projectVersion(project);
    // Releasing under the same version still plans the new history row and date, only without
    // replacements.
    if (previous == version.version)
        return plan;
    for (const ProjectTextField* field : versionedFields()) {
        const std::string& before = project.*field->member;
        std::string after = replaceVersionTokens(before, previous, version.version);
        // A field that does not hold the previous version gets no entry, so the author is not
        // asked about it.
        if (after != before)
            plan.replacements.push_back({field, before, std::move(after)});
    }
    return plan;
}

Project released(Project project, const ReleasePlan& plan)
{
    project.history.insert(project.history.begin(), plan.row);
    project.date = plan.row.date;
    for (const VersionReplacement& replacement : plan.replacements) {
        if (replacement.taken)
            project.*replacement.field->member = replacement.after;
    }
    return project;
}

} // namespace pandolin

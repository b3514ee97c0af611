/*
 * Builds a fresh project: a defaults record, when given, replaces the whole author, the initial
 * url included, as well as the layout and sequence; the standard headings go on last, over
 * whatever that layout brought.
 */
#include "storage/NewProject.h"

namespace pandolin {
namespace {

constexpr const char* kInitialUrl = "http://";

} // namespace

Project newProject(const DefaultsRecord* defaults)
{
    Project project;
    project.author.url = kInitialUrl;
    if (defaults) {
        project.author = defaults->author;
        project.layout = defaults->layoutPart.layout;
        project.sequence =
            LayoutSequence::fromJoined(defaults->layoutPart.sequenceCodes, defaults->layoutPart.sequenceNames);
    }
    applyStandardHeadings(project);
    return project;
}

} // namespace pandolin

#include "storage/NewProject.h"

#include "storage/FormatError.h"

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

NewProjectSetUp setUpNewProject(const std::optional<std::string>& defaultsBytes)
{
    if (!defaultsBytes)
        return {newProject(nullptr), {}};
    try {
        const DefaultsRecord record = readDefaultsRecord(*defaultsBytes);
        return {newProject(&record), {}};
    } catch (const FormatError& error) {
        return {newProject(nullptr), error.what()};
    }
}

} // namespace pandolin

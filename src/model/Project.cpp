/*
 * Reads a project through the layout item table, whose member pointers say which field holds an
 * item's text or name. The getters returning references copy nothing, so their results last only
 * as long as the project's strings.
 */
#include "model/Project.h"

#include <stdexcept>

namespace pandolin {

const std::string& projectVersion(const Project& project)
{
    // Static, so that the reference returned for an empty history stays valid.
    static const std::string none;
    return project.history.empty() ? none : project.history.front().version;
}

void applyStandardHeadings(Project& project)
{
    for (const LayoutItem& item : layoutItems())
        project.layout.itemNames[static_cast<std::size_t>(item.number)] = std::string(item.heading);
}

const std::string& layoutItemText(const Project& project, int item)
{
    const LayoutItem& shown = layoutItem(item);
    if (shown.projectText)
        return project.*shown.projectText;
    if (shown.authorText)
        return project.author.*shown.authorText;
    // Reached for items 7 and 8, which have neither pointer.
    throw std::out_of_range("layout item " + std::to_string(item) + " has no text field");
}

const std::string& layoutItemHeading(const Project& project, int item)
{
    // layoutItem() throws for a bad number before the unchecked index below is used.
    if (const LayoutItem& shown = layoutItem(item); shown.isUserItem())
        return project.author.*shown.userName;
    return project.layout.itemNames[static_cast<std::size_t>(item)];
}

std::array<std::string, kLayoutItemCount> layoutItemHeadings(const Project& project)
{
    std::array<std::string, kLayoutItemCount> headings;
    for (int item = 0; item < kLayoutItemCount; ++item)
        headings[static_cast<std::size_t>(item)] = layoutItemHeading(project, item);
    return headings;
}

} // namespace pandolin

#include "model/Project.h"

#include <stdexcept>

namespace pandolin {
namespace {

const std::string& userItemName(const AuthorInfo& author, int item)
{
    switch (item) {
    case 20:
        return author.userItem1;
    case 21:
        return author.userItem2;
    default:
        return author.userItem3;
    }
}

} // namespace

const std::string& projectVersion(const Project& project)
{
    static const std::string none;
    return project.history.empty() ? none : project.history.front().version;
}

void applyStandardHeadings(Project& project)
{
    for (int item = 0; item < kLayoutItemCount; ++item)
        project.layout.itemNames[item] = item < kFixedHeadingCount ? std::string(fixedHeading(item)) : std::string();
}

const std::string& layoutItemText(const Project& project, int item)
{
    const AuthorInfo& author = project.author;
    switch (item) {
    case 0:
        return project.dataName;
    case 1:
        return project.name;
    case 2:
        return project.regName;
    case 3:
        return project.date;
    case 4:
        return project.summary;
    case 5:
        return project.notes;
    case 6:
        return project.usage;
    case 9:
        return author.authorName;
    case 10:
        return author.softwareType;
    case 11:
        return author.mail;
    case 12:
        return author.url;
    case 13:
        return author.devEnvironment;
    case 14:
        return author.runEnvironment;
    case 15:
        return author.testedEnvironment;
    case 16:
        return author.runCondition;
    case 17:
        return author.reprint;
    case 18:
        return author.disclaimer;
    case 19:
        return author.copyright;
    case 20:
        return author.userText1;
    case 21:
        return author.userText2;
    case 22:
        return author.userText3;
    default:
        throw std::out_of_range("layout item " + std::to_string(item) + " has no text field");
    }
}

const std::string& layoutItemHeading(const Project& project, int item)
{
    if (item >= kFirstUserItem)
        return userItemName(project.author, item);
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

#include "model/Project.h"

#include <stdexcept>

namespace pandolin {
namespace {

const std::string& userItemName(const AuthorInfo& author, int item)
{
    switch (item) {
    case 20: return author.m_strUserItem1;
    case 21: return author.m_strUserItem2;
    default: return author.m_strUserItem3;
    }
}

}  // namespace

void refreshUserItemNames(Project& project)
{
    for (int item = kFirstUserItem; item < kLayoutItemCount; ++item)
        project.layout.m_strItemName[item] = userItemName(project.author, item);
}

void applyStandardHeadings(Project& project)
{
    for (int item = 0; item < kFixedHeadingCount; ++item)
        project.layout.m_strItemName[item] = fixedHeading(item);
    refreshUserItemNames(project);
}

const std::string& layoutItemText(const Project& project, int item)
{
    const AuthorInfo& author = project.author;
    switch (item) {
    case 0: return project.m_strDataName;
    case 1: return project.m_strName;
    case 2: return project.m_strRegName;
    case 3: return project.m_strDate;
    case 4: return project.m_strSummary;
    case 5: return project.m_strNotes;
    case 6: return project.m_strUsage;
    case 9: return author.m_strAuthor;
    case 10: return author.m_strSoftType;
    case 11: return author.m_strMail;
    case 12: return author.m_strURL;
    case 13: return author.m_strDevEnv;
    case 14: return author.m_strRunEnv;
    case 15: return author.m_strTested;
    case 16: return author.m_strRunCond;
    case 17: return author.m_strReprint;
    case 18: return author.m_strDisclaimer;
    case 19: return author.m_strCopyright;
    case 20: return author.m_strUserText1;
    case 21: return author.m_strUserText2;
    case 22: return author.m_strUserText3;
    default: throw std::out_of_range("layout item " + std::to_string(item) + " has no text field");
    }
}

const std::string& layoutItemHeading(const Project& project, int item)
{
    if (item >= kFirstUserItem)
        return userItemName(project.author, item);
    return project.layout.m_strItemName[static_cast<std::size_t>(item)];
}

}  // namespace pandolin

#include "model/AuthorInfo.h"

namespace pandolin {

const AuthorFieldList& authorFieldOrder()
{
    static const AuthorFieldList order = {
        &AuthorInfo::m_strRunCond,   &AuthorInfo::m_strDisclaimer, &AuthorInfo::m_strMail,
        &AuthorInfo::m_strDevEnv,    &AuthorInfo::m_strTested,     &AuthorInfo::m_strAuthor,
        &AuthorInfo::m_strReprint,   &AuthorInfo::m_strSoftType,   &AuthorInfo::m_strURL,
        &AuthorInfo::m_strRunEnv,    &AuthorInfo::m_strUserItem1,  &AuthorInfo::m_strUserItem2,
        &AuthorInfo::m_strUserItem3, &AuthorInfo::m_strUserText1,  &AuthorInfo::m_strUserText2,
        &AuthorInfo::m_strUserText3, &AuthorInfo::m_strCopyright,
    };
    return order;
}

}  // namespace pandolin

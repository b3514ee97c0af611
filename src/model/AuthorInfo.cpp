/*
 * Gives the fields of AuthorInfo as pointers to members in one fixed sequence, so that callers can
 * loop over them.
 */
#include "model/AuthorInfo.h"

namespace pandolin {

const AuthorFieldList& authorFieldOrder()
{
    // Static, so the returned reference outlives the call and every caller shares one list.
    static const AuthorFieldList order = {
        &AuthorInfo::runCondition,   &AuthorInfo::disclaimer,        &AuthorInfo::mail,
        &AuthorInfo::devEnvironment, &AuthorInfo::testedEnvironment, &AuthorInfo::authorName,
        &AuthorInfo::reprint,        &AuthorInfo::softwareType,      &AuthorInfo::url,
        &AuthorInfo::runEnvironment, &AuthorInfo::userItem1,         &AuthorInfo::userItem2,
        &AuthorInfo::userItem3,      &AuthorInfo::userText1,         &AuthorInfo::userText2,
        &AuthorInfo::userText3,      &AuthorInfo::copyright,
    };
    return order;
}

} // namespace pandolin

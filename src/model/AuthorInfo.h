#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace pandolin {

// The author's details. Both files and the author dialog handle the 17 fields
// in one fixed order, given by authorFieldOrder().
struct AuthorInfo {
    std::string m_strRunCond;
    std::string m_strDisclaimer;
    std::string m_strMail;
    std::string m_strDevEnv;
    std::string m_strTested;
    std::string m_strAuthor;
    std::string m_strReprint;
    std::string m_strSoftType;
    std::string m_strURL;
    std::string m_strRunEnv;
    std::string m_strUserItem1;
    std::string m_strUserItem2;
    std::string m_strUserItem3;
    std::string m_strUserText1;
    std::string m_strUserText2;
    std::string m_strUserText3;
    std::string m_strCopyright;

    bool operator==(const AuthorInfo&) const = default;
};

inline constexpr std::size_t kAuthorFieldCount = 17;
using AuthorFieldList = std::array<std::string AuthorInfo::*, kAuthorFieldCount>;

// The author field order, as the project file and the defaults file store the fields.
const AuthorFieldList& authorFieldOrder();

}  // namespace pandolin

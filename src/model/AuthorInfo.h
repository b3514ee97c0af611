#pragma once

#include <string>

namespace pandolin {

// The author's details. The field catalogue (storage/FieldCatalogue.h) gives
// the order in which both files hold them, their keys and names.
struct AuthorInfo {
    std::string runCondition;
    std::string disclaimer;
    std::string mail;
    std::string devEnvironment;
    std::string testedEnvironment;
    std::string authorName;
    std::string reprint;
    std::string softwareType;
    std::string url;
    std::string runEnvironment;
    std::string userItem1;
    std::string userItem2;
    std::string userItem3;
    std::string userText1;
    std::string userText2;
    std::string userText3;
    std::string copyright;

    bool operator==(const AuthorInfo&) const = default;
};

} // namespace pandolin

#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace pandolin {

// The author's details. Both files and the author dialog handle the 17 fields
// in one fixed order, given by authorFieldOrder().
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

inline constexpr std::size_t kAuthorFieldCount = 17;
using AuthorFieldList = std::array<std::string AuthorInfo::*, kAuthorFieldCount>;

// The author field order, as the project file and the defaults file store the fields.
const AuthorFieldList& authorFieldOrder();

} // namespace pandolin

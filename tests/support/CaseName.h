#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace pandolin::test {

// A parameterized test's name from the words of its case: ctest names each
// case by it, the same in every build.
inline std::string caseName(std::string words)
{
    std::replace_if(
        words.begin(), words.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return words;
}

} // namespace pandolin::test

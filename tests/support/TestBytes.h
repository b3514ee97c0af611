#pragma once

#include <initializer_list>
#include <string>

namespace pandolin::test {

// Bytes written as numbers, for expectations that must match byte for byte.
inline std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (const int value : values)
        result += static_cast<char>(value);
    return result;
}

inline std::string repeated(const std::string& unit, std::size_t count)
{
    std::string result;
    for (std::size_t i = 0; i < count; ++i)
        result += unit;
    return result;
}

} // namespace pandolin::test

/*
 * Converts the ReadMe's choices to and from text through one array of names for each enumeration,
 * in which a value's number is the index of its name. Going from text, the array is searched
 * through choiceNamed; going to text, nameOf indexes it directly. A value added to an enumeration
 * therefore needs its name at the same position here, or the two directions no longer agree with
 * it.
 */
#pragma once

#include "model/ReadMeOutputChoices.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pandolin {

// The names the profile, the command line and the JSON export give the
// ReadMe's choices, in the order of the enumerations' values.
constexpr std::array<std::string_view, 2> kReadMeFormatNames = {"text", "markdown"};
constexpr std::array<std::string_view, 2> kReadMeEncodingNames = {"shift_jis", "utf-8"};
constexpr std::array<std::string_view, 2> kReadMeLineEndNames = {"crlf", "lf"};

template <typename Enumeration, std::size_t Count>
constexpr std::optional<Enumeration> choiceNamed(const std::array<std::string_view, Count>& names,
                                                 std::string_view name)
{
    for (std::size_t i = 0; i < Count; ++i) {
        // The match is exact, case included: "utf-8" is found at index 1 and gives Utf8, while
        // "UTF-8" gives no value.
        if (names[i] == name)
            return static_cast<Enumeration>(i);
    }
    return std::nullopt;
}

// Any other name has no value.
constexpr std::optional<ReadMeFormat> readMeFormatNamed(std::string_view name)
{
    return choiceNamed<ReadMeFormat>(kReadMeFormatNames, name);
}
constexpr std::optional<ReadMeEncoding> readMeEncodingNamed(std::string_view name)
{
    return choiceNamed<ReadMeEncoding>(kReadMeEncodingNames, name);
}
constexpr std::optional<ReadMeLineEnd> readMeLineEndNamed(std::string_view name)
{
    return choiceNamed<ReadMeLineEnd>(kReadMeLineEndNames, name);
}

constexpr std::string_view nameOf(ReadMeFormat format)
{
    // The index is not checked, so format must be one of the enumeration's declared values.
    return kReadMeFormatNames[static_cast<std::size_t>(format)];
}
constexpr std::string_view nameOf(ReadMeEncoding encoding)
{
    return kReadMeEncodingNames[static_cast<std::size_t>(encoding)];
}
constexpr std::string_view nameOf(ReadMeLineEnd lineEnd)
{
    return kReadMeLineEndNames[static_cast<std::size_t>(lineEnd)];
}

} // namespace pandolin

/*
 * Decides whether an address stops after its scheme by trimming it, checking what stands before
 * the first colon and then looking at what is left.
 */
#include "model/SchemeOnlyAddress.h"

namespace pandolin {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isSchemeCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace

// A scheme is a letter followed by letters, digits, "+", "-" and "." (RFC 3986).
bool isSchemeOnlyAddress(std::string_view address)
{
    std::string_view text = trimmed(address);
    const auto colon = text.find(':');
    // The test for no colon comes before front(), which an empty text must not reach.
    if (colon == 0 || colon == std::string_view::npos || !isAsciiLetter(text.front()))
        return false;
    for (const char c : text.substr(0, colon)) {
        if (!isSchemeCharacter(c))
            return false;
    }
    text.remove_prefix(colon + 1);
    return text.empty() || text == "//";
}

} // namespace pandolin

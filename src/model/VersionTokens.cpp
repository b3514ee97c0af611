/*
 * Rewrites a version inside Shift-JIS text in one pass from left to right. At each character
 * replaceVersionTokens tries the dotted form, then the form without dots, and otherwise copies the
 * character whole. Before carries the preceding character of the source text along, so a match is
 * judged by its original surroundings, not by what has been written to the result.
 */
#include "model/VersionTokens.h"

#include "model/ShiftJisLeadByte.h"

#include <algorithm>

namespace pandolin {
namespace {

enum class Kind { Digit, Letter, Other };

Kind kindOf(char byte)
{
    if (byte >= '0' && byte <= '9')
        return Kind::Digit;
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))
        return Kind::Letter;
    return Kind::Other;
}

bool isDigit(char byte)
{
    return kindOf(byte) == Kind::Digit;
}

// The character before start: a byte of a two-byte character (whose second
// byte may look like a letter) is no digit nor letter.
struct Before {
    char byte;
    bool twoByte;

    Kind kind() const { return twoByte ? Kind::Other : kindOf(byte); }
};

// Whether version, found at start of text, stands there as a whole token.
bool standsAlone(std::string_view text, std::size_t start, std::string_view version, Before before)
{
    // Version must not be empty, as front() and back() are read below; replaceVersionTokens sees
    // to that for both forms.
    const std::size_t end = start + version.size();
    if (start > 0) {
        if (before.kind() != Kind::Other && before.kind() == kindOf(version.front()))
            return false;
        // Keeps 2.0 from matching inside "1.2.0", where the match follows "1.".
        if (before.byte == '.' && start > 1 && isDigit(text[start - 2]))
            return false;
    }
    if (end < text.size()) {
        const char after = text[end];
        if (kindOf(after) != Kind::Other && kindOf(after) == kindOf(version.back()))
            return false;
        // A dot alone does not prevent a match: 1.2 stands in "1.2.zip" but not in "1.2.0".
        if (after == '.' && end + 1 < text.size() && isDigit(text[end + 1]))
            return false;
    }
    return true;
}

bool matchesAt(std::string_view text, std::size_t start, std::string_view version, Before before)
{
    return text.substr(start, version.size()) == version && standsAlone(text, start, version, before);
}

bool gluesTo(Before before)
{
    return before.kind() == Kind::Letter || before.byte == '-' || before.byte == '_';
}

} // namespace

std::string versionWithoutDots(std::string_view version)
{
    std::string dotless(version);
    dotless.erase(std::remove(dotless.begin(), dotless.end(), '.'), dotless.end());
    return dotless;
}

std::string replaceVersionTokens(std::string_view text, std::string_view version, std::string_view newVersion)
{
    if (version.empty())
        return std::string(text);
    const std::string dotless = versionWithoutDots(version);
    // A version without dots is already covered by the first test, and one of dots alone would
    // leave an empty text to match.
    const bool hasDotlessForm = dotless.size() != version.size() && !dotless.empty();
    const std::string newDotless = versionWithoutDots(newVersion);
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t i = 0;
    Before before{'\0', false};
    while (i < text.size()) {
        std::size_t length = 0;
        if (matchesAt(text, i, version, before)) {
            replaced += newVersion;
            length = version.size();
        } else if (hasDotlessForm && i > 0 && gluesTo(before) && matchesAt(text, i, dotless, before)) {
            // From 1.2.0 to 1.3.0, "img120.zip" becomes "img130.zip": the match follows the letter
            // g, and the dot after it leads to no digit.
            replaced += newDotless;
            length = dotless.size();
        } else {
            // A lead byte that ends the text has no second byte and is copied alone.
            length = isShiftJisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
            replaced += text.substr(i, length);
        }
        i += length;
        // Here i is already past what was handled, so i - 1 is its last byte; a two-byte match
        // such as "12" does not start with a lead byte and is not taken for one character.
        before = {text[i - 1], length == 2 && isShiftJisLeadByte(static_cast<unsigned char>(text[i - 2]))};
    }
    return replaced;
}

} // namespace pandolin

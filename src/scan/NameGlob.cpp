#include "scan/NameGlob.h"

#include <cstddef>
#include <optional>

namespace pandolin {
namespace {

// A set "[...]" starting at pattern[start]: whether it holds c, and the
// position after its ']'; nothing when the set is not closed.
struct SetMatch {
    bool holds = false;
    std::size_t end = 0;
};

std::optional<SetMatch> matchSet(std::string_view pattern, std::size_t start, unsigned char c)
{
    std::size_t at = start + 1;
    const bool negated = at < pattern.size() && (pattern[at] == '!' || pattern[at] == '^');
    if (negated)
        ++at;
    bool holds = false;
    for (bool first = true; at < pattern.size(); first = false) {
        if (pattern[at] == ']' && !first)
            return SetMatch{holds != negated, at + 1};
        if (pattern[at] == '\\' && at + 1 < pattern.size())
            ++at;
        const auto low = static_cast<unsigned char>(pattern[at]);
        auto high = low;
        if (at + 2 < pattern.size() && pattern[at + 1] == '-' && pattern[at + 2] != ']') {
            at += 2;
            if (pattern[at] == '\\' && at + 1 < pattern.size())
                ++at;
            high = static_cast<unsigned char>(pattern[at]);
        }
        holds = holds || (c >= low && c <= high);
        ++at;
    }
    return std::nullopt;
}

// Whether the pattern element at pattern[p] matches the byte c; sets next to
// the position after the element.
bool matchOne(std::string_view pattern, std::size_t p, char c, std::size_t& next)
{
    switch (pattern[p]) {
    case '?':
        next = p + 1;
        return true;
    case '[':
        if (const auto set = matchSet(pattern, p, static_cast<unsigned char>(c))) {
            next = set->end;
            return set->holds;
        }
        break;
    case '\\':
        if (p + 1 < pattern.size()) {
            next = p + 2;
            return pattern[p + 1] == c;
        }
        break;
    default:
        break;
    }
    next = p + 1;
    return pattern[p] == c;
}

} // namespace

// Greedy, going back only to the last '*': a later '*' can take over
// whatever an earlier one would have matched, so time stays within the
// product of the lengths and nothing recurses.
bool matchesGlob(std::string_view pattern, std::string_view name)
{
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        std::size_t next = 0;
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && matchOne(pattern, p, name[n], next)) {
            p = next;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string globLiteral(std::string_view name)
{
    std::string pattern;
    pattern.reserve(name.size());
    for (const char c : name) {
        if (c == '*' || c == '?' || c == '[' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

} // namespace pandolin

/*
 * Parses the text of an ignore file into rules and judges entry paths against them. The
 * constructor cuts the text into lines, and parseRule() turns each usable line into glob segments
 * with flags, keeping file order. verdict() then tries the rules from last to first through
 * matches(), so a later rule overrides an earlier one.
 */
#include "scan/GitIgnoreRules.h"

#include "scan/NameGlob.h"

namespace pandolin {
namespace {

using Path = std::span<const std::string_view>;

std::string_view trimTrailingSpaces(std::string_view line)
{
    while (!line.empty() && line.back() == ' ') {
        // "a\" followed by two spaces loses one and keeps the escaped one; the backslash stays for
        // matchesGlob to read.
        if (line.size() >= 2 && line[line.size() - 2] == '\\')
            break;
        line.remove_suffix(1);
    }
    return line;
}

std::vector<std::string_view> splitAtSlashes(std::string_view pattern)
{
    std::vector<std::string_view> parts;
    while (!pattern.empty()) {
        const auto slash = pattern.find('/');
        // A slash at position 0 would give an empty part, so "/a//b" yields just "a" and "b".
        if (slash != 0)
            parts.push_back(pattern.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        pattern.remove_prefix(slash + 1);
    }
    return parts;
}

} // namespace

GitIgnoreRules::GitIgnoreRules(std::string_view text)
{
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        Rule rule;
        if (parseRule(line, rule))
            m_rules.push_back(std::move(rule));
    }
}

bool GitIgnoreRules::parseRule(std::string_view line, Rule& rule)
{
    // Tested before any unescaping, so "\#x" passes and matches a name starting with '#'.
    if (line.empty() || line.front() == '#')
        return false;
    line = trimTrailingSpaces(line);
    rule.negated = !line.empty() && line.front() == '!';
    if (rule.negated)
        line.remove_prefix(1);
    rule.folderOnly = !line.empty() && line.back() == '/';
    // Trailing slashes must go before the anchored test, or "build/" would be tied to the top
    // folder; "/build" still is.
    while (!line.empty() && line.back() == '/')
        line.remove_suffix(1);
    rule.anchored = line.find('/') != std::string_view::npos;
    for (const std::string_view part : splitAtSlashes(line))
        rule.segments.push_back({std::string(part), part == "**"});
    // Lines such as "/" or "!" leave no segments, and matches() relies on there being at least
    // one.
    if (rule.segments.empty())
        return false;
    if (!rule.anchored) {
        rule.segments.front().anyDepth = false; // a lone "**" is a name pattern like '*'
        return true;
    }
    // "x/**" matches what is inside x, not x itself: one name at least.
    if (rule.segments.size() > 1 && rule.segments.back().anyDepth)
        rule.segments.insert(rule.segments.end() - 1, Segment{"*", false});
    return true;
}

// Over the segments as matchesGlob goes over bytes, "**" taking the part of
// '*': greedy, going back only to the last "**".
bool GitIgnoreRules::matches(const Rule& rule, Path path, bool isFolder)
{
    if (rule.folderOnly && !isFolder)
        return false;
    const auto& segments = rule.segments;
    // The path must hold at least the entry's own name.
    if (!rule.anchored)
        return matchesGlob(segments.front().glob, path.back());
    std::size_t s = 0;
    std::size_t n = 0;
    std::size_t anyDepthSegment = std::string_view::npos;
    std::size_t anyDepthName = 0;
    while (n < path.size()) {
        if (s < segments.size() && segments[s].anyDepth) {
            anyDepthSegment = ++s;
            anyDepthName = n;
        } else if (s < segments.size() && matchesGlob(segments[s].glob, path[n])) {
            ++s;
            ++n;
        } else if (anyDepthSegment != std::string_view::npos) {
            s = anyDepthSegment;
            n = ++anyDepthName;
        } else {
            return false;
        }
    }
    while (s < segments.size() && segments[s].anyDepth)
        ++s;
    return s == segments.size();
}

GitIgnoreRules::Verdict GitIgnoreRules::verdict(Path path, bool isFolder) const
{
    // With "*.log" followed by "!keep.log", keep.log meets the exception first and is Included.
    for (auto rule = m_rules.rbegin(); rule != m_rules.rend(); ++rule) {
        if (matches(*rule, path, isFolder))
            return rule->negated ? Verdict::Included : Verdict::Excluded;
    }
    return Verdict::NoRule;
}

} // namespace pandolin

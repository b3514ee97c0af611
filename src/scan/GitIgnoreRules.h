#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// The rules of one .gitignore file, read as git reads them: blank lines and
// lines starting with '#' are skipped, trailing spaces are trimmed unless a
// '\' escapes them, '!' turns a rule into an exception, a trailing '/'
// makes it match folders only, and a '/' at the start or in the middle ties
// it to the .gitignore's own folder; any other rule matches a name at any
// depth below. "**" stands for any number of folders ("**/x", "a/**/b"); at
// the end ("x/**") for everything inside. Within a segment, '*', '?', sets
// and '\' work as in matchesGlob.
class GitIgnoreRules {
public:
    enum class Verdict { NoRule, Excluded, Included };

    explicit GitIgnoreRules(std::string_view text);

    bool empty() const { return m_rules.empty(); }

    // What the last matching rule says of an entry, given its path from below
    // the .gitignore's folder: the folders on the way, then its own name.
    Verdict verdict(std::span<const std::string_view> path, bool isFolder) const;

private:
    struct Segment {
        std::string glob;
        bool anyDepth = false; // "**": any number of folders, none included
    };
    struct Rule {
        std::vector<Segment> segments;
        bool negated = false;
        bool folderOnly = false;
        bool anchored = false; // matched against the whole path, not only the name
    };

    static bool parseRule(std::string_view line, Rule& rule);
    static bool matches(const Rule& rule, std::span<const std::string_view> path, bool isFolder);

    std::vector<Rule> m_rules;
};

} // namespace pandolin

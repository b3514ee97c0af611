/*
 * Table-driven tests of two layers of matching: one glob pattern against one name, and the text of
 * a whole .gitignore against the path of one entry. Each table row runs as a test of its own, and
 * a shared body compares the answer with the row's last field. Paths are first cut at their
 * slashes, because verdict takes them as a list of parts. A further test checks that globLiteral
 * and matchesGlob agree.
 */
#include "scan/GitIgnoreRules.h"
#include "scan/NameGlob.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace pandolin {
namespace {

struct GlobCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class NameGlobTest : public testing::TestWithParam<GlobCase> {};

TEST_P(NameGlobTest, MatchesAsTheShellDoes)
{
    const GlobCase& c = GetParam();
    EXPECT_EQ(matchesGlob(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

// The rows pin down the corners of the syntax: a ] straight after the opening [ belongs to the
// set, so []x] matches "]"; a [ that is not closed stands for itself; both ! and ^ negate a set;
// and a star may match nothing, so *.obj matches .obj.
INSTANTIATE_TEST_SUITE_P(Patterns, NameGlobTest,
                         testing::Values(GlobCase{"node_modules", "node_modules", true},
                                         GlobCase{"node_modules", "node_modules2", false},
                                         GlobCase{".git", ".GIT", false}, // case counts, as in git
                                         GlobCase{"*.obj", "main.obj", true}, GlobCase{"*.obj", ".obj", true},
                                         GlobCase{"*.obj", "main.obj.txt", false}, GlobCase{"*a*b*c", "xaxbxbxc", true},
                                         GlobCase{"*a*b*c", "xaxbxbx", false}, GlobCase{"?.txt", "a.txt", true},
                                         GlobCase{"?.txt", "ab.txt", false}, GlobCase{"[abc].c", "b.c", true},
                                         GlobCase{"[a-c].c", "d.c", false}, GlobCase{"[!a-c].c", "d.c", true},
                                         GlobCase{"[^a-c].c", "a.c", false}, GlobCase{"[]x]", "]", true},
                                         GlobCase{"[ab", "[ab", true}, GlobCase{"\\*", "*", true},
                                         GlobCase{"\\*", "a", false}, GlobCase{"**", "anything", true},
                                         GlobCase{"", "", true}, GlobCase{"a", "", false}));

// Escaping has to hold in both directions: the pattern made from a name matches that name and none
// of the others. Left unescaped, [draft] would match a single letter instead of its own seven
// characters.
TEST(NameGlobTest, ALiteralMatchesItsNameAndNoOther)
{
    const std::string names[] = {"plain.txt", "a*b", "what?", "[draft]", "back\\slash", "*?[\\", "\xE6\x96\x87.txt"};
    for (const std::string& name : names) {
        const std::string pattern = globLiteral(name);
        EXPECT_TRUE(matchesGlob(pattern, name)) << pattern;
        for (const std::string& other : names)
            EXPECT_EQ(matchesGlob(pattern, other), other == name) << pattern << " ~ " << other;
        EXPECT_FALSE(matchesGlob(pattern, name + "x")) << pattern;
    }
}

// What a .gitignore in the scanned folder says of one entry, given its path
// below that folder.
struct IgnoreCase {
    // Ends up in the test's name, so it must be unique in the table and made only of characters
    // GoogleTest accepts there.
    const char* name;
    std::string gitIgnore;
    std::string path;
    bool isFolder;
    GitIgnoreRules::Verdict verdict;
};

// "x/y/a.log" gives x, y and a.log; a path without a slash gives itself as the one part. The views
// point into the caller's characters, so the string behind the path must outlive the result.
std::vector<std::string_view> split(std::string_view path)
{
    std::vector<std::string_view> parts;
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        parts.push_back(path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    parts.push_back(path);
    return parts;
}

class GitIgnoreRulesTest : public testing::TestWithParam<IgnoreCase> {};

TEST_P(GitIgnoreRulesTest, LastMatchingRuleDecides)
{
    const IgnoreCase& c = GetParam();
    const auto path = split(c.path);
    EXPECT_EQ(GitIgnoreRules(c.gitIgnore).verdict(path, c.isFolder), c.verdict) << c.gitIgnore << "\n" << c.path;
}

// Included is more than the lack of an exclusion: with *.log and then !keep.log, the entry
// keep.log is Included because a negation had the last word, while a.txt under *.log alone is
// NoRule.
constexpr auto kExcluded = GitIgnoreRules::Verdict::Excluded;
constexpr auto kIncluded = GitIgnoreRules::Verdict::Included;
constexpr auto kNoRule = GitIgnoreRules::Verdict::NoRule;

INSTANTIATE_TEST_SUITE_P(
    Rules, GitIgnoreRulesTest,
    testing::Values(IgnoreCase{"NameAtTopLevel", "*.log\n", "a.log", false, kExcluded},
                    IgnoreCase{"NameAtAnyDepth", "*.log\n", "x/y/a.log", false, kExcluded},
                    IgnoreCase{"OtherName", "*.log\n", "a.txt", false, kNoRule},
                    IgnoreCase{"CrLfLines", "*.log\r\nbuild\r\n", "build", true, kExcluded},
                    IgnoreCase{"CommentIsNoRule", "#a.txt\n", "#a.txt", false, kNoRule},
                    IgnoreCase{"EscapedHash", "\\#a.txt\n", "#a.txt", false, kExcluded},
                    IgnoreCase{"BlankLinesSkipped", "\n   \n\na\n", "a", false, kExcluded},
                    IgnoreCase{"TrailingSpacesTrimmed", "a.txt   \n", "a.txt", false, kExcluded},
                    IgnoreCase{"EscapedTrailingSpaceKept", "a\\ \n", "a ", false, kExcluded},
                    IgnoreCase{"EscapedTrailingSpaceNeeded", "a\\ \n", "a", false, kNoRule},
                    IgnoreCase{"NegationLaterWins", "*.log\n!keep.log\n", "keep.log", false, kIncluded},
                    IgnoreCase{"NegationEarlierLoses", "!keep.log\n*.log\n", "keep.log", false, kExcluded},
                    IgnoreCase{"EscapedExclamation", "\\!a\n", "!a", false, kExcluded},
                    IgnoreCase{"FolderOnlyMatchesFolder", "build/\n", "x/build", true, kExcluded},
                    IgnoreCase{"FolderOnlySkipsFile", "build/\n", "build", false, kNoRule},
                    IgnoreCase{"LeadingSlashAnchors", "/todo\n", "todo", false, kExcluded},
                    IgnoreCase{"LeadingSlashNotDeeper", "/todo\n", "src/todo", false, kNoRule},
                    IgnoreCase{"MiddleSlashAnchors", "doc/*.txt\n", "doc/a.txt", false, kExcluded},
                    IgnoreCase{"MiddleSlashNotDeeper", "doc/*.txt\n", "x/doc/a.txt", false, kNoRule},
                    IgnoreCase{"StarStopsAtSlash", "doc/*.txt\n", "doc/sub/a.txt", false, kNoRule},
                    IgnoreCase{"LeadingStarStarAtTop", "**/logs\n", "logs", true, kExcluded},
                    IgnoreCase{"LeadingStarStarDeep", "**/logs\n", "a/b/logs", true, kExcluded},
                    IgnoreCase{"LeadingStarStarWithPath", "**/logs/debug\n", "a/logs/debug", false, kExcluded},
                    IgnoreCase{"TrailingStarStarInside", "out/**\n", "out/a/b.o", false, kExcluded},
                    IgnoreCase{"TrailingStarStarNotItself", "out/**\n", "out", true, kNoRule},
                    IgnoreCase{"MiddleStarStarNone", "a/**/b\n", "a/b", false, kExcluded},
                    IgnoreCase{"MiddleStarStarMany", "a/**/b\n", "a/x/y/b", false, kExcluded},
                    IgnoreCase{"MiddleStarStarWrongEnd", "a/**/b\n", "a/x/c", false, kNoRule},
                    IgnoreCase{"LoneSlashIsNoRule", "/\n!\n", "a", false, kNoRule}),
    [](const testing::TestParamInfo<IgnoreCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pandolin

/*
 * Checks replaceVersionTokens, which rewrites a version number inside free text without touching
 * longer numbers that contain it, and versionWithoutDots, which gives the dotless spelling. A
 * table row holds a text, the old and the new version and the text expected back; where the last
 * equals the first, the text must stay as it is.
 */
#include "model/VersionTokens.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace pandolin {
namespace {

struct TokenCase {
    // Written as a phrase and passed through test::caseName, because GoogleTest accepts just
    // letters, digits and underscores in a test's name and needs the names to be unique.
    std::string name;
    std::string text;
    std::string version;
    std::string newVersion;
    std::string replaced;
};

class VersionTokensTest : public testing::TestWithParam<TokenCase> {};

TEST_P(VersionTokensTest, ReplacesTheVersionWhereItStandsAsAWholeToken)
{
    const TokenCase& c = GetParam();
    EXPECT_EQ(replaceVersionTokens(c.text, c.version, c.newVersion), c.replaced) << c.text;
}

// 画像一括リサイズ in Shift-JIS: ズ ends in 0x59 ('Y'), イ in 0x43 ('C').
const std::string kResizer = "\x89\xe6\x91\x9c\x88\xea\x8a\x87\x83\x8a\x83\x54\x83\x43\x83\x59";

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionTokensTest,
    testing::Values(TokenCase{"after a space", "ver 1.2.0", "1.2.0", "1.3.0", "ver 1.3.0"},
                    TokenCase{"after a letter and before a bracket", "v1.2.0)", "1.2.0", "1.3.0", "v1.3.0)"},
                    TokenCase{"without dots after a name", "imgrsz120.zip", "1.2.0", "1.3.0", "imgrsz130.zip"},
                    TokenCase{"without dots after an underscore", "tool_120.zip", "1.2.0", "1.10.0", "tool_1100.zip"},
                    TokenCase{"followed by a dot and a digit", "1.2.0.1", "1.2.0", "1.3.0", "1.2.0.1"},
                    TokenCase{"after a digit", "11.2.0", "1.2.0", "1.3.0", "11.2.0"},
                    TokenCase{"after a digit and a dot", "0.1.2.0", "1.2.0", "1.3.0", "0.1.2.0"},
                    TokenCase{"before a digit", "1.2.00", "1.2.0", "1.3.0", "1.2.00"},
                    TokenCase{"two occurrences", "1.2.0 (was 1.1.0, now 1.2.0)", "1.2.0", "1.3.0",
                              "1.3.0 (was 1.1.0, now 1.3.0)"},
                    TokenCase{"at the end of a sentence", "version 1.2.0.", "1.2.0", "1.3.0", "version 1.3.0."},
                    TokenCase{"the whole text", "1.2.0", "1.2.0", "2.0", "2.0"},
                    TokenCase{"without dots standing alone", "Windows 10 ver 1.0", "1.0", "1.1", "Windows 10 ver 1.1"},
                    TokenCase{"without dots inside a number", "imgrsz1200.zip", "1.2.0", "1.3.0", "imgrsz1200.zip"},
                    TokenCase{"after Japanese text", kResizer + "1.2.0", "1.2.0", "1.3.0", kResizer + "1.3.0"},
                    // The second byte of ズ looks like a letter, but is none: no glue.
                    TokenCase{"without dots after Japanese text", kResizer + "120", "1.2.0", "1.3.0", kResizer + "120"},
                    TokenCase{"ending in a letter before a letter", "1.2beta", "1.2b", "1.3b", "1.2beta"},
                    TokenCase{"ending in a letter before a digit", "1.2b2", "1.2b", "1.3b", "1.3b2"},
                    TokenCase{"an empty version", "ver 1.2.0", "", "1.3.0", "ver 1.2.0"},
                    TokenCase{"a version that is not there", "ver 1.2.0", "2.0", "2.1", "ver 1.2.0"}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST(VersionWithoutDots, DropsEveryDot)
{
    EXPECT_EQ(versionWithoutDots("1.2.0"), "120");
    EXPECT_EQ(versionWithoutDots("2"), "2");
}

} // namespace
} // namespace pandolin

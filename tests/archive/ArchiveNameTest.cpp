/*
 * Checks how a file name's raw bytes become an entry name in UTF-8 or code page 932, and how they
 * become text to show. A form that cannot hold a name gives std::nullopt, while the shown text
 * puts a replacement character where bytes cannot be read.
 */
#include "archive/ArchiveName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pandolin {
namespace {

// A file system's name, and the bytes each form holds it as (nothing: the
// form cannot hold it).
struct NameCase {
    const char* what;
    std::string name;
    std::optional<std::string> utf8;
    std::optional<std::string> cp932;
};

TEST(ArchiveNameTest, EachFormHoldsTheNamesItCanAndNoOther)
{
    // The wave dash and the full-width tilde both become 81 60, so the way back is not unique. The
    // 5C in 表 is half a character, not a separator. Control characters are refused in both forms,
    // though either could encode them.
    const NameCase cases[] = {
        {"ASCII with spaces", "a b.txt", "a b.txt", "a b.txt"},
        {"kanji", "漢字", "漢字", "\x8A\xBF\x8E\x9A"},
        {"kana", "かな", "かな", "\x82\xA9\x82\xC8"},
        {"half-width kana", "ｶﾅ", "ｶﾅ", "\xB6\xC5"},
        {"a circled digit, an extension of code page 932", "①", "①", "\x87\x40"},
        {"a backslash as second byte", "表", "表", "\x95\x5C"},
        // U+301C, which Linux input methods type for what Windows reads as U+FF5E.
        {"the wave dash", "\xE3\x80\x9C", "\xE3\x80\x9C", "\x81\x60"},
        {"the full-width tilde", "\xEF\xBD\x9E", "\xEF\xBD\x9E", "\x81\x60"},
        {"no place in code page 932", "café", "café", std::nullopt},
        {"outside the basic plane", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", std::nullopt},
        {"code page 932 bytes, no UTF-8", "\x83\x65\x83\x58\x83\x67", std::nullopt, "\x83\x65\x83\x58\x83\x67"},
        {"neither UTF-8 nor code page 932", "\xFF\xFE", std::nullopt, std::nullopt},
        {"a line feed", "a\nb", std::nullopt, std::nullopt},
        {"an escape", "a\x1B[2J", std::nullopt, std::nullopt},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(archiveName(c.name, ArchiveNameForm::Utf8), c.utf8);
        EXPECT_EQ(archiveName(c.name, ArchiveNameForm::Cp932), c.cp932);
    }
}

TEST(ArchiveNameTest, AShownNameIsUtf8Always)
{
    EXPECT_EQ(shownName("漢字.txt"), "漢字.txt");
    // These bytes are not valid UTF-8, so they are read as code page 932; a lone FF fits neither
    // and becomes U+FFFD.
    EXPECT_EQ(shownName("\x83\x65\x83\x58\x83\x67.txt"), "テスト.txt");
    EXPECT_EQ(shownName("\xFF"), "\xEF\xBF\xBD");
}

} // namespace
} // namespace pandolin

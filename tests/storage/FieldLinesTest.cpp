/*
 * Compares the conversion of line ends with the expected bytes, and checks which fields of a
 * project and its author count as holding several lines.
 */
#include "storage/FieldLines.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

struct LineEndCase {
    std::string in;
    std::string out;
};

// A CR with an LF right after it is one line end; any other CR or LF is one by itself. In
// "a\r\n\nb\n\r" the ends are CR LF, LF, LF and CR, so four CR LF come out.
TEST(FieldLinesTest, EveryLineEndBecomesCrLfAndEveryLineStays)
{
    const LineEndCase cases[] = {
        {"a\nb\n\nc", "a\r\nb\r\n\r\nc"},
        {"a\rb\r\rc", "a\r\nb\r\n\r\nc"},
        {"a\r\nb\r\n\r\nc", "a\r\nb\r\n\r\nc"},
        {"a\r\n\nb\n\r", "a\r\n\r\nb\r\n\r\n"},
        {"\n", "\r\n"},
        {"", ""},
        {"\x83\x5C\n\x95\x5C", "\x83\x5C\r\n\x95\x5C"}, // ソ and 表: trail bytes 5C stay
    };
    for (const LineEndCase& c : cases)
        EXPECT_EQ(withCrLfLineEnds(c.in), c.out) << c.in;
    EXPECT_TRUE(holdsLineEnd("a\rb"));
    EXPECT_TRUE(holdsLineEnd("a\nb"));
    EXPECT_FALSE(holdsLineEnd("a\tb"));
}

TEST(FieldLinesTest, OnlyTheTextsOfMultiLineItemsHoldLines)
{
    // A field is judged by which member it is, without looking at its text. Pointers to members of
    // Project and of AuthorInfo are different types, so each needs a table and a loop of its own.
    for (const auto& [member, multiLine] : std::vector<std::pair<std::string Project::*, bool>>{
             {&Project::summary, true},
             {&Project::notes, true},
             {&Project::usage, true},
             {&Project::name, false},
             {&Project::dataName, false},
             {&Project::regName, false},
             {&Project::date, false},
             {&Project::folderPath, false},
         })
        EXPECT_EQ(isMultiLineField(member), multiLine);
    for (const auto& [member, multiLine] : std::vector<std::pair<std::string AuthorInfo::*, bool>>{
             {&AuthorInfo::copyright, true},
             {&AuthorInfo::disclaimer, true},
             {&AuthorInfo::userText1, true},
             {&AuthorInfo::userText3, true},
             {&AuthorInfo::mail, false},
             {&AuthorInfo::url, false},
             {&AuthorInfo::authorName, false},
             {&AuthorInfo::userItem1, false},
         })
        EXPECT_EQ(isMultiLineField(member), multiLine);
}

} // namespace
} // namespace pandolin

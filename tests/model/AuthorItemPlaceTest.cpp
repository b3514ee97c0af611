/*
 * Checks where insertAuthorItem puts a new code in a layout sequence, from a table of code lists
 * before and after. Each case builds a LayoutSequence, inserts its items one after another, then
 * compares the codes and the number of names.
 */
#include "model/AuthorItemPlace.h"
#include "model/LayoutItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pandolin {
namespace {

struct PlaceCase {
    const char* what;
    std::vector<std::string> before;
    std::vector<int> added;
    std::vector<std::string> after;
};

TEST(AuthorItemPlaceTest, AnAddedAuthorItemJoinsTheAuthorBlock)
{
    // In the second case 20 goes in after 19 and its 50, bringing a 50 of its own; 22 then follows
    // that pair, so the order added is kept.
    const std::vector<PlaceCase> cases = {
        {"after the last author item's line end, with one of its own",
         {"51", "9", "50", "19", "50", "51"},
         {20},
         {"51", "9", "50", "19", "50", "20", "50", "51"}},
        {"two in the order added", {"19", "50", "51"}, {20, 22}, {"19", "50", "20", "50", "22", "50", "51"}},
        {"right after the item where no line end follows", {"12", "19", "51"}, {21}, {"12", "19", "21", "51"}},
        {"a user item counts as an author item", {"20", "52", "0"}, {21}, {"20", "21", "52", "0"}},
        {"without an author item, before the last rule", {"51", "1", "50", "51"}, {20}, {"51", "1", "50", "20", "51"}},
        {"without either, at the end", {"1", "50"}, {20}, {"1", "50", "20"}},
        {"into an empty layout", {}, {20}, {"20"}},
    };
    for (const auto& c : cases) {
        LayoutSequence sequence(c.before, std::vector<std::string>(c.before.size(), "n"));
        for (const int item : c.added)
            insertAuthorItem(sequence, item, "n");
        EXPECT_EQ(sequence.codes(), c.after) << c.what;
        // Names run parallel to codes, so a 50 that comes with an item needs a name too: the first
        // case grows from six to eight.
        EXPECT_EQ(sequence.names().size(), c.after.size()) << c.what;
    }
}

} // namespace
} // namespace pandolin

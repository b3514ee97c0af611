#include "TemporaryFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace pandolin::test {
namespace {

namespace fs = std::filesystem;

// Every test that makes a folder relies on it going away afterwards: a folder
// left behind per test fills the disk over many runs.
TEST(TemporaryFolderTest, RemovesNestedFoldersLockedFoldersAndChainsButNotWhatALinkPointsAt)
{
    TemporaryFolder outside;
    const fs::path kept = outside.file("kept.txt", "kept");
    fs::path removed;
    {
        TemporaryFolder temporary;
        removed = temporary.path();
        temporary.file("Tool/a.txt");
        temporary.file("Tool/sub/deeper/c.txt", "c");
        temporary.folder("Tool/empty");
        temporary.file("Tool/locked/inside.txt");
        fs::permissions(temporary.path() / "Tool/locked", fs::perms::none);
        temporary.chain("Tool/chain", 2000, "d", "e");
        temporary.link("Tool/outside", outside.path());
        temporary.link("Tool/kept-link", kept);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(removed)));
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(fs::file_size(kept), 4u);
}

} // namespace
} // namespace pandolin::test

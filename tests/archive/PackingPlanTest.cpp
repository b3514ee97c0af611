/*
 * Scans a temporary folder into a tree, plans an archive from that tree and the folder on disk,
 * and in some tests writes the zip from the plan. Most cases change the disk between two of these
 * steps, so the order of the calls is what sets up the case. Refusals arrive as a PackingError,
 * whose fault tells the kind and, where checked, the item concerned. Two helpers turn that
 * exception into an optional, empty when planning or writing succeeded.
 */
#include "archive/PackingFault.h"
#include "archive/PackingPlan.h"
#include "archive/ZipWriting.h"
#include "scan/FolderScan.h"

#include "TemporaryFolder.h"
#include "WithoutRoot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace pandolin {
namespace {

namespace fs = std::filesystem;
using test::TemporaryFolder;

// Holds the folder as it is at the moment of the call: files that a test adds later are on disk
// but not in the tree.
FileTree scanned(const fs::path& folder)
{
    return FolderScan().run(folder)->tree;
}

// The archive is placed beside the folder, not in it, so it cannot be among the tree's items.
// Exceptions other than PackingError pass through and fail the test.
std::optional<PackingFault> planFault(const FileTree& tree, const fs::path& folder, ArchiveNameForm form = {})
{
    try {
        planPacking({tree, folder, {}, form, std::nullopt, folder.parent_path() / "x.zip"});
        return std::nullopt;
    } catch (const PackingError& error) {
        return error.fault();
    }
}

std::vector<std::string> shownNames(const PackingPlan& plan)
{
    std::vector<std::string> names;
    for (const PackedEntry& entry : plan.entries)
        names.push_back(entry.shown);
    return names;
}

TEST(PackingPlanTest, TheTreesItemsInItsOrderTheOutputLastTheRestCounted)
{
    TemporaryFolder temporary;
    temporary.file("Tool/b.txt", "bb");
    temporary.file("Tool/a/c.txt", "ccc");
    const FileTree tree = scanned(temporary.path() / "Tool");
    // These two come after the scan, so they are counted as not in the tree. ReadMe.txt is just as
    // new, but it is handed over as an output and so is packed instead of counted.
    temporary.file("Tool/new.txt");
    temporary.file("Tool/a/later.txt");
    const fs::path readMe = temporary.file("Tool/ReadMe.txt", "readme");

    const PackingPlan plan = planPacking({tree,
                                          temporary.path() / "Tool",
                                          {{readMe, 6}},
                                          ArchiveNameForm::Utf8,
                                          std::int64_t{1000},
                                          temporary.path() / "x.zip"});

    EXPECT_EQ(shownNames(plan),
              (std::vector<std::string>{"Tool/", "Tool/a/", "Tool/a/c.txt", "Tool/b.txt", "Tool/ReadMe.txt"}));
    // 2 bytes of b.txt, 3 of c.txt and 6 of the ReadMe; folders add nothing.
    EXPECT_EQ(plan.fileBytes, 11u);
    EXPECT_EQ(plan.notInTree, 2u);
    EXPECT_EQ(plan.notInTreeShown, (std::vector<std::string>{"Tool/a/later.txt", "Tool/new.txt"}));
    // The one time given to the plan applies to folders and the output as well as to the tree's
    // files.
    for (const PackedEntry& entry : plan.entries)
        EXPECT_EQ(entry.time, 1000) << entry.shown;
}

// Two names whose characters that Shift-JIS cannot hold became '?': the
// tree's one "?.txt" may stand for either.
TEST(PackingPlanTest, ATreeNameThatStandsForTwoFilesIsRefused)
{
    TemporaryFolder temporary;
    temporary.file("Tool/\xC3\xA9.txt"); // é
    // Scanned while only é exists, so the tree has a single ?.txt. The file è added next fits that
    // name as well, and the fault's number is these 2 candidates.
    const FileTree tree = scanned(temporary.path() / "Tool");
    temporary.file("Tool/\xC3\xA8.txt"); // è

    const auto fault = planFault(tree, temporary.path() / "Tool");

    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, PackingFault::Kind::AmbiguousName);
    EXPECT_EQ(fault->item, "Tool/?.txt");
    EXPECT_EQ(fault->number, 2u);
}

TEST(PackingPlanTest, TheArchiveItselfInTheTreeIsRefused)
{
    TemporaryFolder temporary;
    temporary.file("Tool/x.zip");
    const fs::path folder = temporary.path() / "Tool";
    try {
        // Calls planPacking directly, as planFault would put the archive outside the folder. The
        // scan has already listed x.zip, which is also the file to be written.
        planPacking({scanned(folder), folder, {}, ArchiveNameForm::Utf8, std::nullopt, folder / "x.zip"});
        ADD_FAILURE() << "planned";
    } catch (const PackingError& error) {
        EXPECT_EQ(error.fault().kind, PackingFault::Kind::ArchiveListed);
    }
}

// Runs as a user whom the rights bind; says what went wrong on the error
// stream, as it may run in a child process.
bool anUnreadableFileIsRefusedNamingIt()
{
    TemporaryFolder temporary;
    const fs::path locked = temporary.file("Tool/locked.txt", "secret");
    const FileTree tree = scanned(temporary.path() / "Tool");
    // The rights are taken away only after the scan, so that the refusal comes from planning.
    chmod(locked.c_str(), 0);
    const auto fault = planFault(tree, temporary.path() / "Tool");
    chmod(locked.c_str(), 0600);
    const bool ok = fault && fault->kind == PackingFault::Kind::Unreadable && fault->item == "Tool/locked.txt" &&
                    fault->error == EACCES;
    if (!ok)
        std::cerr << (fault ? "another fault: " + fault->item : std::string("planned")) << '\n';
    return ok;
}

TEST(PackingPlanTest, AnUnreadableFileIsRefusedNamingIt)
{
    // The check returns a bool because a failed expectation inside a child process would not reach
    // this one.
    EXPECT_TRUE(test::holdsWithoutRoot(anUnreadableFileIsRefusedNamingIt));
}

std::optional<PackingFault> writeFault(const PackingPlan& plan, const PackingProgress& progress = {})
{
    try {
        // The sink drops the archive's bytes; only the fault matters here.
        writeZip(
            plan.entries, ArchiveNameForm::Utf8, [](std::string_view) {}, progress);
        return std::nullopt;
    } catch (const PackingError& error) {
        return error.fault();
    }
}

TEST(PackingPlanTest, AFileThatGrowsWhilePackingIsRefused)
{
    TemporaryFolder temporary;
    const fs::path file = temporary.file("Tool/a.txt", "abc");
    const fs::path folder = temporary.path() / "Tool";
    const PackingPlan plan = planPacking({scanned(folder), folder, {}, ArchiveNameForm::Utf8, std::nullopt, "x.zip"});
    // The temporary stream closes at the end of this statement, so the fourth byte is on disk
    // before writing starts, while the plan still says 3.
    std::ofstream(file, std::ios::app) << "d";

    const auto fault = writeFault(plan);

    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, PackingFault::Kind::ChangedWhilePacking);
    EXPECT_EQ(fault->item, "Tool/a.txt");
}

TEST(PackingPlanTest, ProgressCountsTheEntriesAndMayStopThePacking)
{
    TemporaryFolder temporary;
    temporary.file("Tool/a.txt", "abc");
    temporary.file("Tool/b.txt", "de");
    const fs::path folder = temporary.path() / "Tool";
    const PackingPlan plan = planPacking({scanned(folder), folder, {}, ArchiveNameForm::Utf8, std::nullopt, "x.zip"});
    std::vector<std::pair<std::size_t, std::uint64_t>> told;

    const auto fault = writeFault(plan, [&](std::size_t entries, std::uint64_t bytes) {
        told.emplace_back(entries, bytes);
        // Returning false stops the packing. The entries are Tool/, a.txt and b.txt, so the count
        // reaches 2 after a.txt with 0 + 3 bytes, and the 2 bytes of b.txt are never reported.
        return entries < 2;
    });

    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, PackingFault::Kind::Cancelled);
    EXPECT_EQ(told.back(), (std::pair<std::size_t, std::uint64_t>{2, 3}));
}

} // namespace
} // namespace pandolin

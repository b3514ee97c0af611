/*
 * Prepares the archive of a small scanned folder and checks which entries the plan holds, where
 * the archive goes and what happens to the generated ReadMe files on disk. The fixture builds a
 * project over a temporary folder, and the tests pass it through one helper that either writes the
 * outputs or only plans them. Each test gets a fresh fixture, so the outputs are absent until that
 * test's first writing call.
 */
#include "TemporaryFolder.h"
#include "scan/FolderScan.h"
#include "storage/FileReader.h"
#include "storage/ProjectFile.h"
#include "usecases/ReleaseArchive.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

// A scanned folder Tool whose project is published as ReadMe.txt and
// README.md, which the tree does not list.
class ReleaseArchiveTest : public ::testing::Test {
protected:
    ReleaseArchiveTest()
    {
        m_folder.file("Tool/a.txt", "abc");
        FolderScanResult scanned = *FolderScan().run(m_folder.path() / "Tool");
        // The example project supplies the remaining fields; its tree, folder, archive name and
        // outputs are replaced below, so the plan depends on the folder made here.
        m_project = readProjectFile(readFileBytes(fs::path(PANDOLIN_EXAMPLES) / "sample.pdl"));
        m_project.files = std::move(scanned.tree);
        m_project.folderPath = scanned.folderPath;
        m_project.dataName = "tool100.zip";
        ReadMeOutputOptions markdown;
        markdown.format = ReadMeFormat::Markdown;
        m_project.outputs = {{"ReadMe.txt", {}}, {"README.md", markdown}};
    }

    PackPreparation prepared(bool writeOutputs) const
    {
        Outcome<PackPreparation> preparation = preparePacking(m_project, {}, writeOutputs, projectFile());
        // A failed preparation is recorded and an empty one returned, because a fatal ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(preparation);
        return preparation ? std::move(preparation.value()) : PackPreparation{};
    }
    // Nothing is created at this path; it places the project beside Tool, and the archive is
    // expected in that same folder.
    std::string projectFile() const { return (m_folder.path() / "tool.pdl").string(); }
    fs::path tool() const { return m_folder.path() / "Tool"; }

    test::TemporaryFolder m_folder;
    Project m_project;
};

std::vector<std::string> shownNames(const PackingPlan& plan)
{
    std::vector<std::string> names;
    for (const PackedEntry& entry : plan.entries)
        names.push_back(entry.shown + (entry.folder() ? "" : " " + std::to_string(entry.size)));
    return names;
}

TEST_F(ReleaseArchiveTest, EveryOutputIsWrittenAndPackedAfterTheTreeInTheProjectsOrder)
{
    const PackPreparation preparation = prepared(true);

    const auto readMe = fs::file_size(tool() / "ReadMe.txt");
    const auto markdown = fs::file_size(tool() / "README.md");
    EXPECT_EQ(shownNames(preparation.plan),
              (std::vector<std::string>{"Tool/", "Tool/a.txt 3", "Tool/ReadMe.txt " + std::to_string(readMe),
                                        "Tool/README.md " + std::to_string(markdown)}));
    EXPECT_EQ(preparation.archive, m_folder.path() / "tool100.zip");
    ASSERT_TRUE(packArchive(preparation));
}

TEST_F(ReleaseArchiveTest, ADryRunWritesNoOutputYetPlansThemWithTheirSizes)
{
    const PackPreparation preparation = prepared(false);

    EXPECT_FALSE(fs::exists(tool() / "ReadMe.txt"));
    EXPECT_FALSE(fs::exists(tool() / "README.md"));
    // The folder, a.txt and the two outputs make four entries, so index 2 is ReadMe.txt; the
    // ASSERT ends the test before a missing index is read.
    ASSERT_EQ(preparation.plan.entries.size(), 4u);
    EXPECT_GT(preparation.plan.entries[2].size, 0u);
}

// Outputs whose files already hold their bytes are left alone, times and
// all, so that packing again packs the same archive.
TEST_F(ReleaseArchiveTest, OutputsThatHoldTheirBytesAreNotRewritten)
{
    prepared(true);
    // A day back, so that a rewrite would leave a time that cannot be mistaken for this one.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(tool() / "ReadMe.txt", old);
    fs::last_write_time(tool() / "README.md", old);

    prepared(true);

    EXPECT_EQ(fs::last_write_time(tool() / "ReadMe.txt"), old);
    EXPECT_EQ(fs::last_write_time(tool() / "README.md"), old);
}

} // namespace
} // namespace pandolin

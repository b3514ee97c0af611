/*
 * Checks that a project's ReadMe outputs are written to the right places in the right formats, and
 * that a refused write changes nothing. The fixture prepares a project with a text and a Markdown
 * output and stores it in a temporary folder. Tests then adjust the project or the files around
 * it, call the output functions and compare the files on disk with bytes generated directly by
 * readMeFileBytes. The request in m_profile matters only to a project without outputs and a
 * download address of its own.
 */
#include "TemporaryFolder.h"
#include "readmeformats/ReadMeOutput.h"
#include "storage/FileReader.h"
#include "storage/ProjectFile.h"
#include "usecases/ProjectOutputs.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

// Changes the format alone; the other options keep their defaults.
ReadMeOutputOptions markdown()
{
    ReadMeOutputOptions options;
    options.format = ReadMeFormat::Markdown;
    return options;
}

class ProjectOutputsTest : public ::testing::Test {
protected:
    ProjectOutputsTest()
    {
        m_project = readProjectFile(readFileBytes(fs::path(PANDOLIN_EXAMPLES) / "sample.pdl"));
        // Without a scanned folder the outputs belong beside the project file, inside the
        // temporary folder.
        m_project.folderPath.clear();
        m_project.outputs = {{"ReadMe.txt", {}}, {"README.md", markdown()}};
        m_project.downloadUrl = "https://example.org/tool/";
        // Written after the changes above, so the file on disk and m_project agree when a test
        // starts.
        m_projectFile = m_folder.file("tool.pdl", writeProjectFile(m_project));
    }

    std::string bytesOf(const ProjectOutput& output) const { return bytesOf(m_project, output); }
    // Takes the project as an argument for tests that write a changed copy. The project must have
    // a download address, since the optional is dereferenced unchecked.
    static std::string bytesOf(const Project& project, const ProjectOutput& output)
    {
        return readMeFileBytes(project, *project.downloadUrl, output.options);
    }

    test::TemporaryFolder m_folder;
    Project m_project;
    fs::path m_projectFile;
    ReadMeRequest m_profile; // the profile's choices play no part for a project that keeps its own
};

TEST_F(ProjectOutputsTest, EveryOutputIsWrittenBesideTheProjectFileInItsOwnFormat)
{
    // The profile asks for Markdown while the first output is plain text, so a profile that
    // overruled the project would show in ReadMe.txt.
    m_profile.options.format = ReadMeFormat::Markdown;
    const auto written = writeProjectOutputs(m_project, m_projectFile, m_profile);
    ASSERT_TRUE(written);
    const std::vector<fs::path> expected = {m_folder.path() / "ReadMe.txt", m_folder.path() / "README.md"};
    // The returned paths follow the order of the project's outputs.
    EXPECT_EQ(written.value(), expected);
    EXPECT_EQ(readFileBytes(expected[0]), bytesOf(m_project.outputs[0]));
    EXPECT_EQ(readFileBytes(expected[1]), bytesOf(m_project.outputs[1]));
    EXPECT_NE(readFileBytes(expected[0]).find("https://example.org/tool/"), std::string::npos);
}

TEST_F(ProjectOutputsTest, AProjectFromBeforeOutputsHasTheOneTheProfileDescribes)
{
    m_project.outputs.clear();
    // Both the outputs and the address have to be absent for the profile's values to be used for
    // both.
    m_project.downloadUrl.reset();
    m_profile = {"http://profile.example/", markdown()};
    const std::vector<ProjectOutput> outputs = outputsOf(m_project, m_profile);
    ASSERT_EQ(outputs.size(), 1u);
    // The name README.md isn't given anywhere in the profile; it follows from the Markdown format.
    EXPECT_EQ(outputs[0], (ProjectOutput{"README.md", markdown()}));
    EXPECT_EQ(downloadUrlOf(m_project, m_profile), "http://profile.example/");
}

TEST_F(ProjectOutputsTest, AScannedFolderHoldsTheOutputsWhereItIsAFolderHere)
{
    m_project.folderPath = m_folder.folder("Tool").string();
    EXPECT_EQ(outputPath(m_project, m_projectFile, m_project.outputs[1]), m_folder.path() / "Tool" / "README.md");
    // A folder recorded on another machine may not exist here, and the output then falls back to
    // the project file's folder.
    m_project.folderPath = "/no/such/folder/Tool";
    EXPECT_EQ(outputPath(m_project, m_projectFile, m_project.outputs[1]), m_folder.path() / "README.md");
}

// The release's all or nothing: one output that cannot be written leaves
// the project file and the other outputs as they were.
TEST_F(ProjectOutputsTest, AnOutputThatCannotBeWrittenLeavesTheProjectAndTheOtherOutputsAsTheyWere)
{
    const fs::path text = m_folder.file("ReadMe.txt", "old text");
    const fs::path markdownFile = m_folder.file("README.md", "old markdown");
    // The read-only file is the second output. ReadMe.txt comes before it, so writing one by one
    // without a check beforehand or a way back would already have changed that file.
    fs::permissions(markdownFile, fs::perms::owner_read);
    const std::string oldProject = readFileBytes(m_projectFile);
    Project released = m_project;
    // The new entry makes the released project differ from the stored one, so an early write of
    // the project file would be noticed.
    released.history.insert(released.history.begin(), {"2027/01/04", "9.9", "new"});

    const auto written = writeProjectWithOutputs(released, m_projectFile, m_profile);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.problem().file, markdownFile.string());
    EXPECT_EQ(readFileBytes(m_projectFile), oldProject);
    EXPECT_EQ(readFileBytes(text), "old text");
    EXPECT_EQ(readFileBytes(markdownFile), "old markdown");
    // The project file and the two outputs make three; a fourth entry would be a temporary file
    // left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.path()), fs::directory_iterator()), 3);

    // With write permission back, the same call succeeds, which shows that the permission was the
    // only obstacle.
    fs::permissions(markdownFile, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeProjectWithOutputs(released, m_projectFile, m_profile));
    EXPECT_EQ(readProjectFile(readFileBytes(m_projectFile)).history.front().version, "9.9");
    EXPECT_EQ(readFileBytes(markdownFile), bytesOf(released, released.outputs[1]));
}

TEST_F(ProjectOutputsTest, AnOutputNamingTheProjectFileIsRefusedAndNothingIsWritten)
{
    // The clashing output comes last, yet ReadMe.txt, the first one, must not exist afterwards.
    // The names therefore have to be checked before anything is written.
    m_project.outputs.push_back({"tool.pdl", {}});
    const std::string oldProject = readFileBytes(m_projectFile);
    const auto written = writeProjectOutputs(m_project, m_projectFile, m_profile);
    ASSERT_FALSE(written);
    EXPECT_EQ(std::get<Problem::CannotWrite>(written.problem().detail).fault,
              FileFault(FileFault::Kind::IsTheProjectFile));
    EXPECT_EQ(readFileBytes(m_projectFile), oldProject);
    EXPECT_FALSE(fs::exists(m_folder.path() / "ReadMe.txt"));
}

} // namespace
} // namespace pandolin

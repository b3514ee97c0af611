#pragma once

#include "CliRunner.h"
#include "TemporaryFolder.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pandolin::test {

// A folder with the sample project in it as p.pdl, for the commands that
// change a project or show its fields. The tool runs in that folder, so that
// the tests name the files in it as a script would.
class ProjectCommandFixture : public ::testing::Test {
protected:
    ProjectCommandFixture() : m_previousFolder(std::filesystem::current_path())
    {
        m_original = readFileBytes(std::filesystem::path(PANDOLIN_EXAMPLES) / "sample.pdl");
        writeFileAtomically(project(), m_original);
        std::filesystem::current_path(m_folder.path());
    }
    ~ProjectCommandFixture() override { std::filesystem::current_path(m_previousFolder); }

    std::filesystem::path project() const { return m_folder.path() / "p.pdl"; }
    std::filesystem::path file(const std::string& name, const std::string& content) const
    {
        return m_folder.file(name, content);
    }
    const std::string& originalBytes() const { return m_original; }
    Project original() const { return readProjectFile(m_original); }
    Project saved() const { return readProjectFile(readFileBytes(project())); }

    // Runs pandolin-cli COMMAND p.pdl ARGUMENTS...
    CliRun run(const std::string& command, const std::vector<std::string>& arguments,
               const std::string& redirections = {}) const
    {
        std::vector<std::string> all{command, project().string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return runCli(m_folder.path(), all, redirections);
    }

    // The project file as it was, and no temporary file beside it.
    void expectUnchanged() const
    {
        EXPECT_EQ(readFileBytes(project()), m_original);
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
    }

    std::filesystem::path m_previousFolder;
    TemporaryFolder m_folder;
    std::string m_original;
};

} // namespace pandolin::test

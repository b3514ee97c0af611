#include "TemporaryFolder.h"
#include "storage/AtomicFile.h"
#include "storage/FileReader.h"
#include "storage/NewProject.h"
#include "usecases/ProjectFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

// A project file that no command and not the desktop program could open again
// (an import of a JSON text within its larger limit, say) is never written:
// the old file stays, and no temporary file is left.
TEST(ProjectFilesTest, AProjectFileLargerThanAnyReaderReadsIsRefused)
{
    const test::TemporaryFolder folder;
    Project project = newProject(nullptr);
    project.notes.assign(kMaxInputFileBytes, 'a');
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        const fs::path path = folder.path() / "big.pdl";
        if (existing)
            writeFileAtomically(path, "old");
        const auto saved = saveProject(path, project);
        ASSERT_FALSE(saved);
        const auto* refused = std::get_if<Problem::CannotWrite>(&saved.problem().detail);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->fault.kind, FileFault::Kind::TooLargeToReadBack);
        EXPECT_EQ(readFileIfExists(path), existing ? std::optional<std::string>("old") : std::nullopt);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), existing ? 1 : 0);
    }
}

} // namespace
} // namespace pandolin

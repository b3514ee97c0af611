/*
 * Checks how a new project gets its author details and layout from a defaults file, and what
 * happens when that file is missing, cut short, filled with zeros or unreadable. The tests put a
 * file, a folder or nothing at the path in a temporary folder, call newProjectFromDefaults and
 * inspect the two parts of its answer: the project and an optional problem. A missing file is a
 * normal start without a problem, while the damaged and unreadable cases return the starter
 * project together with the reason. One test carries a project on to the finished ReadMe text.
 */
#include "TemporaryFolder.h"
#include "encoding/ShiftJis.h"
#include "system/StarterDefaults.h"
#include "readme/ReadMeGenerator.h"
#include "storage/AtomicFile.h"
#include "storage/FieldCatalogue.h"
#include "storage/NewProject.h"
#include "usecases/NewProjects.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <variant>

namespace pandolin {
namespace {

std::string sjis(const char* utf8)
{
    return toShiftJis(QString::fromUtf8(utf8)).bytes;
}

// Expects text with bare \n only; an existing \r\n would gain a second \r.
std::string withCrLf(std::string text)
{
    // Inserting \r moves the newline one place on, so the search resumes at at + 2. In "a\nb" it
    // is found at 1, moves to 2, and the search goes on from 3; from at + 1 the same newline would
    // be found for ever.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, 1, '\r');
    return text;
}

// Decodes the generated bytes to UTF-8, so they compare with the literals here and a mismatch
// stays readable. The address passed in is the one that appears near the end of the expected text.
std::string readMeText(const Project& project)
{
    return fromShiftJis(generateReadMe(project, "http://example.jp/", {.compatible = true})).text.toStdString();
}

TEST(NewProjectsTest, TheShippedStarterIsWhatTheWriterWritesForWhatTheReaderReads)
{
    const std::string shipped = starterDefaultsBytes();
    // Reading and writing again must reproduce the shipped bytes exactly. When the format changes
    // and they differ, the message gives the command that renews the starter.
    EXPECT_EQ(writeDefaultsRecord(readDefaultsRecord(shipped)), shipped)
        << "run `cmake --build build --target update-starter-defaults`";
}

// What a first run gives: no defaults file, so the starter layout; the user
// fills in a few fields and gets a ReadMe of the usual shape.
TEST(NewProjectsTest, WithoutDefaultsFileTheStarterWritesAUsualReadMe)
{
    const test::TemporaryFolder folder;
    // The temporary folder is new and holds no such file. That isn't reported as a problem, as the
    // next line requires.
    NewProjectStart start = newProjectFromDefaults(folder.path() / "pandolin.dat");
    ASSERT_FALSE(start.defaultsProblem);
    Project& project = start.project;
    EXPECT_EQ(project.author.url, "http://");
    project.dataName = "tool100.zip";
    project.name = sjis("便利ツール");
    project.date = "2026/12/16";
    // The newline gives two lines in the ReadMe, both indented by two spaces.
    project.summary = sjis("ファイルを整理します。\n二行目です。");
    project.usage = sjis("起動して、フォルダを選びます。");
    project.history.push_back({"2026/12/16", "1.00", sjis("最初の公開版。")});
    project.author.authorName = sjis("山田太郎");

    // Compares the complete text, including headings of fields left empty. Some expected lines end
    // in spaces, as after an empty registered name, so an editor that strips trailing spaces would
    // break this test.
    EXPECT_EQ(readMeText(project),
              withCrLf(R"(============================================================================
【データ名】 tool100.zip
【名    称】 便利ツール
【登 録 名】 
【掲 載 日】 2026/12/16
============================================================================

【概    要】
  ファイルを整理します。
  二行目です。

【注意事項】

【使用方法】
  起動して、フォルダを選びます。

【ﾌｧｲﾙ構成】

【更新履歴】
  2026/12/16  1.00
  最初の公開版。

----------------------------------------------------------------------------
【制作者名】 山田太郎
【ｿﾌﾄ 種別】 
【Ｍａｉｌ】 
【Ｕ Ｒ Ｌ】 http://

【制作環境】

【動作環境】

【動作確認】

【動作条件】

【転載条件】

【免　　責】

【著 作 権】
  
============================================================================

_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/
このReadMeはPandolinで作成しました。
DownLoadはこちらから、http://example.jp/

_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/_/
)"));
}

TEST(NewProjectsTest, ADefaultsFileGivesItsAuthorAndLayout)
{
    const test::TemporaryFolder folder;
    DefaultsRecord record;
    record.author.authorName = "Someone";
    record.layoutPart.sequenceCodes = "1\n";
    record.layoutPart.sequenceNames = "Name\n";
    record.layoutPart.layout.bracketLeft = "<";
    const auto path = folder.file("pandolin.dat", writeDefaultsRecord(record));

    const NewProjectStart start = newProjectFromDefaults(path);
    EXPECT_FALSE(start.defaultsProblem);
    // Comparing with a project built straight from the record covers author and layout together,
    // along with whatever newProject sets itself.
    EXPECT_EQ(start.project, newProject(&record));
}

// The starter stands in, and the problem names the value and the byte where
// the file went wrong.
TEST(NewProjectsTest, ADamagedDefaultsFileGivesTheStarterAndSaysWhereItIsDamaged)
{
    const test::TemporaryFolder folder;
    const std::string whole = starterDefaultsBytes();
    // An empty field takes one length byte, so the cut falls between two fields and the sixth,
    // index 5, is the first one missing.
    const auto path = folder.file("pandolin.dat", whole.substr(0, 5));

    const NewProjectStart start = newProjectFromDefaults(path);
    EXPECT_EQ(start.project, newStarterProject());
    ASSERT_TRUE(start.defaultsProblem);
    const Problem& problem = *start.defaultsProblem;
    EXPECT_EQ(problem.file, path.string());
    const auto* damaged = std::get_if<Problem::NotADefaultsFile>(&problem.detail);
    // get_if gives null when the problem is of another kind, so the test has to stop here before
    // it reads the details.
    ASSERT_TRUE(damaged);
    // Five empty author fields, then the file ends.
    EXPECT_EQ(damaged->format, (FormatProblem{FormatProblem::Fault::EndsEarly, kAuthorFields[5].nameAt(6), 5, 1, 0}));
}

// A defaults file whose bytes the disk lost would empty every new project's
// layout: it is damaged, and the starter stands in.
TEST(NewProjectsTest, AZeroFilledDefaultsFileGivesTheStarterAndSaysItIsDamaged)
{
    const test::TemporaryFolder folder;
    for (const std::size_t size : {std::size_t{332}, std::size_t{4096}}) {
        // Zero bytes read as the lengths of empty strings, so they need a check of their own to
        // count as damage. The second round replaces the first round's file under the same name.
        const auto path = folder.file("pandolin.dat", std::string(size, '\0'));
        const NewProjectStart start = newProjectFromDefaults(path);
        EXPECT_EQ(start.project, newStarterProject());
        ASSERT_TRUE(start.defaultsProblem);
        const auto* damaged = std::get_if<Problem::NotADefaultsFile>(&start.defaultsProblem->detail);
        ASSERT_TRUE(damaged);
        EXPECT_EQ(damaged->format.fault, FormatProblem::Fault::ZeroFilled);
    }
}

TEST(NewProjectsTest, AnUnreadableDefaultsFileGivesTheStarterAndTheReason)
{
    const test::TemporaryFolder folder;
    // A folder takes the place of the file, so reading fails with EISDIR whatever rights the user
    // running the test has.
    const auto path = folder.folder("pandolin.dat");

    const NewProjectStart start = newProjectFromDefaults(path);
    EXPECT_EQ(start.project, newStarterProject());
    ASSERT_TRUE(start.defaultsProblem);
    const auto* unreadable = std::get_if<Problem::CannotRead>(&start.defaultsProblem->detail);
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->fault, FileFault::system(EISDIR));
}

} // namespace
} // namespace pandolin

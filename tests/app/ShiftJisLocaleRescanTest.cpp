// The desktop program under a Shift-JIS locale: its own class, as the file
// names' code set is read once per program.
#include "AppFixture.h"
#include "CliRunner.h"
#include "EnvironmentVariable.h"

#include "storage/ProjectFile.h"
#include "system/FileSystemPath.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <locale.h>

using namespace pandolin;

class ShiftJisLocaleRescanTest : public QObject {
    Q_OBJECT

private slots:
    void rescanFindsTheFolderAndKeepsTheCommentsOfShiftJisNames();
};

namespace {

void makeFileAt(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path).put('x');
}

std::vector<std::string> commentedLines(const FileTree& tree)
{
    std::vector<std::string> lines;
    for (const FileTreeItem& item : tree.items())
        lines.push_back(std::to_string(item.level) + ":" + std::string(item.text) + "=" + std::string(item.comment));
    return lines;
}

} // namespace

// A folder whose own name is Shift-JIS (ソフト, 83 5C 83 74 83 67), scanned by
// pandolin-cli: ﾌｧｲﾙ構成の再読み込み finds it again, and only the comment of
// the file that is gone is asked about.
void ShiftJisLocaleRescanTest::rescanFindsTheFolderAndKeepsTheCommentsOfShiftJisNames()
{
    const locale_t shiftJis = newlocale(LC_CTYPE_MASK, "ja_JP.SJIS", static_cast<locale_t>(nullptr));
    if (shiftJis == static_cast<locale_t>(nullptr))
        QSKIP("no ja_JP.SJIS locale here; scripts/setup.sh makes it with localedef (as root)");
    freelocale(shiftJis);
    const test::EnvironmentVariable locale("LC_ALL", "ja_JP.SJIS");
    AppFixture fixture;
    const std::filesystem::path root = toFileSystemPath(fixture.path(QStringLiteral("root")));
    // The fixture's folder is removed by Qt, which reads names as UTF-8 and
    // cannot remove these: they go by their bytes, however the test ends.
    struct RemovedAtEnd {
        std::filesystem::path path;
        ~RemovedAtEnd()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } const removed{root};
    const std::string soft = "\x83\x5c\x83\x74\x83\x67";
    const std::string ai = "\x82\xa0\x82\xa2.txt"; // あい
    const std::string ue = "\x82\xa4\x82\xa6.txt"; // うえ
    makeFileAt(root / soft / ai);
    makeFileAt(root / soft / "x.txt");
    const QString file = fixture.path(QStringLiteral("tool.pdl"));
    AppFixture::writeBytes(file, writeProjectFile(Project()));
    const test::CliRun scan =
        test::runCli(root, {"scan", toFileSystemPath(file).string(), (root / soft).string(), "-q"});
    QCOMPARE(scan.exitCode, 0);
    Project scanned = readProjectFile(AppFixture::readBytes(file));
    QCOMPARE(scanned.files.size(), std::size_t{3});
    scanned.files.setComment(0, "top");
    scanned.files.setComment(1, "x");
    scanned.files.setComment(2, "ai");
    AppFixture::writeBytes(file, writeProjectFile(scanned));
    std::filesystem::remove(root / soft / ai);
    makeFileAt(root / soft / ue);
    fixture.start({file});
    fixture.prompts.queueAnswer(Prompts::Answer::Yes);

    fixture.clickMenuCommand("ID_FILE_RESCAN");

    QVERIFY(fixture.prompts.texts(ScriptedPrompts::Kind::Error).isEmpty());
    const QStringList questions = fixture.prompts.texts(ScriptedPrompts::Kind::Question);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.front().contains(u("/ソフト/あい.txt「ai」")), qPrintable(questions.front()));
    QCOMPARE(commentedLines(fixture.doc().project().files),
             (std::vector<std::string>{"1:/" + soft + "=top", "2:x.txt=x", "2:" + ue + "="}));
}

PANDOLIN_TEST_MAIN(ShiftJisLocaleRescanTest);
#include "ShiftJisLocaleRescanTest.moc"

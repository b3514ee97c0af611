/*
 * Triggers the JSON export and import commands in the running application, with scripted prompts
 * in place of dialogs. A test queues the answers and file names first, since they are taken while
 * the command runs, and afterwards compares the recorded requests, the document and the files on
 * disk. Export has to give the same bytes as the command line tool and leave the document alone.
 * Import puts a new, unsaved project in place of the open one, and a cancelled or failed import
 * changes nothing.
 */
#include "AppFixture.h"
#include "CliRunner.h"
#include "EnglishLeft.h"

#include "encoding/ShiftJis.h"
#include "encoding/ShiftJisTextCodec.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectJson.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace pandolin;
using Kind = ScriptedPrompts::Kind;
using Answer = Prompts::Answer;

namespace {

// Export and import are both checked against this list, order included.
const QStringList kJsonFilters = {u("JSON ﾌｧｲﾙ (*.json)"), u("全てのﾌｧｲﾙ (*.*)")};

// Another project than sampleProject(), with Japanese text, as a JSON file.
Project importedProject()
{
    Project project = sampleProject();
    // A project keeps its text as Shift_JIS bytes, so the name is converted before it is stored.
    project.name = toShiftJis(u("取り込み")).bytes;
    // One more history entry makes the two projects differ in a list as well, so an import that
    // took over only the simple fields would not pass the comparison.
    project.history.push_back({"2025/03/03", "2.00", "json"});
    return project;
}

QString writeJson(const AppFixture& fixture, const QString& name, const std::string& json)
{
    const QString path = fixture.path(name);
    AppFixture::writeBytes(path, json);
    return path;
}

struct ImportFiles {
    QString current; // the project open, with a change not saved
    QString json;    // importedProject() as JSON
};

ImportFiles startChangedWithJsonBeside(AppFixture& fixture)
{
    const QString current = fixture.writeProject(QStringLiteral("current.pdl"), sampleProject());
    const QString json =
        writeJson(fixture, QStringLiteral("other.json"), writeProjectJson(importedProject(), ShiftJisTextCodec()));
    fixture.start({current});
    // The field exists only once the app has started. The added "!" makes the name "Tool!" and the
    // document modified, which is what brings up the save question on import.
    appendText(fixture.find<QWidget>("IDC_NAME"), QStringLiteral("!"));
    return {current, json};
}

} // namespace

class ProjectJsonCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void exportWritesWhatTheCommandLineToolWrites();
    void failedExportIsReportedAndWritesNothing();
    void importReplacesTheProjectAfterTheSaveQuestion();
    void cancelAtTheSaveQuestionLeavesEverything();
    void badJsonIsReportedAndTheProjectKept_data();
    void badJsonIsReportedAndTheProjectKept();
};

void ProjectJsonCommandsTest::exportWritesWhatTheCommandLineToolWrites()
{
    AppFixture fixture;
    const QString project = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({project});
    const QString exported = fixture.path(QStringLiteral("exported.json"));
    // Queued before the trigger, because the prompt is answered while the command runs.
    fixture.prompts.queueFile(exported);

    fixture.trigger("ID_FILE_EXPORT");

    QCOMPARE(fixture.prompts.requests().size(), std::size_t{1});
    const auto& request = fixture.prompts.requests()[0];
    QCOMPARE(request.kind, Kind::SaveFile);
    // The proposal is the project's own path with the suffix exchanged: sample.pdl becomes
    // sample.json in the same folder.
    QCOMPARE(request.file.proposedPath, fixture.path(QStringLiteral("sample.json")));
    QCOMPARE(request.file.filters, kJsonFilters);
    QCOMPARE(request.file.defaultSuffix, QStringLiteral("json"));
    // The tool exports the same project file to its standard output, which is then compared byte
    // for byte with what the menu command wrote.
    const auto cli = test::runCli(fixture.path({}).toStdString(), {"export", project.toStdString()});
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(AppFixture::readBytes(exported), cli.out);
    QVERIFY(AppFixture::readBytes(exported).find("\"registered_name\": \"ツール\"") != std::string::npos);
    // Export is a copy: the document keeps its .pdl path and does not become modified.
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(fixture.doc().filePath(), project);
}

void ProjectJsonCommandsTest::failedExportIsReportedAndWritesNothing()
{
    AppFixture fixture;
    // Started without a file, so the proposed name below falls back to Untitled.
    fixture.start();
    // Neither "missing" nor "folder" exists, so the write has to fail. The last checks make sure
    // that the attempt did not create them on the way.
    const QString target = fixture.path(QStringLiteral("missing/folder/tool.json"));
    fixture.prompts.queueFile(target);

    fixture.trigger("ID_FILE_EXPORT");

    QCOMPARE(fixture.prompts.requests()[0].file.proposedPath, QStringLiteral("Untitled.json"));
    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(target), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(u("ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰがありません。")), qPrintable(errors[0]));
    QVERIFY(!QDir(fixture.path(QStringLiteral("missing"))).exists());
    QVERIFY(!fixture.doc().isModified());
}

void ProjectJsonCommandsTest::importReplacesTheProjectAfterTheSaveQuestion()
{
    AppFixture fixture;
    const auto [current, json] = startChangedWithJsonBeside(fixture);
    // The order in which the user is asked: first whether to save the open project, then which
    // file to import.
    fixture.prompts.queueAnswer(Answer::No);
    fixture.prompts.queueFile(json);

    fixture.trigger("ID_FILE_IMPORT");

    QCOMPARE(fixture.prompts.texts(Kind::Question), QStringList{u("current.pdl への変更を保存しますか?")});
    const auto& request = fixture.prompts.requests().back();
    QCOMPARE(request.kind, Kind::OpenFile);
    QCOMPARE(request.file.filters, kJsonFilters);
    QVERIFY(fixture.doc().project() == importedProject());
    QCOMPARE(fixture.find<QLineEdit>("IDC_NAME")->text(), u("取り込み"));
    // The imported project has no path and counts as modified, so a later Save can overwrite
    // neither current.pdl nor the JSON file without asking.
    QVERIFY(fixture.doc().filePath().isEmpty());
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled* - Pandolin"));
    // Answering No dropped the "!" for good: the old file still holds the name it was written
    // with.
    QCOMPARE(readProjectFile(AppFixture::readBytes(current)).name, std::string("Tool"));

    // Save asks for a name, as for any new project.
    const QString saved = fixture.path(QStringLiteral("imported.pdl"));
    fixture.prompts.queueFile(saved);
    fixture.trigger("ID_FILE_SAVE");
    // The proposal is ツール, the registered name that importedProject() takes over from the sample,
    // and not the new name 取り込み.
    QCOMPARE(fixture.prompts.requests().back().file.proposedPath, u("ツール.pdl")); // after its names
    QCOMPARE(AppFixture::readBytes(saved), writeProjectFile(importedProject()));
    // An answer left in the queue would mean that an expected prompt never came.
    QVERIFY(fixture.prompts.allAnswersUsed());
}

void ProjectJsonCommandsTest::cancelAtTheSaveQuestionLeavesEverything()
{
    AppFixture fixture;
    const auto [current, json] = startChangedWithJsonBeside(fixture);
    const Project before = fixture.doc().project();
    fixture.prompts.queueAnswer(Answer::Cancel);
    // Queued although it must not be used: if Cancel were ignored, the import would go through
    // with this file and the checks below would fail.
    fixture.prompts.queueFile(json);

    fixture.trigger("ID_FILE_IMPORT");

    QCOMPARE(fixture.prompts.requests().size(), std::size_t{1});
    QCOMPARE(fixture.prompts.requests()[0].kind, Kind::Question);
    QVERIFY(fixture.doc().project() == before);
    QCOMPARE(fixture.doc().filePath(), current);
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(fixture.find<QLineEdit>("IDC_NAME")->text(), QStringLiteral("Tool!"));
}

void ProjectJsonCommandsTest::badJsonIsReportedAndTheProjectKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("names"); // from the file, beside the path
    // Positions count from 1. The third line is two spaces, "notes" in quotes in columns 3 to 9, a
    // colon and a space, so the 7 stands in column 12.
    QTest::newRow("wrong type")
        << "bad.json" << QByteArray("{\n  \"format\": \"pandolin-project\",\n  \"notes\": 7\n}")
        << u("3 行 12 桁目: ﾌﾟﾛｼﾞｪｸﾄの「notes」は文字列か行の配列でなければなりませんが、数値です。")
        << QStringList{QStringLiteral("notes")};
    QTest::newRow("unknown key") << "key.json" << QByteArray("{\"colour\": 1}")
                                 << u("1 行 2 桁目: ﾌﾟﾛｼﾞｪｸﾄに未知のｷｰ「colour」があります。")
                                 << QStringList{QStringLiteral("colour")};
    // QByteArray("") is empty but not null, so a file of zero bytes is written; the rows below use
    // a null array and write none.
    QTest::newRow("empty") << "empty.json" << QByteArray("") << u("1 行 1 桁目: ") << QStringList();
    QTest::newRow("missing") << "missing.json" << QByteArray() << u("ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰがありません。") << QStringList();
    // With an empty name the path is the fixture's folder itself, which exists but cannot be read
    // as a file.
    QTest::newRow("folder") << "" << QByteArray() << u("ﾌｫﾙﾀﾞｰです。") << QStringList();
}

void ProjectJsonCommandsTest::badJsonIsReportedAndTheProjectKept()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QStringList, names);
    AppFixture fixture;
    const QString current = fixture.writeProject(QStringLiteral("current.pdl"), sampleProject());
    const QString bad = fixture.path(name);
    if (!bytes.isNull())
        AppFixture::writeBytes(bad, bytes.toStdString());
    fixture.start({current});
    // The only answer needed: the document is unmodified, so no save question comes before the
    // file dialog.
    fixture.prompts.queueFile(bad);

    fixture.trigger("ID_FILE_IMPORT");

    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(bad), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(reason), qPrintable(errors[0]));
    // Apart from the path, the word JSON and the names quoted from the file, the message may hold
    // no English, so an untranslated reason fails here.
    QVERIFY2(!holdsEnglishBeside(errors[0], names << bad << QStringLiteral("JSON")), qPrintable(errors[0]));
    QVERIFY(fixture.doc().project() == sampleProject());
    QCOMPARE(fixture.doc().filePath(), current);
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(fixture.caption(), QStringLiteral("current.pdl - Pandolin"));
}

PANDOLIN_TEST_MAIN(ProjectJsonCommandsTest);
#include "ProjectJsonCommandsTest.moc"

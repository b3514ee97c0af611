// The window's save beside other programs that change the same project file:
// it takes the file's lock as pandolin-cli does, and replaces another
// program's change only after the question.
#include "AppFixture.h"
#include "CliRunner.h"
#include "QtTestRegistry.h"
#include "system/FileSystemPath.h"
#include "storage/FileDescriptor.h"
#include "storage/ProjectFile.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>

using namespace pandolin;

namespace {

// The exit code is checked because a failed change would leave the file as it was loaded, and the
// missing question would then look like the window's fault.
void setByCli(const AppFixture& fixture, const QString& project, const std::string& assignment)
{
    const QString outputs = fixture.path(QStringLiteral("cli"));
    QVERIFY(QDir().mkpath(outputs));
    const test::CliRun run = test::runCli(toFileSystemPath(outputs), {"set", project.toStdString(), assignment});
    QCOMPARE(run.exitCode, 0);
}

// Appends rather than replaces: the sample's name Tool becomes ToolMine, which the tests look for
// in the saved file.
void typeInName(AppFixture& fixture, const QString& text)
{
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    name->setFocus();
    appendText(name, text);
}

// Compared in full once %1 holds the path, so a change to the program's wording has to be made
// here too.
const QString kQuestion = QString::fromUtf8("ﾌｧｲﾙ %1 は、読み込んだ後に他のﾌﾟﾛｸﾞﾗﾑで書き換えられています。"
                                            "上書きすると、その変更は失われます。上書きしますか?");

} // namespace

class SaveBesideOtherProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void anotherProgramsChangeIsReplacedOnlyAfterTheQuestion_data();
    void anotherProgramsChangeIsReplacedOnlyAfterTheQuestion();
    void theSaveWaitsForAnotherProgramsLockAndNamesIt();
};

void SaveBesideOtherProgramsTest::anotherProgramsChangeIsReplacedOnlyAfterTheQuestion_data()
{
    // The answer travels as an int, which the test table holds without registering the enum, and
    // is cast back where it is used.
    QTest::addColumn<int>("answer");
    QTest::newRow("はい: overwritten") << int(Prompts::Answer::Yes);
    QTest::newRow("いいえ: kept") << int(Prompts::Answer::No);
    QTest::newRow("キャンセル: kept") << int(Prompts::Answer::Cancel);
}

// Ctrl+S at once after the script's change, before or while the bar asks
// which to keep.
void SaveBesideOtherProgramsTest::anotherProgramsChangeIsReplacedOnlyAfterTheQuestion()
{
    QFETCH(int, answer);
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    // Shortcuts such as Ctrl+S reach only an active window.
    QVERIFY(fixture.activate());
    typeInName(fixture, QStringLiteral("Mine"));
    setByCli(fixture, file, "summary=From the script");
    // Taken after the script's change: this is the state that a refused save has to leave behind.
    const std::string scriptBytes = AppFixture::readBytes(file);

    // The question comes up inside the key click, so its answer has to be waiting already.
    fixture.prompts.queueAnswer(Prompts::Answer(answer));
    QTest::keyClick(fixture.find<QLineEdit>("IDC_NAME"), Qt::Key_S, Qt::ControlModifier);

    // Comparing the whole list also proves that the question is asked exactly once.
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Question), QStringList{kQuestion.arg(file)});
    const Project saved = readProjectFile(AppFixture::readBytes(file));
    if (Prompts::Answer(answer) == Prompts::Answer::Yes) {
        QCOMPARE(saved.name, "ToolMine");
        QVERIFY(!fixture.doc().isModified());
    } else {
        // Comparing bytes rather than the project also catches a rewrite with equal content. The
        // document stays modified, so the user's own edit is still there to be saved.
        QCOMPARE(AppFixture::readBytes(file), scriptBytes);
        QVERIFY(fixture.doc().isModified());
    }
    // Declining to overwrite is a choice, not a failed save, so no answer may lead to an error
    // message.
    QVERIFY(fixture.prompts.texts(ScriptedPrompts::Kind::Error).isEmpty());
}

// A script holding the project's lock (flock(1), or pandolin-cli amid its
// change): the save waits a moment, then says so and writes nothing.
void SaveBesideOtherProgramsTest::theSaveWaitsForAnotherProgramsLockAndNamesIt()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    typeInName(fixture, QStringLiteral("Mine"));
    const std::string before = AppFixture::readBytes(file);
    {
        // flock belongs to the open file description, so this lock also stands against the program
        // under test, though both run in one process. Read access is enough for LOCK_EX. The
        // descriptor closes at the end of the block, which releases the lock; O_CLOEXEC keeps it
        // out of programs started meanwhile.
        const FileDescriptor held(open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC));
        QCOMPARE(flock(held.get(), LOCK_EX), 0);
        fixture.trigger("ID_FILE_SAVE");
    }
    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    // The lock's holder is this test itself, so the process number in the message has to be its
    // own.
    QVERIFY2(errors[0].contains(QString::fromUtf8("排他ﾛｯｸ")) && errors[0].contains(QString::number(getpid())),
             qPrintable(errors[0]));
    QCOMPARE(AppFixture::readBytes(file), before);
    QVERIFY(fixture.doc().isModified());

    // With the lock gone the same save goes through. No question comes up, as the other program
    // only held the file and did not change it.
    fixture.trigger("ID_FILE_SAVE");
    QCOMPARE(readProjectFile(AppFixture::readBytes(file)).name, "ToolMine");
    QVERIFY(fixture.prompts.texts(ScriptedPrompts::Kind::Question).isEmpty());
}

PANDOLIN_TEST_MAIN(SaveBesideOtherProgramsTest);
#include "SaveBesideOtherProgramsTest.moc"

/*
 * Checks that output which cannot or must not be written is reported in one error message and
 * changes nothing. The first test writes to a device without space and looks at the document
 * afterwards. The second chooses a link to the open project file as the output and compares the
 * file's bytes. In both, the output name is queued before the command asks for it.
 */
#include "AppFixture.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace pandolin;
using Kind = ScriptedPrompts::Kind;

// A write that fails (here into a device that is always full) is reported
// with the file and the system's reason, and leaves the project, its name
// and its modified flag as they were.
class WriteFailureTest : public QObject {
    Q_OBJECT

private slots:
    void failedWriteIsReportedAndLosesNothing_data();
    void failedWriteIsReportedAndLosesNothing();
    void readMeOrExportOverTheProjectFileIsRefused_data();
    void readMeOrExportOverTheProjectFileIsRefused();
};

void WriteFailureTest::failedWriteIsReportedAndLosesNothing_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("project, save as") << QByteArray("ID_FILE_SAVE_AS");
    QTest::newRow("ReadMe") << QByteArray("ID_README_OUTPUT");
}

void WriteFailureTest::failedWriteIsReportedAndLosesNothing()
{
    QFETCH(QByteArray, command);
    AppFixture fixture;
    const QString current = fixture.writeProject(QStringLiteral("current.pdl"), sampleProject());
    fixture.start({current});
    // Makes the document modified before the write, so the check below can tell whether a failed
    // save clears the flag.
    appendText(fixture.find<QWidget>("IDC_NAME"), QStringLiteral(" 2"));
    const Project before = fixture.doc().project();
    // On Linux this device can be opened, but every write to it fails for lack of space, so the
    // failure comes from the write itself.
    const QString full = QStringLiteral("/dev/full");
    fixture.prompts.queueFile(full);

    fixture.trigger(command.constData());

    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(full), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(u("ﾃﾞｨｽｸに空きがありません。")), qPrintable(errors[0]));
    QVERIFY(fixture.doc().project() == before);
    // A failed save under another name must not make that name the document's own, or the next
    // save would go there.
    QCOMPARE(fixture.doc().filePath(), current);
    QVERIFY(fixture.doc().isModified());
    // The asterisk shows the modified flag, and the name is still that of the file that was
    // opened.
    QCOMPARE(fixture.caption(), QStringLiteral("current.pdl* - Pandolin"));
}

void WriteFailureTest::readMeOrExportOverTheProjectFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("ReadMe") << QByteArray("ID_README_OUTPUT");
    QTest::newRow("export") << QByteArray("ID_FILE_EXPORT");
}

// Chosen under another name of the same file, a link beside it.
void WriteFailureTest::readMeOrExportOverTheProjectFileIsRefused()
{
    QFETCH(QByteArray, command);
    AppFixture fixture;
    const QString current = fixture.writeProject(QStringLiteral("current.pdl"), sampleProject());
    const QString link = QFileInfo(current).dir().filePath(QStringLiteral("link.txt"));
    // On Unix QFile::link makes a symbolic link, so the two names differ as text and only looking
    // at the file itself shows they are the same.
    QVERIFY(QFile::link(current, link));
    QFile file(current);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read before the program starts, so the later comparison covers all that it does to the file.
    const QByteArray bytes = file.readAll();
    file.close();
    fixture.start({current});
    fixture.prompts.queueFile(link);

    fixture.trigger(command.constData());

    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(u("このﾌﾟﾛｼﾞｪｸﾄのﾌｧｲﾙです")), qPrintable(errors[0]));
    // Opened anew after the command, so reading begins at the first byte and sees what the path
    // now holds.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

PANDOLIN_TEST_MAIN(WriteFailureTest);
#include "WriteFailureTest.moc"

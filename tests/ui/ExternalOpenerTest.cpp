/*
 * Checks that WidgetPrompts::openExternally hands the file's path to xdg-open and reports success
 * or failure through its callback. Each data row sets the script's exit code and the expected
 * report. The file itself is never created, so the exit code alone makes the difference between
 * rows.
 */
#include "QtTestRegistry.h"
#include "ui/WidgetPrompts.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace pandolin;

// The desktop's opener, xdg-open, stood in for by a script on PATH that
// notes what it was given and ends as told: 4 is xdg-open's "no
// application for it", 0 its success.
class ExternalOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void theOpenersExitCodeTellsWhetherTheFileOpened_data();
    void theOpenersExitCodeTellsWhetherTheFileOpened();
};

void ExternalOpenerTest::theOpenersExitCodeTellsWhetherTheFileOpened_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("opened") << 0 << true;
    QTest::newRow("no application for it") << 4 << false;
    QTest::newRow("a file that is not there") << 2 << false;
}

void ExternalOpenerTest::theOpenersExitCodeTellsWhetherTheFileOpened()
{
    QFETCH(int, exitCode);
    QFETCH(bool, opened);
    QTemporaryDir bin;
    const QString given = bin.filePath(QStringLiteral("given.txt"));
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The first arg() fills %1 with the note's path and the second fills %2 with the exit code;
    // '%s' and $1 are left for the shell.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(given).arg(exitCode).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    WidgetPrompts prompts;
    std::optional<bool> told;
    const QString file = bin.filePath(QStringLiteral("ReadMe.txt"));
    // An empty optional means no answer yet, which a plain bool could not tell from false.
    prompts.openExternally(file, [&](bool result) { told = result; });
    // Put back before the answer arrives, so the opener must be looked up during the call above.
    qputenv("PATH", path);
    QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 20000);
    QCOMPARE(*told, opened);
    QFile note(given);
    QVERIFY(note.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(note.readAll()), file);
}

PANDOLIN_TEST_MAIN(ExternalOpenerTest);
#include "ExternalOpenerTest.moc"

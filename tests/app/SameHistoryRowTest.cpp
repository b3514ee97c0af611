/*
 * Adds one history row through the desktop dialog and one through the command-line class, starting
 * from two files written from the same sample project, and then compares the saved files byte for
 * byte. The desktop half drives the window with simulated keys and clicks and saves through
 * ID_FILE_SAVE. The command-line half runs inside the test process and writes its project itself.
 * The row carries a date, so both halves have to work on the same day.
 */
#include "AppFixture.h"
#include "FixedClock.h"
#include "WhenModalRuns.h"

#include "cli/HistoryCommand.h"
#include "storage/ProjectFile.h"
#include "ui/HistoryDialog.h"
#include "QtTestRegistry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <sstream>

using namespace pandolin;

// A row the desktop program's history dialog adds and the row that
// pandolin-cli history add makes of the same words are the same bytes.
class SameHistoryRowTest : public QObject {
    Q_OBJECT

private slots:
    void desktopDialogAndCommandLineToolAddTheSameRow();
};

void SameHistoryRowTest::desktopDialogAndCommandLineToolAddTheSameRow()
{
    AppFixture fixture;
    const QString desktopProject = fixture.writeProject(QStringLiteral("desktop.pdl"), sampleProject());
    const QString cliProject = fixture.writeProject(QStringLiteral("cli.pdl"), sampleProject());
    fixture.start({desktopProject});
    QVERIFY(fixture.activate());
    // Set up before the trigger, because the dialog has to be filled in and closed while the
    // trigger is still running it.
    WhenModalRuns<HistoryDialog> dialog([](HistoryDialog& history) {
        appendText(history.findChild<QLineEdit*>("version"), u("1.3 版"));
        auto* text = history.findChild<QPlainTextEdit*>("text");
        appendText(text, u("直した"));
        QTest::keyClick(text, Qt::Key_Return);
        appendText(text, u("二行目 ①"));
        QTest::mouseClick(history.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    fixture.trigger("ID_HISTORY_ADD");
    QVERIFY(dialog.ran());
    fixture.trigger("ID_FILE_SAVE");

    const FixedClock sameDay(QDate(2024, 5, 6)); // the fixture's
    std::ostringstream out, err;
    cli::Streams streams{out, err};
    const int exitCode = cli::HistoryCommand(sameDay).run(
        {cliProject.toStdString(), "add", "--version", "1.3 版", "直した\n二行目 ①"}, streams);
    QCOMPARE(exitCode, 0);
    QCOMPARE(err.str(), std::string());

    const std::string desktop = AppFixture::readBytes(desktopProject);
    // The Return key in the dialog and the \n in the argument must both be stored as CR LF.
    const HistoryRow expected{"2024/05/06", "1.3 \x94\xC5",
                              "\x92\xBC\x82\xB5\x82\xBD\r\n\x93\xF1\x8D\x73\x96\xDA \x87\x40"};
    // The new row is looked for at the front, before the rows the sample already has.
    QVERIFY(readProjectFile(desktop).history.front() == expected);
    QCOMPARE(QByteArray::fromStdString(AppFixture::readBytes(cliProject)), QByteArray::fromStdString(desktop));
}

PANDOLIN_TEST_MAIN(SameHistoryRowTest);
#include "SameHistoryRowTest.moc"

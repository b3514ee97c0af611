/*
 * Starts the application with no settings of the user's own, or with files prepared beforehand,
 * and checks what reaches the disk, the caption and the status bar. Each test builds its own
 * AppFixture and puts its files in place before start(), so that the window comes up with them.
 * File names the application will ask for are queued in the fixture's prompts, and modal dialogs
 * are answered by a WhenModalRuns made before they open.
 */
#include "AppFixture.h"
#include "CliRunner.h"
#include "TestText.h"
#include "WhenModalRuns.h"

#include "encoding/ShiftJis.h"
#include "system/StarterDefaults.h"
#include "storage/ProjectFile.h"
#include "ui/UserInfoDialog.h"
#include "ui/WidgetPrompts.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <sys/stat.h>

using namespace pandolin;

// A new user's first hour: no defaults file yet.
class FirstRunTest : public QObject {
    Q_OBJECT

private slots:
    void theStarterLayoutWritesWhatWasTyped();
    void fileNewIsWhatTheCommandLineToolsNewWrites_data();
    void fileNewIsWhatTheCommandLineToolsNewWrites();
    void theCaptionMarksUnsavedChanges();
    void savingTheDefaultsIsToldInTheStatusBar();
    void qtsOwnButtonsSpeakJapanese();
    void aProfileThatIsNoPlainFileIsIgnoredWithAWord();
    void aCraftedStoredTypeInTheProfileIsItsTextAndNoWarning();
};

void FirstRunTest::theStarterLayoutWritesWhatWasTyped()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    QWidget* name = fixture.find<QWidget>("IDC_NAME");
    name->setFocus();
    typeText(name, u("便利ツール"));
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);

    // Ctrl+R asks for the file name, which is queued already. The file is written when the call
    // returns, so it can be read right away.
    QTest::keyClick(name, Qt::Key_R, Qt::ControlModifier);

    const std::string written = AppFixture::readBytes(readMe);
    const std::string expected = toShiftJis(u("【名    称】 便利ツール\r\n")).bytes;
    QVERIFY2(written.find(expected) != std::string::npos, written.c_str());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ReadMe を %1 に書き出しました。").arg(QDir::toNativeSeparators(readMe)));
}

void FirstRunTest::fileNewIsWhatTheCommandLineToolsNewWrites_data()
{
    QTest::addColumn<bool>("withDefaults");
    QTest::newRow("starter") << false;
    QTest::newRow("defaults file") << true;
}

// Both read the same defaults (or none), each where it looks for them, and
// write the same bytes.
void FirstRunTest::fileNewIsWhatTheCommandLineToolsNewWrites()
{
    QFETCH(bool, withDefaults);
    AppFixture fixture;
    const std::filesystem::path folder = fixture.path(QStringLiteral("cli")).toStdString();
    std::filesystem::create_directories(folder);
    // The window and the tool look for the defaults in different places, so the same record goes
    // to both before either one starts. One author field and one layout field are changed from the
    // starter's record.
    if (withDefaults) {
        DefaultsRecord record = starterDefaults();
        record.author.authorName = "Someone";
        record.layoutPart.layout.bracketLeft = "<";
        AppFixture::writeBytes(fixture.defaultsPath(), writeDefaultsRecord(record));
        AppFixture::writeBytes(QString::fromStdString(test::cliDefaultsFile(folder).string()),
                               writeDefaultsRecord(record));
    }
    fixture.start();
    const QString saved = fixture.path(QStringLiteral("desktop.pdl"));
    fixture.prompts.queueFile(saved);
    fixture.trigger("ID_FILE_SAVE_AS");

    const test::CliRun run = test::runCli(folder, {"new", (folder / "cli.pdl").string()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(AppFixture::readBytes(QString::fromStdString((folder / "cli.pdl").string())),
             AppFixture::readBytes(saved));
    // Equal bytes would also result if both sides ignored the defaults. This tells the cases
    // apart: "Someone" with the defaults file, an empty name without it.
    QCOMPARE(readProjectFile(AppFixture::readBytes(saved)).author.authorName, withDefaults ? "Someone" : "");
}

// The star follows the undo state, not the mere fact of typing: one typed letter sets it, and
// undoing that letter with Ctrl+Z takes it away again.
void FirstRunTest::theCaptionMarksUnsavedChanges()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled - Pandolin"));
    QWidget* name = fixture.find<QWidget>("IDC_DATA_NAME");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A);
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled* - Pandolin"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled - Pandolin"));
}

void FirstRunTest::savingTheDefaultsIsToldInTheStatusBar()
{
    AppFixture fixture;
    fixture.start();
    // The handler must be in place before the trigger, which does not return until the dialog
    // closes; reject() closes it once the save button has been clicked.
    WhenModalRuns<UserInfoDialog> save([](UserInfoDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_btnSave")), Qt::LeftButton);
        dialog.reject();
    });
    fixture.trigger("ID_USER_INFO");
    QVERIFY(save.ran());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ﾕｰｻﾞｰ情報を新規作成の既定値として %1 に保存しました。")
                 .arg(QDir::toNativeSeparators(fixture.defaultsPath())));
    // Saving the user information must leave the rest of the record alone: with no earlier file,
    // the layout stored is the starter one.
    QCOMPARE(readDefaultsRecord(AppFixture::readBytes(fixture.defaultsPath())).layoutPart,
             starterDefaults().layoutPart);
}

// The save question's buttons are the ones the help names.
void FirstRunTest::qtsOwnButtonsSpeakJapanese()
{
    AppFixture fixture;
    fixture.start();
    QStringList buttons;
    WhenModalRuns<QMessageBox> read([&buttons](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            buttons << button->text();
        box.reject();
    });
    WidgetPrompts prompts;
    prompts.askYesNoCancel(&fixture.window(), u("保存しますか?"));
    QVERIFY(read.ran());
    QStringList expected{u("はい(&Y)"), u("いいえ(&N)"), u("キャンセル")};
    // Button order differs between platforms, so both lists are sorted and the labels alone are
    // compared.
    buttons.sort();
    expected.sort();
    QCOMPARE(buttons, expected);
}

// A FIFO would be waited on for ever (the test has a time limit): the
// window shows, the status bar tells, and the FIFO is left as it is.
void FirstRunTest::aProfileThatIsNoPlainFileIsIgnoredWithAWord()
{
    AppFixture fixture;
    const QString profile = fixture.path(QStringLiteral("config/pandolin.ini"));
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("config"))));
    QCOMPARE(::mkfifo(QFile::encodeName(profile).constData(), 0600), 0);
    // The FIFO must exist before the profile is opened again, and that must come before start(),
    // or the window would not meet it.
    fixture.reopenProfile();
    fixture.start();
    QVERIFY(fixture.window().isVisible());
    QCOMPARE(
        fixture.window().statusBar()->currentMessage(),
        u("ﾌﾟﾛﾌｧｲﾙ %1 を読まずに既定の設定で始めました (通常のﾌｧｲﾙではない (ﾊﾟｲﾌﾟ、ｿｹｯﾄまたは装置) ため読みません。)")
            .arg(profile));
    fixture.settings().setPreviewVisible(true);
    QVERIFY(fixture.settings().previewVisible());
    struct stat status {};
    // stat() looks at the path without opening it, so this check cannot block on the FIFO. It
    // comes after a setting was changed, to show that storing the value did not put a plain file
    // in its place.
    QCOMPARE(::stat(QFile::encodeName(profile).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

// Qt's own INI reader makes a stored type of "@Variant(…)" and warns about
// the crafted type name, quoting its bytes: here every value is text, which
// the options then check, and Qt says nothing.
void FirstRunTest::aCraftedStoredTypeInTheProfileIsItsTextAndNoWarning()
{
    AppFixture fixture;
    const QByteArray crafted = "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\b\\x1b[31mEVIL)";
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("config"))));
    AppFixture::writeBytes(fixture.path(QStringLiteral("config/pandolin.ini")),
                           ("[ReadMe]\nFormat=" + crafted + "\nDownloadUrl=" + crafted + "\n[Window]\nState=" +
                            crafted + "\nPreview=" + crafted + "\n[Scan]\nExcludePatterns=" + crafted + "\n")
                               .toStdString());
    // Installed before the profile is read, since a warning given earlier would go unnoticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QVariant|EVIL|\\x1b|\x1b")));
    fixture.reopenProfile();
    fixture.start();
    QVERIFY(fixture.window().isVisible());
    // The crafted text is no valid value for these options, so they are as if nothing had been
    // stored.
    QVERIFY(fixture.settings().readMeOutputOptions() == ReadMeOutputOptions{});
    QVERIFY(!fixture.settings().previewVisible());
    // The exclude pattern keeps the crafted value as it stands: one pattern, still beginning with
    // "@Variant(", not a decoded object.
    QCOMPARE(fixture.settings().scanExcludePatterns().size(), 1);
    QVERIFY(fixture.settings().scanExcludePatterns().front().startsWith(QStringLiteral("@Variant(")));
}

PANDOLIN_TEST_MAIN(FirstRunTest);
#include "FirstRunTest.moc"

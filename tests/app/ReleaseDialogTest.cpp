/*
 * Releases a new version through the main window and checks what that leaves in the project, the
 * undo stack, the files, the prompts and the status bar. The release tests write a project file,
 * start the fixture on it and set up a WhenModalRuns handler before they trigger the command,
 * because the handler has to fill in and close ReleaseDialog while it is modal. The checks after
 * the trigger then see the finished, failed or cancelled release, and release.ran() shows that the
 * dialog did open. One test repeats the release with the command-line tool and compares the files
 * byte for byte, and another writes the ReadMe outputs without a release.
 */
#include "AppFixture.h"
#include "CliRunner.h"
#include "TestText.h"
#include "WhenModalRuns.h"

#include "app/MainWindow.h"
#include "app/NoticeBar.h"
#include "document/ProjectDocument.h"
#include "system/FileSystemPath.h"
#include "ui/ReleaseDialog.h"
#include "QtTestRegistry.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace pandolin;

namespace {

// The old version stands in two forms, as 1.00 in the name and as 100 without its dot in the data
// name, so a new version gives one replacement for each. The date is older than the one the dialog
// proposes, so a release visibly changes it.
Project projectToRelease()
{
    Project project = sampleProject();
    project.name = "Tool ver 1.00";
    project.dataName = "tool100.lzh";
    project.date = "2024/01/01";
    return project;
}

// The publish button is the standard Ok button of the dialog's button box, so it is found by its
// role and not by its text.
QPushButton* publishButton(ReleaseDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

} // namespace

class ReleaseDialogTest : public QObject {
    Q_OBJECT

private slots:
    // ﾌｧｲﾙ > 新しい版の公開: the version typed shows each replacement of the
    // previous one, ticked; the one unticked is left as it was; the release
    // is one step that 元に戻す takes back whole. The project is saved with
    // its ReadMe, with no question, as the command-line tool releases.
    void aReleaseIsOneStepWithTheReplacementsTicked()
    {
        AppFixture fixture;
        const Project original = projectToRelease();
        const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), original);
        fixture.start({file});
        const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            // The dialog proposes this date by itself; the history row expected below and the date
            // given to the command-line tool in a later test both rely on it.
            QCOMPARE(dialog.findChild<QLineEdit*>("IDC_RELEASE_DATE")->text(), QStringLiteral("2024/05/06"));
            QVERIFY(!publishButton(dialog)->isEnabled());
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("1.00"));
            QVERIFY2(!publishButton(dialog)->isEnabled(), "the project's own version is no new one");
            // Two backspaces turn 1.00 into "1.", and the "10" typed next makes it 1.10. The list
            // of replacements is thus checked after the version was edited in place, not only
            // after a first entry.
            QTest::keyClick(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), Qt::Key_Backspace);
            QTest::keyClick(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), Qt::Key_Backspace);
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("10"));
            QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("IDC_RELEASE_TEXT"), QStringLiteral("faster"));
            auto* replacements = dialog.findChild<QListWidget*>("IDC_RELEASE_REPLACEMENTS");
            // Each form of the version is replaced in kind: 1.00 becomes 1.10 in the name, and 100
            // becomes 110 in the data name.
            QCOMPARE(replacements->count(), 2);
            QCOMPARE(replacements->item(0)->text(), QString::fromUtf8("名称: Tool ver 1.00 → Tool ver 1.10"));
            QCOMPARE(replacements->item(1)->text(), QString::fromUtf8("データ名: tool100.lzh → tool110.lzh"));
            QCOMPARE(replacements->item(1)->checkState(), Qt::Checked);
            // With this one unticked, the data name must still be tool100.lzh after the release
            // while the name has changed.
            replacements->item(1)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(publishButton(dialog), Qt::LeftButton);
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());

        const Project& project = fixture.doc().project();
        // The new row goes to the front of the history, and the older rows stay behind it, so the
        // size grows by one.
        QCOMPARE(project.history.front(), (HistoryRow{"2024/05/06", "1.10", "faster"}));
        QCOMPARE(project.history.size(), original.history.size() + 1);
        QCOMPARE(project.date, std::string("2024/05/06"));
        QCOMPARE(project.name, std::string("Tool ver 1.10"));
        QCOMPARE(project.dataName, original.dataName);
        QVERIFY(!fixture.doc().isModified());
        // No request of any kind was recorded, so neither the save nor the writing of the ReadMe
        // asked anything.
        QVERIFY(fixture.prompts.requests().empty());
        QVERIFY(fixture.doc().load(file));
        QVERIFY(fixture.doc().project() == project);
        QVERIFY(AppFixture::readBytes(readMe).find("1.10") != std::string::npos);
        const QString message = fixture.window().statusBar()->currentMessage();
        QVERIFY2(message.startsWith(u("版 1.10 を公開しました。")) && message.contains(QStringLiteral("ReadMe.txt")),
                 qPrintable(message));
    }

    // Undo reaches back over the save. Both replacements stay ticked here, so the single undo has
    // to restore the name, the data name, the date and the history together; the whole project is
    // compared, not single fields.
    void undoTakesTheSavedReleaseBackWhole()
    {
        AppFixture fixture;
        const Project original = projectToRelease();
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), original)});
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("2.0"));
            QTest::mouseClick(publishButton(dialog), Qt::LeftButton);
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());
        QVERIFY(!fixture.doc().isModified());
        fixture.trigger("ID_EDIT_UNDO");
        QVERIFY(fixture.doc().project() == original);
        QVERIFY(fixture.doc().isModified()); // the file holds the release
    }

    // The window's own release is no other program's change of the file.
    void aSavedReleaseIsNotTakenForAnotherProgramsChange()
    {
        AppFixture fixture;
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), projectToRelease())});
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("2.0"));
            QTest::mouseClick(publishButton(dialog), Qt::LeftButton);
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());
        QVERIFY(!fixture.doc().isModified());
        // Longer than the watch takes to look at the file and settle.
        QTest::qWait(1500);
        // A notice could only appear once the watch has looked at the file, so this check means
        // something only after the wait.
        QVERIFY(!fixture.find<NoticeBar>("noticeBar")->isVisible());
    }

    // A release script on a machine without a profile (CI) writes the same
    // files as the window, whatever the window's profile says: the outputs,
    // their choices and the address are the project's.
    void aReleaseScriptWithoutAProfileWritesWhatTheWindowWrites()
    {
        AppFixture fixture;
        // The profile is given an address, a format and a closing block choice that differ from
        // the project's. Should any of them reach the window's release, its files would no longer
        // match those of the script, which runs with --no-profile.
        fixture.settings().setDownloadUrl(QStringLiteral("https://profile.example/"));
        fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Markdown, .closingBlock = false});
        Project project = projectToRelease();
        ReadMeOutputOptions markdown;
        markdown.format = ReadMeFormat::Markdown;
        project.outputs = {{"ReadMe.txt", {}}, {"README.md", markdown}};
        project.downloadUrl = "https://example.org/tool/";
        // Outputs are written beside their project file, so two folders keep the two releases
        // apart while the file names stay the same.
        const QString window = fixture.path(QStringLiteral("window"));
        const QString script = fixture.path(QStringLiteral("script"));
        QVERIFY(QDir().mkpath(window) && QDir().mkpath(script));
        fixture.start({fixture.writeProject(QStringLiteral("window/tool.pdl"), project)});
        // This copy is only written, never opened in the window, so the command-line tool is the
        // only one to release it.
        fixture.writeProject(QStringLiteral("script/tool.pdl"), project);
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("1.10"));
            // QTest::keyClicks goes through Latin-1 and cannot type Japanese, so the text is set
            // whole.
            dialog.findChild<QPlainTextEdit*>("IDC_RELEASE_TEXT")->setPlainText(QString::fromUtf8("速くしました"));
            QTest::mouseClick(publishButton(dialog), Qt::LeftButton);
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());

        const std::filesystem::path scriptFolder = toFileSystemPath(script);
        // Version, text and date repeat what the window's release used. A difference in any of
        // them would show in the files compared below, the date included, which the dialog filled
        // in by itself.
        const test::CliRun run = test::runCli(scriptFolder, {"release", (scriptFolder / "tool.pdl").string(), "1.10",
                                                             "--no-profile", "速くしました", "--date", "2024/05/06"});
        QVERIFY2(run.exitCode == 0, run.err.c_str());
        for (const char* name : {"tool.pdl", "ReadMe.txt", "README.md"}) {
            const std::string written = AppFixture::readBytes(window + '/' + QString::fromLatin1(name));
            // Checked first because two files that are both missing could compare equal.
            QVERIFY2(!written.empty(), name);
            QVERIFY2(written == AppFixture::readBytes(script + '/' + QString::fromLatin1(name)), name);
        }
        // The two releases could agree and both be wrong, so the project's own address is looked
        // for as well.
        QVERIFY(AppFixture::readBytes(window + QStringLiteral("/README.md")).find("https://example.org/tool/") !=
                std::string::npos);
    }

    // An output that cannot be written: the project file and every other
    // output stay as they were, the project is not released, and the error
    // names the file.
    void aReleaseThatCannotWriteAnOutputChangesNothing()
    {
        AppFixture fixture;
        Project original = projectToRelease();
        original.outputs = {{"ReadMe.txt", {}}, {"README.md", {.format = ReadMeFormat::Markdown}}};
        const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), original);
        // Read before the window starts, so that a rewrite of the project file at any point of the
        // test would show.
        const std::string fileBytes = AppFixture::readBytes(file);
        // ReadMe.txt comes before README.md in the outputs and can itself be written. Its old text
        // must survive, which a release that wrote one output after the other until the first
        // failure would not manage.
        AppFixture::writeBytes(fixture.path(QStringLiteral("ReadMe.txt")), "old");
        // A folder now has the name of the output, and as it is not empty, it can neither be
        // opened for writing nor simply be replaced by a file.
        QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("README.md/in-the-way"))));
        fixture.start({file});
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("2.0"));
            QTest::mouseClick(publishButton(dialog), Qt::LeftButton);
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());

        QCOMPARE(AppFixture::readBytes(file), fileBytes);
        QCOMPARE(AppFixture::readBytes(fixture.path(QStringLiteral("ReadMe.txt"))), std::string("old"));
        QVERIFY(fixture.doc().project() == original);
        QVERIFY(!fixture.doc().isModified());
        // The failed release must leave no step at all: a release made and then undone would also
        // give the same project back, but could leave something on the stack.
        QVERIFY(!fixture.doc().undoStack().canUndo());
        const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().startsWith(u("版 2.0 を公開できませんでした。")) &&
                     errors.front().contains(QStringLiteral("README.md")),
                 qPrintable(errors.front()));
    }

    // A character Shift-JIS cannot hold is named and becomes '?' only on
    // the user's word; else the box shows again what it held.
    void aCharacterShiftJisCannotHoldIsAskedAbout()
    {
        AppFixture fixture;
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), projectToRelease())});
        // The answers are used in this order: No for the first € and Yes for the second.
        fixture.prompts.queueAnswer(Prompts::Answer::No);
        fixture.prompts.queueAnswer(Prompts::Answer::Yes);
        QString kept, replaced;
        WhenModalRuns<ReleaseDialog> release([&](ReleaseDialog& dialog) {
            auto* text = dialog.findChild<QPlainTextEdit*>("IDC_RELEASE_TEXT");
            QTest::keyClicks(text, QStringLiteral("fast"));
            typeText(text, u("€"));
            // After No the box is back at "fast". The second € then starts from that text, so Yes
            // gives "fast?" with a single question mark. Both texts are kept in outer variables,
            // as the dialog is gone when they are compared.
            kept = text->toPlainText();
            typeText(text, u("€"));
            replaced = text->toPlainText();
            // Only the text box matters here, so the dialog is left without a release.
            dialog.reject();
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());
        QCOMPARE(kept, QStringLiteral("fast"));
        QCOMPARE(replaced, QStringLiteral("fast?"));
        const QStringList questions = fixture.prompts.texts(ScriptedPrompts::Kind::Question);
        QCOMPARE(questions.size(), 2);
        // The question names the character and also the field it was typed in, 更新履歴.
        QVERIFY2(questions.front().contains(u("€")) && questions.front().contains(u("更新履歴")),
                 qPrintable(questions.front()));
    }

    // ReadMe出力 of a project that keeps its outputs writes every one, each
    // in its own format, beside the project file, with no question, and
    // names them all in the status bar.
    void readMeOutputWritesEveryOutputOfTheProject()
    {
        AppFixture fixture;
        Project project = projectToRelease();
        ReadMeOutputOptions markdown;
        markdown.format = ReadMeFormat::Markdown;
        project.outputs = {{"ReadMe.txt", {}}, {"README.md", markdown}};
        project.downloadUrl = "https://example.org/tool/";
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), project)});
        // This command opens no dialog here, so the files can be read as soon as the trigger
        // returns.
        fixture.trigger("ID_README_OUTPUT");
        const std::string text = AppFixture::readBytes(fixture.path(QStringLiteral("ReadMe.txt")));
        const std::string md = AppFixture::readBytes(fixture.path(QStringLiteral("README.md")));
        // The line ends differ by format: the plain text has CR LF, while the Markdown heading
        // must be followed directly by LF, which a CR before it would break.
        QVERIFY(text.find("\r\n") != std::string::npos);
        QVERIFY(md.starts_with("# Tool ver 1.00\n"));
        QVERIFY(md.find("https://example.org/tool/") != std::string::npos);
        const QString message = fixture.window().statusBar()->currentMessage();
        QVERIFY2(message.contains(QStringLiteral("ReadMe.txt")) && message.contains(QStringLiteral("README.md")),
                 qPrintable(message));
    }

    void cancelChangesNothing()
    {
        AppFixture fixture;
        const Project original = projectToRelease();
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), original)});
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            // A version is typed first, so this also shows that the replacements worked out while
            // typing stay in the dialog until the publish button is clicked.
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("2.0"));
            dialog.reject();
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());
        QVERIFY(fixture.doc().project() == original);
        QVERIFY(!fixture.doc().isModified());
    }
};

PANDOLIN_TEST_MAIN(ReleaseDialogTest);
#include "ReleaseDialogTest.moc"

/*
 * Runs the whole application on a project file that another program changes, removes or replaces,
 * and checks the notice bar that offers to reload it. A test starts the app on a freshly written
 * tool.pdl, touches the file from outside and polls with the QTRY_ macros, since the watch reports
 * through the event loop. It then reads the bar's text and buttons, and compares the document, the
 * form and the bytes on disk with what the user chose. The watch's settled signal is counted where
 * no notice may come, so that a hidden bar is looked at only after the watch has looked too.
 */
#include "AppFixture.h"
#include "CliRunner.h"
#include "WhenModalRuns.h"

#include "ui/AboutDialog.h"
#include "app/NoticeBar.h"
#include "app/ProjectReloadOffer.h"
#include "system/FileSystemPath.h"
#include "storage/ProjectFile.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace pandolin;

namespace {

// Borrowed pointers to the bar and three widgets inside it. A Notice owns none of them, so it must
// not be used after the AppFixture it was taken from is gone.
struct Notice {
    pandolin::NoticeBar* bar;
    QLabel* text;
    QPushButton* accept;
    QPushButton* dismiss;
};

// Call it after fixture.start(): the bar is looked up by object name and used at once to find its
// children. The widgets stay the same while their text changes, so tests take one Notice and read
// it again after every step.
Notice noticeOf(const AppFixture& fixture)
{
    auto* bar = fixture.find<NoticeBar>("noticeBar");
    return {bar, bar->findChild<QLabel*>("noticeText"), bar->findChild<QPushButton*>("noticeAccept"),
            bar->findChild<QPushButton*>("noticeDismiss")};
}

// Gives the tests the watch behind the offer, both to spy on its signals and to ask for states
// that the bar does not show.
const ProjectFileWatch& fileWatch(const AppFixture& fixture)
{
    return fixture.app().reloadOffer()->fileWatch();
}

// Another program rewrites the project file: pandolin-cli, as a release script runs it.
void setByCli(const AppFixture& fixture, const QString& project, const std::string& assignment)
{
    const QString outputs = fixture.path(QStringLiteral("cli"));
    // mkpath also succeeds when the folder is already there, so a test may call this helper
    // several times.
    QVERIFY(QDir().mkpath(outputs));
    const test::CliRun run = test::runCli(toFileSystemPath(outputs), {"set", project.toStdString(), assignment});
    // The file has its new content once the exit code is known, but the application has not
    // noticed yet; callers still have to wait for the bar or the watch. A failed check leaves this
    // helper only, and the calling test runs on.
    QCOMPARE(run.exitCode, 0);
}

// The same file, truncated and written again, as a shell's redirection does.
void writeInPlace(const QString& path, const std::string& name)
{
    Project project = sampleProject();
    project.name = name;
    const std::string bytes = writeProjectFile(project);
    QFile file(path);
    // Truncate empties the existing file instead of putting another in its place, so for a moment
    // the path holds no project at all. The watch has to get past that state and offer the
    // finished content. QFile closes the file, and so flushes it, when this function returns.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

void typeInName(AppFixture& fixture, const QString& text)
{
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    name->setFocus();
    // The text goes after what the field already holds: typing "Mine" into the sample's "Tool"
    // gives "ToolMine".
    appendText(name, text);
}

void click(QPushButton* button)
{
    // A hidden button fails here, so a click in these tests stands for something the user could
    // really do.
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class ProjectChangedOnDiskTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the private slots and runs a slot ending in _data before the
    // one with the same name without the suffix, which is then called once per row. Rename both
    // together, or the test loses its rows.
    void changeIsOfferedAndTakenOnlyOnTheUsersWord_data();
    void changeIsOfferedAndTakenOnlyOnTheUsersWord();
    void aLargeChangeIsReadWhileTheWindowGoesOn();
    void unsavedChangesAskWhichToKeep_data();
    void unsavedChangesAskWhichToKeep();
    void questionFollowsTheUnsavedChanges();
    void ownSavesAreNotReported();
    void fileThatIsGoneOrNoLongerLoadsIsToldNotReloaded_data();
    void fileThatIsGoneOrNoLongerLoadsIsToldNotReloaded();
    void noticeWaitsForAnOpenDialog();
    void newProjectWatchesNothing();
};

void ProjectChangedOnDiskTest::changeIsOfferedAndTakenOnlyOnTheUsersWord_data()
{
    // QFETCH looks a column up by this name and type, so the two have to agree with the fetching
    // test.
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("reload");
    QTest::newRow("pandolin-cli set, 再読み込み") << false << true;
    QTest::newRow("pandolin-cli set, 無視") << false << false;
    QTest::newRow("written in place, 再読み込み") << true << true;
}

void ProjectChangedOnDiskTest::changeIsOfferedAndTakenOnlyOnTheUsersWord()
{
    QFETCH(bool, inPlace);
    QFETCH(bool, reload);
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    const Notice notice = noticeOf(fixture);
    QVERIFY(!notice.bar->isVisible());
    // Connected before the file changes, so the count covers all looks from here on; the later
    // step compares against a number taken from it.
    QSignalSpy settled(&fileWatch(fixture), &ProjectFileWatch::settled);

    if (inPlace)
        writeInPlace(file, "Changed");
    else
        setByCli(fixture, file, "name=Changed");

    // The change arrives through the event loop, so this polls while events are processed instead
    // of checking once.
    QTRY_VERIFY(notice.bar->isVisible());
    // The bar lies above the form, as wide as the window.
    QTRY_COMPARE(notice.bar->width(), fixture.find<QScrollArea>("formScroller")->width());
    QCOMPARE(notice.bar->width(), fixture.window().centralWidget()->width());
    QCOMPARE(notice.text->text(), u("ﾌｧｲﾙ tool.pdl が他のﾌﾟﾛｸﾞﾗﾑで書き換えられました。"
                                    "再読み込みすると、元に戻す履歴は新しく始まります。"));
    QCOMPARE(notice.accept->text(), u("再読み込み"));
    QCOMPARE(notice.dismiss->text(), u("無視"));
    // While the offer stands nothing has been loaded: document and form both still show the old
    // name.
    QCOMPARE(fixture.doc().project().name, "Tool");
    QCOMPARE(fixture.view().findChild<QLineEdit*>("IDC_NAME")->text(), u("Tool"));

    click(reload ? notice.accept : notice.dismiss);

    // Plain checks without waiting: the click itself has to hide the bar and, on reload, finish
    // loading before it returns.
    QVERIFY(!notice.bar->isVisible());
    QCOMPARE(fixture.doc().project().name, reload ? "Changed" : "Tool");
    QCOMPARE(fixture.view().findChild<QLineEdit*>("IDC_NAME")->text(), reload ? u("Changed") : u("Tool"));
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(fixture.prompts.statuses().constLast(),
             reload ? u("ﾌｧｲﾙ tool.pdl を読み込み直しました。")
                    : u("ﾌｧｲﾙの変更は読み込んでいません。上書き保存するとﾌｧｲﾙの内容は置き換わります。"));
    // Neither answer may bring up a modal prompt; the bar is the whole question.
    QVERIFY(fixture.prompts.requests().empty());

    // The same content is not asked about again; the next change is.
    const qsizetype looks = settled.size();
    // A new file in the same folder makes the watch look again although the project did not
    // change. Once settled has grown past the number noted before, that look is over, and a bar
    // that is still hidden means the content was recognised, not that the check came too early.
    makeFile(fixture.path(QStringLiteral("beside.txt")));
    QTRY_VERIFY(settled.size() > looks);
    QVERIFY(!notice.bar->isVisible());
    // "Again" differs from both "Tool" and "Changed", so it is new content whichever button was
    // clicked before.
    setByCli(fixture, file, "name=Again");
    QTRY_VERIFY(notice.bar->isVisible());
    click(notice.accept);
    QCOMPARE(fixture.doc().project().name, "Again");
}

// Whether a changed file loads is found off the window's thread: when the
// watch reports the change, the window goes on, and the offer comes once
// the 100 MB file is read; taking it loads the new content.
void ProjectChangedOnDiskTest::aLargeChangeIsReadWhileTheWindowGoesOn()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    const Notice notice = noticeOf(fixture);
    int reports = 0;
    bool offeredAtOnce = false;
    // Samples the bar at the moment of the report. Slots run in the order they were connected, so
    // whatever the app connected during start() has already had its turn; a bar visible here would
    // mean the file was read before the window went on.
    connect(&fileWatch(fixture), &ProjectFileWatch::rewritten, this, [&] {
        ++reports;
        offeredAtOnce = notice.bar->isVisible();
    });
    Project large = sampleProject();
    large.name = "Large";
    // 100 << 20 is 104,857,600 characters, enough for reading to take noticeable time, so that "at
    // once" and "later" can be told apart.
    large.notes.assign(std::size_t{100} << 20, 'n');
    fixture.writeProject(QStringLiteral("large.pdl"), large);
    // The large file is written under another name and renamed over the project, so the watch
    // never meets it half written and exactly one report can be expected below. std::rename
    // replaces an existing target on POSIX systems, which QFile::rename refuses to do.
    QCOMPARE(std::rename(QFile::encodeName(fixture.path(QStringLiteral("large.pdl"))).constData(),
                         QFile::encodeName(file).constData()),
             0);

    // A minute instead of the macro's usual few seconds, since the offer comes only after the
    // whole file has been read.
    QTRY_VERIFY_WITH_TIMEOUT(notice.bar->isVisible(), 60000);
    QCOMPARE(reports, 1);
    QVERIFY(!offeredAtOnce);
    QCOMPARE(notice.accept->text(), u("再読み込み"));
    QCOMPARE(fixture.doc().project().name, "Tool");

    click(notice.accept);

    QCOMPARE(fixture.doc().project().name, "Large");
    QCOMPARE(fixture.doc().project().notes.size(), large.notes.size());
    QVERIFY(!fixture.doc().isModified());
}

void ProjectChangedOnDiskTest::unsavedChangesAskWhichToKeep_data()
{
    QTest::addColumn<bool>("takeTheFile");
    QTest::newRow("ﾌｧｲﾙの内容を読み込む") << true;
    QTest::newRow("自分の変更を残す") << false;
}

void ProjectChangedOnDiskTest::unsavedChangesAskWhichToKeep()
{
    QFETCH(bool, takeTheFile);
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    // Keyboard focus needs an active window; without this the typing that follows might not reach
    // the field.
    QVERIFY(fixture.activate());
    typeInName(fixture, QStringLiteral("Mine"));
    QVERIFY(fixture.doc().isModified());
    const Notice notice = noticeOf(fixture);

    // The script changes the summary while the user changed the name. Taking one side whole gives
    // "Tool" with "From the script", or "ToolMine" with the old summary; a mixture of the two
    // would fail the checks below.
    setByCli(fixture, file, "summary=From the script");
    // Kept to show that neither button writes to the file: the answer decides only what is in
    // memory.
    const std::string scriptBytes = AppFixture::readBytes(file);

    QTRY_VERIFY(notice.bar->isVisible());
    QCOMPARE(notice.text->text(),
             u("ﾌｧｲﾙ tool.pdl が他のﾌﾟﾛｸﾞﾗﾑで書き換えられました。このﾌﾟﾛｼﾞｪｸﾄには保存していない変更があります。"
               "どちらを残しますか? ﾌｧｲﾙの内容を読み込むと、この変更と元に戻す履歴は失われます。"));
    QCOMPARE(notice.accept->text(), u("ﾌｧｲﾙの内容を読み込む"));
    QCOMPARE(notice.dismiss->text(), u("自分の変更を残す"));

    click(takeTheFile ? notice.accept : notice.dismiss);

    QVERIFY(!notice.bar->isVisible());
    const Project& project = fixture.doc().project();
    QCOMPARE(project.name, takeTheFile ? "Tool" : "ToolMine");
    QCOMPARE(project.summary, takeTheFile ? "From the script" : "one\r\ntwo");
    QCOMPARE(fixture.doc().isModified(), !takeTheFile);
    // Loading the file starts a new undo history, while keeping one's own changes keeps the
    // history that led to them.
    QCOMPARE(fixture.doc().undoStack().canUndo(), !takeTheFile);
    QCOMPARE(AppFixture::readBytes(file), scriptBytes);
    QVERIFY(fixture.prompts.requests().empty());

    if (!takeTheFile) {
        // Saving puts the kept project over the script's; that is no change from outside.
        QSignalSpy settled(&fileWatch(fixture), &ProjectFileWatch::settled);
        // The spy was made just before this, so looks that ended earlier do not count, and the
        // first signal it holds lets the hidden bar be judged.
        fixture.trigger("ID_FILE_SAVE");
        QTRY_VERIFY(!settled.isEmpty());
        QVERIFY(!notice.bar->isVisible());
        QVERIFY(AppFixture::readBytes(file) != scriptBytes);
    }
}

// The bar stays up through the whole test while its wording follows the document: the plain offer,
// then the choice between two versions once something is unsaved, then the plain offer again after
// undo.
void ProjectChangedOnDiskTest::questionFollowsTheUnsavedChanges()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    const Notice notice = noticeOf(fixture);
    setByCli(fixture, file, "name=Changed");
    QTRY_VERIFY(notice.bar->isVisible());
    QCOMPARE(notice.accept->text(), u("再読み込み"));

    typeInName(fixture, QStringLiteral("x"));
    // No waiting here: the wording has to change along with the document's modified state, or a
    // click could answer a question that no longer fits.
    QCOMPARE(notice.accept->text(), u("ﾌｧｲﾙの内容を読み込む"));
    QCOMPARE(notice.dismiss->text(), u("自分の変更を残す"));

    // One undo step takes back the single typed character, which returns the document to its saved
    // state.
    QTest::keyClick(fixture.find<QLineEdit>("IDC_NAME"), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(notice.accept->text(), u("再読み込み"));
    QCOMPARE(notice.dismiss->text(), u("無視"));
}

void ProjectChangedOnDiskTest::ownSavesAreNotReported()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    const Notice notice = noticeOf(fixture);
    QSignalSpy settled(&fileWatch(fixture), &ProjectFileWatch::settled);

    typeInName(fixture, QStringLiteral("1"));
    fixture.trigger("ID_FILE_SAVE");
    QTRY_VERIFY(!settled.isEmpty());
    QVERIFY(!notice.bar->isVisible());

    // Save As moves the watch to the new file.
    const QString copy = fixture.path(QStringLiteral("copy.pdl"));
    fixture.prompts.queueFile(copy);
    fixture.trigger("ID_FILE_SAVE_AS");
    // Checked at once, as Save As is finished when trigger() returns.
    QCOMPARE(fixture.doc().filePath(), copy);
    const qsizetype looks = settled.size();
    // Only a look that settles after Save As counts here; signals left from the first save are
    // already in the number compared against.
    QTRY_VERIFY(settled.size() > looks);
    QVERIFY(!notice.bar->isVisible());
    // Both files change, the old one first. If the watch still followed tool.pdl, the bar would
    // name that file and the check of its text would fail.
    setByCli(fixture, file, "name=Old file");
    setByCli(fixture, copy, "name=New file");
    QTRY_VERIFY(notice.bar->isVisible());
    QVERIFY(notice.text->text().startsWith(u("ﾌｧｲﾙ copy.pdl ")));
    // The one request is the file dialog of Save As. The plain save and the notice asked nothing.
    QCOMPARE(fixture.prompts.requests().size(), 1u);
}

void ProjectChangedOnDiskTest::fileThatIsGoneOrNoLongerLoadsIsToldNotReloaded_data()
{
    QTest::addColumn<bool>("removed");
    // For the removed file this is the whole text. For the unreadable one it is only the
    // beginning, up to the line break, because a reason follows that the test leaves open; hence
    // the comparison with startsWith.
    QTest::addColumn<QString>("told");
    QTest::newRow("removed") << true
                             << u("ﾌｧｲﾙ tool.pdl が削除されたか、名前が変わりました。開いているﾌﾟﾛｼﾞｪｸﾄはそのままです。"
                                  "上書き保存すると作り直されます。");
    QTest::newRow("no project") << false << u("ﾌｧｲﾙ tool.pdl が他のﾌﾟﾛｸﾞﾗﾑで書き換えられましたが、読み込めません。\n");
}

void ProjectChangedOnDiskTest::fileThatIsGoneOrNoLongerLoadsIsToldNotReloaded()
{
    QFETCH(bool, removed);
    QFETCH(QString, told);
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    // Read before the app starts, so these are surely the bytes it opens and can later recognise.
    const std::string ownBytes = AppFixture::readBytes(file);
    fixture.start({file});
    const Notice notice = noticeOf(fixture);
    // Put back later, the bytes are known as the project's own.
    QTRY_VERIFY(fileWatch(fixture).hasReadOwnContent());

    if (removed)
        QVERIFY(QFile::remove(file));
    else
        AppFixture::writeBytes(file, "no project");

    QTRY_VERIFY(notice.bar->isVisible());
    QVERIFY(notice.text->text().startsWith(told));
    if (!removed)
        QVERIFY(notice.text->text().endsWith(u("\n開いているﾌﾟﾛｼﾞｪｸﾄはそのままです。")));
    // There is nothing to load, so the accepting button is hidden and the other one only closes
    // the notice.
    QVERIFY(!notice.accept->isVisible());
    QCOMPARE(notice.dismiss->text(), u("閉じる"));
    QCOMPARE(fixture.doc().project().name, "Tool");
    QCOMPARE(fixture.doc().filePath(), file);
    QVERIFY(fixture.prompts.requests().empty());

    // The file put back as it was withdraws the notice.
    AppFixture::writeBytes(file, ownBytes);
    QTRY_VERIFY(!notice.bar->isVisible());

    // Other bytes than the first time, so this is a new change and not one already reported.
    AppFixture::writeBytes(file, "no project either");
    QTRY_VERIFY(notice.bar->isVisible());
    click(notice.dismiss);
    QVERIFY(!notice.bar->isVisible());
    QCOMPARE(fixture.doc().project().name, "Tool");
    // Closing this notice leaves no status message, unlike turning down an offer to reload.
    QVERIFY(fixture.prompts.statuses().isEmpty());
}

void ProjectChangedOnDiskTest::noticeWaitsForAnOpenDialog()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    const Notice notice = noticeOf(fixture);

    bool heldBack = false;
    // The lambda runs inside trigger(), while the dialog is open, so the file changes under a
    // modal window.
    WhenModalRuns<AboutDialog> about([&](AboutDialog&) {
        setByCli(fixture, file, "name=Changed");
        // Tells "noticed but held back" from "not noticed yet", which a hidden bar alone could
        // not. If the wait fails, the lambda ends with heldBack still false, and the check after
        // the dialog fails too.
        QTRY_VERIFY(fileWatch(fixture).waitsForDialog());
        heldBack = !notice.bar->isVisible();
    });
    fixture.trigger("ID_APP_ABOUT");
    QVERIFY(about.ran());
    QVERIFY(heldBack);

    // With the dialog gone the notice comes by itself, without another change to the file.
    QTRY_VERIFY(notice.bar->isVisible());
    QCOMPARE(notice.accept->text(), u("再読み込み"));
}

void ProjectChangedOnDiskTest::newProjectWatchesNothing()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    const Notice notice = noticeOf(fixture);
    setByCli(fixture, file, "name=Changed");
    QTRY_VERIFY(notice.bar->isVisible());

    // The document has no unsaved changes, so no answer to a save question is queued for this
    // command.
    fixture.trigger("ID_FILE_NEW");

    QVERIFY(!notice.bar->isVisible());
    // A new project has no file, so the pending notice goes away and no path is left to watch.
    QVERIFY(fileWatch(fixture).watchedPath().isEmpty());
    QCOMPARE(fixture.doc().project().name, "");
}

// A class with Q_OBJECT in a .cpp file needs its moc file included after the definition, under
// this file's own name.
PANDOLIN_TEST_MAIN(ProjectChangedOnDiskTest);
#include "ProjectChangedOnDiskTest.moc"

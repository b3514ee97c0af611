/*
 * Checks how a folder is read into the project's file tree, through the file composition button
 * and the re-scan command, and how the filter settings steer both. The tests make real folders
 * below a QTemporaryDir and queue the paths and answers in fixture.prompts before the action that
 * asks for them. What came of it is read from the document's project, the status bar and the
 * recorded requests. Where a modal dialog is part of the test, a WhenModalRuns handler is set up
 * before the command, and values seen inside it are carried out in local variables and compared
 * afterwards.
 */
#include "AppFixture.h"
#include "HeldScan.h"
#include "WhenModalRuns.h"

#include "encoding/ShiftJis.h"
#include "ui/ScanFilterDialog.h"
#include "ui/ScanProgressDialog.h"
#include "QtTestRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using namespace pandolin;

// QTest::addColumn and QFETCH keep the answer in a QVariant, which needs the type declared to Qt.
// The macro has to stand outside every namespace, hence the full name.
Q_DECLARE_METATYPE(pandolin::Prompts::Answer)

namespace {

// Gives the item texts as one flat list in tree order, without their depth: /Tool, A, f.txt,
// new.txt. The top item is the one with a leading slash.
std::vector<std::string> namesOf(const FileTree& tree)
{
    std::vector<std::string> names;
    for (const FileTreeItem& item : tree.items())
        names.emplace_back(item.text);
    return names;
}

// The sample project (/Tool "top", A "folder" holding f.txt "file", g.txt
// "readme") scanned from a real Tool folder that has since lost g.txt and
// gained new.txt.
QString startWithChangedToolFolder(AppFixture& fixture, const QTemporaryDir& root)
{
    const QString tool = root.filePath(QStringLiteral("Tool"));
    // g.txt is deliberately not made: its comment in the sample project then has no item to go to,
    // while new.txt has an item and no comment.
    makeFile(tool + QStringLiteral("/A/f.txt"));
    makeFile(tool + QStringLiteral("/new.txt"));
    Project sample = sampleProject();
    // The project keeps its folder path as Shift-JIS bytes, so the path is converted before it is
    // stored and in the comparisons as well.
    sample.folderPath = toShiftJis(tool).bytes;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});
    return tool;
}

} // namespace

class RescanTest : public QObject {
    Q_OBJECT

private slots:
    void scanKeepsCommentsAndAsksBeforeDroppingAny_data();
    void scanKeepsCommentsAndAsksBeforeDroppingAny();
    void scanOfAnotherFolderOfTheSameShapeKeepsEveryCommentUnasked();
    void folderChooserStartsAtTheProjectsFolder_data();
    void folderChooserStartsAtTheProjectsFolder();
    void rescanWithoutAFolderToScanIsToldAndChangesNothing_data();
    void rescanWithoutAFolderToScanIsToldAndChangesNothing();
    void rescanOfAFolderPathHoldingQuestionMarksHasTheUserChooseTheFolder();
    void scanShowsTheFilterItFollows_data();
    void scanShowsTheFilterItFollows();
    void filterDialogStoresTheProfileAndTheNextScanFollowsIt();
    void depthChosenInTheFilterDialogListsDeeperFoldersWithoutTheirContents();
    void cancellingTheFilterDialogChangesNothing();
};

void RescanTest::scanKeepsCommentsAndAsksBeforeDroppingAny_data()
{
    QTest::addColumn<bool>("throughTheButton");
    QTest::addColumn<Prompts::Answer>("answer");
    // Two ways and three answers make six rows, such as "menu, cancel".
    for (const bool button : {true, false}) {
        const char* way = button ? "button" : "menu";
        QTest::addRow("%s, yes", way) << button << Prompts::Answer::Yes;
        QTest::addRow("%s, no", way) << button << Prompts::Answer::No;
        QTest::addRow("%s, cancel", way) << button << Prompts::Answer::Cancel;
    }
}

// The file composition button and the re-scan of the menu follow one rule:
// comments at unchanged paths stay, and g.txt's comment goes only when the
// user says yes to the question that names it.
void RescanTest::scanKeepsCommentsAndAsksBeforeDroppingAny()
{
    QFETCH(bool, throughTheButton);
    QFETCH(Prompts::Answer, answer);
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = startWithChangedToolFolder(fixture, root);
    QVERIFY(fixture.activate());
    const Project before = fixture.doc().project();
    fixture.prompts.queueAnswer(answer);

    if (throughTheButton) {
        // The folder is asked for before the question about the comments, although its path is
        // queued after the answer; paths and answers are not matched by the order of queueing. The
        // menu's re-scan uses the stored folder and needs no path.
        fixture.prompts.queueFile(tool);
        QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    } else {
        fixture.clickMenuCommand("ID_FILE_RESCAN");
    }

    // An unused answer would mean that the question never came.
    QVERIFY(fixture.prompts.allAnswersUsed());
    const QStringList questions = fixture.prompts.texts(ScriptedPrompts::Kind::Question);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.front().contains(u("次の 1 個のｺﾒﾝﾄの項目がありません。\n/Tool/g.txt「readme」\n")),
             qPrintable(questions.front()));
    const Project& project = fixture.doc().project();
    // No and Cancel come to the same: the tree and the folder path stay, the document is
    // unmodified, and the status bar says so.
    if (answer != Prompts::Answer::Yes) {
        QCOMPARE(project.files, before.files);
        QCOMPARE(project.folderPath, before.folderPath);
        QVERIFY(!fixture.doc().isModified());
        QCOMPARE(fixture.window().statusBar()->currentMessage(), u("ﾌｧｲﾙ構成は読み込まず、今のままにしました。"));
        return;
    }
    // A and f.txt keep their comments, g.txt is gone, and new.txt comes in with an empty one.
    QCOMPARE(namesOf(project.files), (std::vector<std::string>{"/Tool", "A", "f.txt", "new.txt"}));
    QCOMPARE(commentsOf(project.files), (std::vector<std::string>{"top", "folder", "file", ""}));
    QCOMPARE(project.folderPath, toShiftJis(tool).bytes);
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("1 個の新しい項目にｺﾒﾝﾄがありません (F8 で次の項目へ)。 ﾌｧｲﾙ構成に 4 個の項目を読み込みました。 "
               "ｺﾒﾝﾄを 3 個残し、1 個削除しました。 削除したｺﾒﾝﾄ: /Tool/g.txt「readme」"));

    // The scan is one undo step. project refers to the document's own project, so it shows the
    // restored tree without being fetched again.
    fixture.trigger("ID_EDIT_UNDO");
    QCOMPARE(project.files, before.files);
}

// Another folder of the same shape keeps every comment without a question:
// the top item stands for whichever folder was scanned.
void RescanTest::scanOfAnotherFolderOfTheSameShapeKeepsEveryCommentUnasked()
{
    AppFixture fixture;
    QTemporaryDir root;
    // Only the name of the top folder differs from the sample's /Tool. Comments are matched by the
    // path below the top item, so A, f.txt and g.txt are found again, and the top item keeps its
    // own comment under the new name.
    const QString copy = root.filePath(QStringLiteral("Tool2"));
    makeFile(copy + QStringLiteral("/A/f.txt"));
    makeFile(copy + QStringLiteral("/g.txt"));
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});
    fixture.prompts.queueFile(copy);

    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);

    QVERIFY(fixture.prompts.texts(ScriptedPrompts::Kind::Question).isEmpty());
    const Project& project = fixture.doc().project();
    QCOMPARE(namesOf(project.files), (std::vector<std::string>{"/Tool2", "A", "f.txt", "g.txt"}));
    QCOMPARE(commentsOf(project.files), (std::vector<std::string>{"top", "folder", "file", "readme"}));
    // With every comment kept, the message has no part about new items without a comment.
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ﾌｧｲﾙ構成に 4 個の項目を読み込みました。 ｺﾒﾝﾄを 4 個残し、0 個削除しました。"));
}

void RescanTest::folderChooserStartsAtTheProjectsFolder_data()
{
    QTest::addColumn<QString>("storedBelowRoot");
    QTest::addColumn<QString>("expectedBelowRoot");
    QTest::newRow("folder there") << "Tool"
                                  << "Tool";
    // Neither Tool/gone/deeper nor Tool/gone exists, so the chooser goes up to the nearest folder
    // that does, which is Tool.
    QTest::newRow("folder gone") << "Tool/gone/deeper"
                                 << "Tool";
    // With no stored path, the chooser is expected at the user's home folder.
    QTest::newRow("never scanned") << QString() << QString();
}

void RescanTest::folderChooserStartsAtTheProjectsFolder()
{
    QFETCH(QString, storedBelowRoot);
    QFETCH(QString, expectedBelowRoot);
    AppFixture fixture;
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("Tool"));
    Project sample = sampleProject();
    // The empty row has to stay an empty path. Joined to the root it would name a folder that
    // exists, and the case of a project never scanned would not be tested.
    sample.folderPath = storedBelowRoot.isEmpty() ? std::string() : toShiftJis(root.filePath(storedBelowRoot)).bytes;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});
    // An empty path stands for a chooser closed without a choice, so nothing is scanned and the
    // chooser stays the only request.
    fixture.prompts.queueFile(QString());

    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);

    QCOMPARE(fixture.prompts.requests().size(), 1u);
    const QString expected = expectedBelowRoot.isEmpty() ? QDir::homePath() : root.filePath(expectedBelowRoot);
    QCOMPARE(fixture.prompts.requests().front().file.proposedPath, expected);
}

void RescanTest::rescanWithoutAFolderToScanIsToldAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("folderPath");
    QTest::addColumn<QString>("told");
    QTest::newRow("never scanned") << QByteArray() << u("ﾌｧｲﾙ構成を読み込んだﾌｫﾙﾀﾞｰが記録されていません。");
    // The path that was not found is told on a line of its own.
    QTest::newRow("folder gone") << QByteArray("/nowhere/Tool")
                                 << u("ﾌｧｲﾙ構成を読み込んだﾌｫﾙﾀﾞｰが見つかりません。\n/nowhere/Tool");
}

void RescanTest::rescanWithoutAFolderToScanIsToldAndChangesNothing()
{
    QFETCH(QByteArray, folderPath);
    QFETCH(QString, told);
    AppFixture fixture;
    Project sample = sampleProject();
    sample.folderPath = folderPath.toStdString();
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});

    fixture.trigger("ID_FILE_RESCAN");

    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    // Only the beginning is compared, so the message may go on after the reason.
    QVERIFY2(errors.front().startsWith(told), qPrintable(errors.front()));
    QCOMPARE(fixture.doc().project().files, sample.files);
    QCOMPARE(fixture.doc().project().folderPath, sample.folderPath);
    QVERIFY(!fixture.doc().isModified());
}

// The folder "T€ol" is stored as "T?ol": scanning "T?ol" again could read
// another folder. The user is told and chooses the folder, starting where the
// stored path still leads.
void RescanTest::rescanOfAFolderPathHoldingQuestionMarksHasTheUserChooseTheFolder()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = root.filePath(u("T€ol"));
    makeFile(tool + QStringLiteral("/A/f.txt"));
    fixture.start();
    fixture.prompts.queueFile(tool);
    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    // Shift-JIS has no €, so the stored path holds a question mark in its place and no longer
    // names the folder that was read.
    QCOMPARE(fixture.doc().project().folderPath, toShiftJis(root.filePath(QStringLiteral("T?ol"))).bytes);
    QVERIFY2(fixture.window().statusBar()->currentMessage().contains(u("再読み込みではﾌｫﾙﾀﾞｰを選び直してください")),
             qPrintable(fixture.window().statusBar()->currentMessage()));
    // Forgets the requests of the first scan, so that the single error and the last request
    // checked below belong to the re-scan.
    fixture.prompts.clear();

    fixture.prompts.queueFile(tool);
    fixture.trigger("ID_FILE_RESCAN");

    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(root.filePath(QStringLiteral("T?ol"))), qPrintable(errors.front()));
    const auto& requests = fixture.prompts.requests();
    // The chooser is the last request, so the error was told before it and not after the new scan.
    QCOMPARE(requests.back().kind, ScriptedPrompts::Kind::Folder);
    // The stored path ends in T?ol, which does not exist; the folder above it does, so the chooser
    // starts there.
    QCOMPARE(requests.back().file.proposedPath, root.path());
    // The folder chosen is T€ol again, yet the top item reads /T?ol, as item texts are held in
    // Shift-JIS as well.
    QCOMPARE(namesOf(fixture.doc().project().files), (std::vector<std::string>{"/T?ol", "A", "f.txt"}));
}

void RescanTest::scanShowsTheFilterItFollows_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("no filter, left to end") << false << false;
    QTest::newRow("filter, left to end") << true << false;
    QTest::newRow("filter, cancelled") << true << true;
}

// A re-scan of a folder big enough for the progress dialog: the scan stops
// at its first progress step until the dialog has been looked at.
void RescanTest::scanShowsTheFilterItFollows()
{
    QFETCH(bool, filtered);
    QFETCH(bool, cancel);
    AppFixture fixture;
    QTemporaryDir root;
    const QString many = root.filePath(QStringLiteral("Many"));
    constexpr int kFiles = 1200;
    for (int i = 0; i < kFiles; ++i)
        makeFile(many + QStringLiteral("/f%1").arg(i));
    makeFile(many + QStringLiteral("/.git/HEAD"));
    makeFile(many + QStringLiteral("/node_modules/x.js"));
    Project sample = sampleProject();
    sample.folderPath = toShiftJis(many).bytes;
    if (filtered) {
        fixture.settings().setScanExcludePatterns({QStringLiteral("node_modules"), QStringLiteral("*.obj")});
        fixture.settings().setScanUsesGitIgnore(true);
    }
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});
    fixture.prompts.queueAnswer(Prompts::Answer::Yes); // to drop the comments of the sample's items
    // Has to be in place before the command is triggered, or the scan could be over before the
    // dialog was looked at.
    HeldScan heldScan(fixture);
    QString statusShown;
    QString filterShown;
    QSize dialogSize;
    WhenModalRuns<ScanProgressDialog> progress([&](ScanProgressDialog& dialog) {
        // Lets the scan go on even if the handler ends early; a scan left held would keep the
        // dialog open. On the normal way the guard is dismissed and the scan released by hand, so
        // that the wait for the dialog to close can succeed.
        auto releaseScan = qScopeGuard([&] { heldScan.release(); });
        statusShown = fixture.window().statusBar()->currentMessage();
        // Without a filter the label may be missing altogether; filterShown then stays empty,
        // which is also the summary expected for that case.
        if (auto* line = dialog.findChild<QLabel*>("IDC_SCAN_FILTER"))
            filterShown = line->text();
        dialogSize = dialog.size();
        // Clicked while the scan is still held, so the cancel always comes before the scan can
        // finish.
        if (cancel)
            QTest::mouseClick(dialog.findChild<QPushButton*>("IDCANCEL"), Qt::LeftButton);
        releaseScan.dismiss();
        heldScan.release();
        QTRY_VERIFY(!dialog.isVisible());
    });

    fixture.trigger("ID_FILE_RESCAN");

    QVERIFY(progress.ran());
    // The summary gives the patterns in their stored order, then .gitignore for the check box.
    const QString summary = filtered ? u("除外: node_modules, *.obj, .gitignore") : QString();
    QCOMPARE(statusShown, summary);
    QCOMPARE(filterShown, summary);
    // Compared with a new dialog made for the same summary, so no pixel size is written down here.
    // The check after it makes sure that the filter line really adds height.
    QCOMPARE(dialogSize, ScanProgressDialog(nullptr, summary).size());
    if (filtered)
        QVERIFY(dialogSize.height() > ScanProgressDialog().height());
    const Project& project = fixture.doc().project();
    if (cancel) {
        QCOMPARE(project.files, sample.files);
        QVERIFY(!fixture.doc().isModified());
        return;
    }
    // Without a filter there are 1200 files, the top item and the four items .git, HEAD,
    // node_modules and x.js, 1205 in all. With the filter those four drop out and 1201 remain;
    // .git goes although no pattern names it.
    QCOMPARE(project.files.size(), std::size_t(kFiles + 1 + (filtered ? 0 : 4)));
    // The top comment stays although the folder is now Many and not Tool.
    QCOMPARE(commentsOf(project.files)[0], "top");
    QVERIFY(fixture.doc().isModified());
}

void RescanTest::filterDialogStoresTheProfileAndTheNextScanFollowsIt()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = root.filePath(QStringLiteral("Tool"));
    // One name for each part of the filter: node_modules and main.obj for the typed patterns, .git
    // for the check box, while .gitignore and main.c are to be listed.
    for (const char* name : {"/.git/HEAD", "/.gitignore", "/main.c", "/main.obj", "/node_modules/x.js"})
        makeFile(tool + QString::fromLatin1(name));
    fixture.start();
    QVERIFY(fixture.activate());
    QStringList shown;
    WhenModalRuns<ScanFilterDialog> dialog([&](ScanFilterDialog& filter) {
        auto* edit = filter.findChild<QPlainTextEdit*>("IDC_EXCLUDE_PATTERNS");
        auto* check = filter.findChild<QCheckBox*>("IDC_USE_GITIGNORE");
        shown << filter.windowTitle() << edit->toPlainText() << (check->isChecked() ? "checked" : "unchecked");
        edit->setFocus();
        // The text typed is node_modules, a line with spaces around *.obj, and an empty last line.
        // What is stored must be just the two patterns, trimmed and without the empty one.
        QTest::keyClicks(edit, QStringLiteral("node_modules"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("  *.obj  "));
        QTest::keyClick(edit, Qt::Key_Return);
        // A check box takes clicks only on its indicator and label. The click goes near the left
        // edge, because the middle of a wide widget can lie beyond the label.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QTest::mouseClick(filter.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });

    fixture.clickMenuCommand("ID_SCAN_FILTER");

    QVERIFY(dialog.ran());
    QCOMPARE(shown, (QStringList{u("ﾌｧｲﾙ構成の除外設定"), QString(), "unchecked"}));
    QCOMPARE(fixture.settings().scanExcludePatterns(), (QStringList{"node_modules", "*.obj"}));
    QVERIFY(fixture.settings().scanUsesGitIgnore());

    fixture.prompts.queueFile(tool);
    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);

    QCOMPARE(namesOf(fixture.doc().project().files), (std::vector<std::string>{"/Tool", ".gitignore", "main.c"}));
    // The filter is told while the scan runs, the count once it has ended.
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("3 個の新しい項目にｺﾒﾝﾄがありません (F8 で次の項目へ)。 ﾌｧｲﾙ構成に 3 個の項目を読み込みました。"));
}

void RescanTest::depthChosenInTheFilterDialogListsDeeperFoldersWithoutTheirContents()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = root.filePath(QStringLiteral("Tool"));
    for (const char* name : {"/main.c", "/src/lib/x.c", "/src/y.c"})
        makeFile(tool + QString::fromLatin1(name));
    fixture.start();
    QVERIFY(fixture.activate());
    // Starts as true, so the later check fails if the handler never ran.
    bool spinEnabledAtFirst = true;
    WhenModalRuns<ScanFilterDialog> dialog([&](ScanFilterDialog& filter) {
        auto* check = filter.findChild<QCheckBox*>("IDC_LIMIT_DEPTH");
        auto* spin = filter.findChild<QSpinBox*>("IDC_MAX_DEPTH");
        spinEnabledAtFirst = spin->isEnabled();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        spin->setFocus();
        // Without the selection the typed 1 would be joined to the number already in the box.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("1"));
        QTest::mouseClick(filter.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });

    fixture.clickMenuCommand("ID_SCAN_FILTER");

    QVERIFY(dialog.ran());
    QVERIFY(!spinEnabledAtFirst);
    // The limit is an optional value, so this shows both that one is set and that it is 1.
    QCOMPARE(fixture.settings().scanMaxDepth(), std::optional<int>(1));
    fixture.prompts.queueFile(tool);
    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    // With a depth of 1 the scan opens src, one level below Tool, and lists lib inside it without
    // opening that. So y.c is there, and x.c in lib is not.
    QCOMPARE(namesOf(fixture.doc().project().files),
             (std::vector<std::string>{"/Tool", "main.c", "src", "lib", "y.c"}));
}

void RescanTest::cancellingTheFilterDialogChangesNothing()
{
    AppFixture fixture;
    // A stored pattern is there from the start, so the test can tell settings left alone from
    // settings emptied.
    fixture.settings().setScanExcludePatterns({QStringLiteral(".git")});
    fixture.start();
    QString shown;
    WhenModalRuns<ScanFilterDialog> dialog([&](ScanFilterDialog& filter) {
        auto* edit = filter.findChild<QPlainTextEdit*>("IDC_EXCLUDE_PATTERNS");
        shown = edit->toPlainText();
        // Text is typed before the cancel, so an edit that went straight to the settings would
        // show in the patterns compared below.
        QTest::keyClicks(edit, QStringLiteral("more"));
        QTest::mouseClick(filter.findChild<QCheckBox*>("IDC_USE_GITIGNORE"), Qt::LeftButton);
        QTest::mouseClick(filter.findChild<QPushButton*>("IDCANCEL"), Qt::LeftButton);
    });

    fixture.trigger("ID_SCAN_FILTER");

    QVERIFY(dialog.ran());
    QCOMPARE(shown, QStringLiteral(".git"));
    QCOMPARE(fixture.settings().scanExcludePatterns(), QStringList{".git"});
    QVERIFY(!fixture.settings().scanUsesGitIgnore());
    QVERIFY(!fixture.doc().isModified());
}

PANDOLIN_TEST_MAIN(RescanTest);
#include "RescanTest.moc"

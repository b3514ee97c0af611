/*
 * Exercises the folder scan, the file tree view and the comment box together through the main
 * window. Folder choices and answers come from scripted prompts, which a test must queue before
 * the click or trigger that asks for them. A scan fills the document's tree, the view shows it
 * through its model, and the item clicked decides which comment the box edits. Comments and names
 * are compared as Shift-JIS bytes in the document and as Unicode in the widgets. Handlers for
 * modal dialogs are likewise set up before the action that opens the dialog.
 */
#include "AppFixture.h"
#include "EnglishLeft.h"
#include "HeldScan.h"
#include "WhenModalRuns.h"

#include "system/FileSystemPath.h"
#include "encoding/ShiftJis.h"
#include "ui/HistoryDialog.h"
#include "ui/ScanProgressDialog.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <filesystem>
#include <utility>
#include <vector>

using namespace pandolin;

namespace {

// Tool/ with a hidden file, nested folders, an empty folder, a link back up
// into Tool, and names in and outside code page 932.
QString makeToolFolder(const QTemporaryDir& root)
{
    const QString tool = root.filePath(QStringLiteral("Tool"));
    // One mkpath call makes Tool, A and Empty together, so the folders exist before files and the
    // link are put into them.
    QDir(root.path()).mkpath(QStringLiteral("Tool/A/Empty"));
    makeFile(tool + QStringLiteral("/b.txt"));
    makeFile(tool + QStringLiteral("/.hidden"));
    makeFile(tool + u("/日本語.txt"));
    makeFile(tool + u("/한.txt"));
    makeFile(tool + QStringLiteral("/A/c.txt"));
    // The target ".." is resolved from the link's own folder, A, and so leads to Tool. A scan that
    // followed it would go round without end.
    std::filesystem::create_directory_symlink("..", toFileSystemPath(tool + QStringLiteral("/A/up")));
    return tool;
}

// Each item's level and text, in pre-order.
using Outline = std::vector<std::pair<int, std::string>>;

// Flattening the tree lets one comparison check nesting and order at once; the top folder has
// level 1.
Outline outlineOf(const FileTree& tree)
{
    Outline outline;
    for (const FileTreeItem& item : tree.items())
        outline.emplace_back(item.level, item.text);
    return outline;
}

QTreeView* fileTree(const AppFixture& fixture)
{
    return fixture.find<QTreeView>("fileTree");
}

QLineEdit* commentBox(const AppFixture& fixture)
{
    return fixture.find<QLineEdit>("IDC_FILE_COMMENT");
}

void clickFileCompositionButton(const AppFixture& fixture)
{
    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
}

// The sample project: /Tool "top", A "folder" holding f.txt "file", g.txt "readme".
QModelIndex sampleItem(const AppFixture& fixture, const char* name)
{
    const QAbstractItemModel* model = fileTree(fixture)->model();
    const QModelIndex top = model->index(0, 0);
    const QModelIndex a = model->index(0, 0, top);
    if (qstrcmp(name, "A") == 0)
        return a;
    if (qstrcmp(name, "f.txt") == 0)
        return model->index(0, 0, a);
    // Names other than "A" and "f.txt" end up here, at the second row below the top folder, which
    // is g.txt in the sample project. The rows are fixed, so this fits no other tree.
    return model->index(1, 0, top);
}

void clickItem(const AppFixture& fixture, const QModelIndex& item, Qt::KeyboardModifiers modifiers = {})
{
    QTreeView* tree = fileTree(fixture);
    // An item inside a closed folder has an empty visual rectangle and the click would miss it, so
    // the tree is opened before the rectangle is asked for. Tests that look at which folders are
    // open must check that before calling this.
    tree->expandAll();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualRect(item).center());
}

} // namespace

class FileCompositionTest : public QObject {
    Q_OBJECT

private slots:
    void scanThroughTheButtonBuildsTheTreeWithEmptyComments();
    void cancellingTheFolderChoiceChangesNothing();
    void folderThatCannotBeScannedIsToldAndChangesNothing_data();
    void folderThatCannotBeScannedIsToldAndChangesNothing();
    void selectingAnItemShowsItsCommentAndTypingChangesOnlyThatComment();
    void typingWhileNoItemIsSelectedStoresNoComment();
    void deselectingKeepsTheCommentBeingEdited();
    void newProjectEmptiesTheBoxAndOpenKeepsIt();
    void scanThatShowsItsProgress_data();
    void scanThatShowsItsProgress();
    void savedAndReopenedProjectKeepsHistoryAndComments();
    void f8StepsThroughTheItemsWithoutAComment();
};

void FileCompositionTest::scanThroughTheButtonBuildsTheTreeWithEmptyComments()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = makeToolFolder(root);
    fixture.start();
    // The spy is attached after start, so a reset made while the window comes up does not count.
    QSignalSpy resets(fileTree(fixture)->model(), &QAbstractItemModel::modelReset);
    fixture.prompts.queueFile(tool);

    clickFileCompositionButton(fixture);

    QCOMPARE(fixture.prompts.requests().size(), 1u);
    QCOMPARE(fixture.prompts.requests().front().kind, ScriptedPrompts::Kind::Folder);
    QCOMPARE(fixture.prompts.requests().front().file.caption, u("フォルダの選択"));
    const Project& project = fixture.doc().project();
    // Files and folders are sorted together, not folders first. The link "up" is listed as an item
    // with nothing below it. The three characters of 日本語 take two bytes each in code page 932,
    // while 한 has no code there and becomes "?".
    const Outline expected = {
        {1, "/Tool"}, {2, ".hidden"}, {2, "A"},     {3, "c.txt"},
        {3, "Empty"}, {3, "up"},      {2, "b.txt"}, {2, "\x93\xfa\x96\x7b\x8c\xea.txt"},
        {2, "?.txt"},
    };
    QCOMPARE(outlineOf(project.files), expected);
    // Value-constructed strings are empty, so this asks for nine empty comments, the top folder's
    // included.
    QCOMPARE(commentsOf(project.files), std::vector<std::string>(expected.size()));
    QCOMPARE(project.folderPath, toShiftJis(tool).bytes);
    QVERIFY(fixture.doc().isModified());
    // The count of 9 includes the top folder. The name reported at the end is the original, 한.txt,
    // since the stored "?.txt" would not tell the user which file is meant.
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("9 個の新しい項目にｺﾒﾝﾄがありません (F8 で次の項目へ)。 ﾌｧｲﾙ構成に 9 個の項目を読み込みました。 "
               "1 個のﾌｧｲﾙ名で、Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字と制御文字を '?' に、改行を \\n "
               "に置き換えました: 한.txt"));

    // One reset for nine items means that the view is refilled in a single go, not once per item.
    QCOMPARE(resets.count(), 1);
    QTreeView* tree = fileTree(fixture);
    const QModelIndex top = tree->model()->index(0, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("/Tool"));
    // Of the nine items one is the top folder and three lie inside A, which leaves five directly
    // below the top.
    QCOMPARE(tree->model()->rowCount(top), 5);
    QVERIFY(!tree->isExpanded(top));
    QVERIFY(!tree->selectionModel()->hasSelection());
}

void FileCompositionTest::cancellingTheFolderChoiceChangesNothing()
{
    AppFixture fixture;
    Project sample = sampleProject();
    // A path the scan has no part in, so that an overwritten folderPath would show up in the
    // comparison below.
    sample.folderPath = "/somewhere/Tool";
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});
    // A null string is what Qt's folder dialog returns when it is cancelled.
    fixture.prompts.queueFile(QString());

    clickFileCompositionButton(fixture);

    QCOMPARE(fixture.prompts.requests().size(), 1u);
    QCOMPARE(fixture.doc().project().files, sample.files);
    QCOMPARE(fixture.doc().project().folderPath, sample.folderPath);
    QVERIFY(!fixture.doc().isModified());
}

void FileCompositionTest::folderThatCannotBeScannedIsToldAndChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Three ways for a path to fail: nothing has that name, the name is a file, or a file stands
    // where a parent folder is needed. The test body creates plain.txt and leaves "gone"
    // uncreated.
    QTest::newRow("missing") << QStringLiteral("gone") << u("ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰがありません。");
    QTest::newRow("a file") << QStringLiteral("plain.txt") << u("ﾌｫﾙﾀﾞｰではありません。");
    QTest::newRow("below a file") << QStringLiteral("plain.txt/below") << u("途中の名前がﾌｫﾙﾀﾞｰではありません。");
}

// The message names the folder and says why in Japanese, without a word of
// the system's English.
void FileCompositionTest::folderThatCannotBeScannedIsToldAndChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    AppFixture fixture;
    const Project sample = sampleProject();
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});
    makeFile(fixture.path(QStringLiteral("plain.txt")));
    const QString folder = fixture.path(name);
    fixture.prompts.queueFile(folder);

    clickFileCompositionButton(fixture);

    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    // Passing both values in one arg call fills the two places in a single pass, so a "%2" inside
    // the folder's path would not be mistaken for a placeholder.
    QCOMPARE(errors.front(), u("ﾌｫﾙﾀﾞｰ %1 を読めませんでした。\n%2").arg(folder, reason));
    // The folder's path holds Latin letters of its own, so it is named as an exception to the
    // search for English.
    QVERIFY2(!holdsEnglishBeside(errors.front(), {folder}), qPrintable(errors.front()));
    QCOMPARE(fixture.doc().project().files, sample.files);
    QVERIFY(!fixture.doc().isModified());
}

void FileCompositionTest::selectingAnItemShowsItsCommentAndTypingChangesOnlyThatComment()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});

    clickItem(fixture, sampleItem(fixture, "A"));
    QCOMPARE(commentBox(fixture)->text(), QStringLiteral("folder"));
    // Showing a comment sets the box's text from the program, and that must not count as an edit.
    QVERIFY(!fixture.doc().isModified());

    appendText(commentBox(fixture), u("ｘ"));
    // Comments come in pre-order, so A is the second entry. The full-width ｘ is held as the two
    // bytes 82 98, while the box shows one character.
    QCOMPARE(commentsOf(fixture.doc().project().files),
             (std::vector<std::string>{"top", "folder\x82\x98", "file", "readme"}));
    QVERIFY(fixture.doc().isModified());

    // Going to another item and back makes the box load A's comment from the document again;
    // otherwise the text checked could simply be what was typed.
    clickItem(fixture, sampleItem(fixture, "g.txt"));
    QCOMPARE(commentBox(fixture)->text(), QStringLiteral("readme"));
    clickItem(fixture, sampleItem(fixture, "A"));
    QCOMPARE(commentBox(fixture)->text(), u("folderｘ"));

    // The question comes up while appendText is still running, so its answer has to be waiting
    // already.
    fixture.prompts.queueAnswer(ScriptedPrompts::Answer::Yes);
    appendText(commentBox(fixture), u("한"));
    // value(0) gives an empty string if no question was asked, so the comparison fails with a
    // message where front() would break.
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Question).value(0),
             u("「ファイルのコメント」に Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字があります。\n"
               "한 (U+D55C) → ?\n"
               "このように置き換えますか? (いいえ: 入力を取り消します)"));
    // The replacement reaches the box as well as the document, so what the user sees matches what
    // would be saved.
    QCOMPARE(commentBox(fixture)->text(), u("folderｘ?"));
    QCOMPARE(fixture.doc().project().files[1].comment, "folder\x82\x98?");
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字を置き換えました。"));
}

// After a load and after a scan no item's comment is edited; the box keeps
// what it showed before a scan.
void FileCompositionTest::typingWhileNoItemIsSelectedStoresNoComment()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = makeToolFolder(root);
    const Project sample = sampleProject();
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});

    typeText(commentBox(fixture), QStringLiteral("lost"));
    QCOMPARE(fixture.doc().project().files, sample.files);
    // The text is stored with no item, yet typing still marks the document as modified.
    QVERIFY(fixture.doc().isModified());

    clickItem(fixture, sampleItem(fixture, "A"));
    // Selecting A replaces the stray "lost" in the box, and gives the box a known text before the
    // scan.
    QCOMPARE(commentBox(fixture)->text(), QStringLiteral("folder"));
    fixture.prompts.queueFile(tool);
    fixture.prompts.queueAnswer(Prompts::Answer::Yes); // f.txt and g.txt are gone
    clickFileCompositionButton(fixture);
    QCOMPARE(commentBox(fixture)->text(), QStringLiteral("folder"));

    appendText(commentBox(fixture), QStringLiteral("!"));
    // Comments follow their items into the scanned tree: "top" stays with /Tool, and "folder"
    // moves to index 2 because .hidden now comes before A. Had the typed "!" still been tied to A,
    // that entry would read "folder!".
    QCOMPARE(commentsOf(fixture.doc().project().files),
             (std::vector<std::string>{"top", "", "folder", "", "", "", "", "", ""}));
}

// Ctrl+click on the selected item leaves nothing selected: the notification
// neither reads a comment nor moves the comment index.
void FileCompositionTest::deselectingKeepsTheCommentBeingEdited()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});
    clickItem(fixture, sampleItem(fixture, "f.txt"));
    QSignalSpy selectionChanges(fileTree(fixture)->selectionModel(), &QItemSelectionModel::selectionChanged);

    clickItem(fixture, sampleItem(fixture, "f.txt"), Qt::ControlModifier);

    // The signal must have come once, or the checks after it would prove nothing about how a
    // deselection is handled.
    QCOMPARE(selectionChanges.count(), 1);
    QVERIFY(!fileTree(fixture)->selectionModel()->hasSelection());
    QCOMPARE(commentBox(fixture)->text(), QStringLiteral("file"));
    // With nothing selected the typing still goes to f.txt, whose comment turns from "file" into
    // "files". That differs from the state after a load or scan, where no item is being edited.
    appendText(commentBox(fixture), QStringLiteral("s"));
    QCOMPARE(commentsOf(fixture.doc().project().files), (std::vector<std::string>{"top", "folder", "files", "readme"}));
}

void FileCompositionTest::newProjectEmptiesTheBoxAndOpenKeepsIt()
{
    AppFixture fixture;
    const Project sample = sampleProject();
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sample);
    fixture.start({file});

    clickItem(fixture, sampleItem(fixture, "A"));
    fixture.prompts.queueFile(file);
    // The same file is opened again, so an equal tree is expected. The box keeps "folder" although
    // no item is selected any more, and the "!" typed next must not reach A.
    fixture.trigger("ID_FILE_OPEN");
    QCOMPARE(commentBox(fixture)->text(), QStringLiteral("folder"));
    appendText(commentBox(fixture), QStringLiteral("!"));
    QCOMPARE(fixture.doc().project().files, sample.files);

    // The typing above marked the document as modified. Clearing the mark leaves New with no
    // unsaved changes to ask about, and no answer is queued for such a question.
    fixture.doc().setModified(false);
    // Selecting g.txt puts "readme" into the box, so the empty box after New is a real change.
    clickItem(fixture, sampleItem(fixture, "g.txt"));
    fixture.trigger("ID_FILE_NEW");
    QVERIFY(commentBox(fixture)->text().isEmpty());
    QVERIFY(fixture.doc().project().files.empty());
    // Typing with an empty tree must neither add an item nor index into one; it still marks the
    // document as modified.
    typeText(commentBox(fixture), QStringLiteral("nowhere"));
    QVERIFY(fixture.doc().project().files.empty());
    QVERIFY(fixture.doc().isModified());
}

void FileCompositionTest::scanThatShowsItsProgress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("left to end") << false;
}

// The scan stops at its first progress step until the dialog has been dealt
// with, so the dialog is sure to come up and the outcome does not hang on
// timing.
void FileCompositionTest::scanThatShowsItsProgress()
{
    QFETCH(bool, cancel);
    AppFixture fixture;
    QTemporaryDir root;
    const QString many = root.filePath(QStringLiteral("Many"));
    QDir(root.path()).mkdir(QStringLiteral("Many"));
    // Enough files to pass the 1000 found that the dialog reports first, and too few to reach
    // 2000. With the folder itself a finished scan has 1501 items.
    constexpr int kFiles = 1500;
    for (int i = 0; i < kFiles; ++i)
        makeFile(many + QStringLiteral("/f%1").arg(i));
    const Project sample = sampleProject();
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sample)});
    fixture.prompts.queueAnswer(Prompts::Answer::Yes); // to drop the comments of the sample's items
    // The hold has to be in place before the click starts the scan.
    HeldScan heldScan(fixture);
    // These outlive the callback: the dialog may be gone once the click returns, so what it showed
    // is copied here and checked afterwards.
    QString countShown;
    bool cancelDisabled = false;
    // Registered before the click because the click does not return while the modal dialog runs;
    // the lambda works inside that time.
    WhenModalRuns<ScanProgressDialog> progress([&](ScanProgressDialog& dialog) {
        // A failing QTRY_COMPARE returns from the lambda at once. The guard then lets the scan go
        // on, for a scan still held would keep the dialog, and with it the test, from ending.
        auto releaseScanOnFailure = qScopeGuard([&] { heldScan.release(); });
        auto* count = dialog.findChild<QLabel*>("IDC_SCAN_COUNT");
        QTRY_COMPARE(count->text(), u("1000 個見つかりました"));
        countShown = count->text();
        if (cancel) {
            auto* button = dialog.findChild<QPushButton*>("IDCANCEL");
            QTest::mouseClick(button, Qt::LeftButton);
            // While the scan is held it cannot finish, so after Cancel the dialog has to stay up
            // with its button disabled until the scan has really stopped.
            cancelDisabled = !button->isEnabled() && dialog.isVisible();
        }
        // On the normal path the scan is released here, ahead of the wait for the dialog to close.
        // Left to the guard, the release would come after that wait, which could then not succeed.
        releaseScanOnFailure.dismiss();
        heldScan.release();
        QTRY_VERIFY(!dialog.isVisible());
    });
    fixture.prompts.queueFile(many);

    clickFileCompositionButton(fixture);

    QVERIFY(progress.ran());
    // Repeated outside the callback because a check that fails in there leaves just the lambda;
    // countShown would then still be empty and stop the test here.
    QCOMPARE(countShown, u("1000 個見つかりました"));
    const Project& project = fixture.doc().project();
    if (cancel) {
        QVERIFY(cancelDisabled);
        QCOMPARE(project.files, sample.files);
        QCOMPARE(project.folderPath, sample.folderPath);
        QVERIFY(!fixture.doc().isModified());
    } else {
        QCOMPARE(project.files.size(), std::size_t(kFiles + 1));
        QCOMPARE(project.files[0].text, "/Many");
        QVERIFY(fixture.doc().isModified());
    }
}

void FileCompositionTest::savedAndReopenedProjectKeepsHistoryAndComments()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = makeToolFolder(root);
    fixture.start();
    fixture.prompts.queueFile(tool);
    clickFileCompositionButton(fixture);
    // Row 1 below the top is A, since .hidden sorts before it. In the flat list A has index 2,
    // after /Tool and .hidden.
    const QModelIndex a = fileTree(fixture)->model()->index(1, 0, fileTree(fixture)->model()->index(0, 0));
    clickItem(fixture, a);
    typeText(commentBox(fixture), u("ﾌｫﾙﾀﾞｰ"));
    // Set up before the trigger, which does not return until the dialog has been closed with IDOK.
    WhenModalRuns<HistoryDialog> history([](HistoryDialog& dialog) {
        appendText(dialog.findChild<QLineEdit*>("version"), QStringLiteral("1.00"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    fixture.trigger("ID_HISTORY_ADD");
    QVERIFY(history.ran());
    // Taken as a copy, not a reference: New empties the document's project, and the comparisons
    // after reopening need the old contents.
    const Project saved = fixture.doc().project();
    // Half-width katakana take one byte each in Shift-JIS, and the voiced mark is a character of
    // its own, so the six characters make six bytes.
    QCOMPARE(saved.files[2].comment, "\xcc\xab\xd9\xc0\xde\xb0");
    const QString file = fixture.path(QStringLiteral("saved.pdl"));
    fixture.prompts.queueFile(file);
    fixture.trigger("ID_FILE_SAVE_AS");
    // Emptying the project first proves that what appears after the open comes from the file and
    // not from memory.
    fixture.trigger("ID_FILE_NEW");
    QVERIFY(fixture.doc().project().files.empty());

    fixture.prompts.queueFile(file);
    fixture.trigger("ID_FILE_OPEN");

    const Project& reopened = fixture.doc().project();
    // The test types just the version. The date is the one the dialog brings with it, and the last
    // field stays empty.
    QCOMPARE(reopened.history, (std::vector<HistoryRow>{{"2024/05/06", "1.00", ""}}));
    QCOMPARE(reopened.files, saved.files);
    QCOMPARE(reopened.folderPath, saved.folderPath);
    // New and Open have refilled the model, so the index taken earlier is out of date and is
    // looked up again.
    clickItem(fixture, fileTree(fixture)->model()->index(1, 0, fileTree(fixture)->model()->index(0, 0)));
    QCOMPARE(commentBox(fixture)->text(), u("ﾌｫﾙﾀﾞｰ"));
}

// After a rescan that brought in two files, F8 (from the comment box too)
// selects each item without a comment in turn; once every item has one,
// it says so.
void FileCompositionTest::f8StepsThroughTheItemsWithoutAComment()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = root.filePath(QStringLiteral("Tool"));
    makeFile(tool + QStringLiteral("/a.txt"));
    Project project = sampleProject();
    // The stored tree is made to match the disk as it is now, with comments on both items. The two
    // files added after the start are then the scan's new ones.
    project.files = {};
    // appendChild returns the new item's index, which setComment takes. kNone as the parent makes
    // a top item, and that item has index 0, the parent used for a.txt.
    project.files.setComment(project.files.appendChild(FileTree::kNone, "/Tool"), "top");
    project.files.setComment(project.files.appendChild(0, "a.txt"), "old");
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), project)});
    QVERIFY(fixture.activate());
    makeFile(tool + QStringLiteral("/b.txt"));
    makeFile(tool + QStringLiteral("/c.txt"));
    fixture.prompts.queueFile(tool);
    clickFileCompositionButton(fixture);
    QVERIFY2(fixture.window().statusBar()->currentMessage().contains(u("2 個の新しい項目にｺﾒﾝﾄがありません")),
             qPrintable(fixture.window().statusBar()->currentMessage()));

    QTreeView* tree = fileTree(fixture);
    QWidget* box = commentBox(fixture);
    box->setFocus();
    // /Tool and a.txt have comments already, so the first stop is b.txt.
    QTest::keyClick(box, Qt::Key_F8);
    QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("b.txt"));
    // The text lands in b.txt's comment, which shows that F8 also connects the box to the item.
    // Having a comment now, b.txt is passed over by the next F8.
    typeText(commentBox(fixture), QStringLiteral("new"));
    QTest::keyClick(box, Qt::Key_F8);
    QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("c.txt"));
    typeText(commentBox(fixture), QStringLiteral("newer"));
    QTest::keyClick(box, Qt::Key_F8);
    // With no item left to go to, the selection stays where it was and just the status bar
    // answers.
    QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("c.txt"));
    QCOMPARE(fixture.window().statusBar()->currentMessage(), u("ｺﾒﾝﾄのない項目はありません。"));
    QCOMPARE(commentsOf(fixture.doc().project().files), (std::vector<std::string>{"top", "old", "new", "newer"}));
}

PANDOLIN_TEST_MAIN(FileCompositionTest);
#include "FileCompositionTest.moc"

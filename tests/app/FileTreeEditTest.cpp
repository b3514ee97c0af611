/*
 * Removes items from the project's file tree by the Delete key, the context menu and the exclusion
 * of a name, and follows the effect into the document, the view, undo and later scans. Items are
 * addressed by name, and the name is turned into a model index at the time of use because removals
 * and undo change the rows. Which folders are open is known to the view and not to the tree built
 * in the document, so it is recorded separately and compared before and after each change.
 * itemNamed opens the whole tree as it searches, while shownItem leaves it alone.
 */
#include "AppFixture.h"
#include "ContextMenuClicks.h"
#include "QtTestRegistry.h"
#include "ui/FileTreeModel.h"

#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <map>
#include <string>
#include <vector>

using namespace pandolin;

namespace {

QTreeView* fileTree(const AppFixture& fixture)
{
    return fixture.find<QTreeView>("fileTree");
}

QMenu* fileTreeMenu(const AppFixture& fixture)
{
    return fixture.find<QMenu>("fileTreeMenu");
}

// Each item as "level:text=comment", in pre-order.
std::vector<std::string> linesOf(const FileTree& tree)
{
    std::vector<std::string> lines;
    for (const FileTreeItem& item : tree.items())
        lines.push_back(std::to_string(item.level) + ":" + std::string(item.text) + "=" + std::string(item.comment));
    return lines;
}

// The sample project's tree: /Tool "top", A "folder" holding f.txt "file", g.txt "readme".
QModelIndex itemNamed(const AppFixture& fixture, const char* name)
{
    // The search opens every folder so that the item has a place on screen to click. A test that
    // compares open and closed folders has to use shownItem instead.
    QTreeView* tree = fileTree(fixture);
    tree->expandAll();
    // The match is by prefix and ignores case, starts at the top folder and stops at the first
    // hit. "big" is thus enough for big[1]*.bin, but a name has to begin like no item found before
    // it.
    const QModelIndexList found =
        tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, QString::fromLatin1(name), 1,
                             Qt::MatchStartsWith | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

void clickItem(const AppFixture& fixture, const char* name)
{
    QTreeView* tree = fileTree(fixture);
    const QModelIndex item = itemNamed(fixture, name);
    // A failed QVERIFY marks the test as failed but returns from this helper alone; the caller
    // goes on.
    QVERIFY(item.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(item).center());
}

void openMenuOnItem(const AppFixture& fixture, const char* name)
{
    QTreeView* tree = fileTree(fixture);
    rightClick(tree->viewport(), tree->visualRect(itemNamed(fixture, name)).center());
    // Waits for the menu, so that callers can click its entries straight after this returns.
    QTRY_VERIFY(fileTreeMenu(fixture)->isVisible());
}

// /Tool holding A (A1 with a.txt, A2 with b.txt), B (B1 with c.txt) and
// C (d.txt); A1 and B closed, every other folder open.
Project projectWithFolders()
{
    Project project = sampleProject();
    FileTree& files = project.files;
    // Just the tree is replaced; the other fields keep the sample's values. The result has 11
    // items, a number the deletion test counts down from. Open and closed folders are not set here
    // but by the test, in the view.
    files = FileTree();
    const auto top = files.appendChild(FileTree::kNone, "/Tool");
    const auto a = files.appendChild(top, "A");
    // The inner call adds the folder and returns its index, which the outer call takes as the
    // parent of the file.
    files.appendChild(files.appendChild(a, "A1"), "a.txt");
    files.appendChild(files.appendChild(a, "A2"), "b.txt", "b");
    files.appendChild(files.appendChild(files.appendChild(top, "B"), "B1"), "c.txt");
    files.appendChild(files.appendChild(top, "C"), "d.txt");
    return project;
}

QModelIndex shownItem(const AppFixture& fixture, const std::string& name)
{
    // The cast gives access to indexOfItem and relies on the view being set directly on a
    // FileTreeModel, with no proxy in between.
    const auto& model = *static_cast<const FileTreeModel*>(fileTree(fixture)->model());
    const FileTree& files = fixture.doc().project().files;
    // Compares whole names in the document's order and returns the first hit, or an invalid index
    // if there is none. Names have to be unique in the tree for the result to be the intended
    // item.
    for (FileTree::Index item = 0; item <= files.lastItem(); ++item) {
        if (files.text(item) == name)
            return model.indexOfItem(item);
    }
    return {};
}

// Each item of the project's tree by name, open or closed in the view.
std::map<std::string, bool> openStates(const AppFixture& fixture)
{
    std::map<std::string, bool> states;
    const FileTree& files = fixture.doc().project().files;
    for (FileTree::Index item = 0; item <= files.lastItem(); ++item) {
        const std::string name(files.text(item));
        // The name serves as the key, so two items of the same name would share one entry. Files
        // are recorded too, as closed.
        states[name] = fileTree(fixture)->isExpanded(shownItem(fixture, name));
    }
    return states;
}

// The map is taken by value, so the caller's record stays as it was; names that are not in it are
// ignored.
std::map<std::string, bool> without(std::map<std::string, bool> states, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        states.erase(name);
    return states;
}

} // namespace

class FileTreeEditTest : public QObject {
    Q_OBJECT

private slots:
    void deleteKeyRemovesTheItemWithWhatIsBelowItAsOneUndoStep();
    void deleteAndItsUndoKeepEveryOtherItemOpenOrClosed_data();
    void deleteAndItsUndoKeepEveryOtherItemOpenOrClosed();
    void contextMenuRemovesToo();
    void excludingANameRemovesTheItemAndLeavesItOutOfTheNextScan();
    void theTopFolderIsNotExcluded();
};

void FileTreeEditTest::deleteKeyRemovesTheItemWithWhatIsBelowItAsOneUndoStep()
{
    AppFixture fixture;
    const Project sample = sampleProject();
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), sample)});
    QVERIFY(fixture.activate());
    clickItem(fixture, "A");

    QTest::keyClick(fileTree(fixture), Qt::Key_Delete);

    // Deleting A takes f.txt along, which accounts for the two items named in the status message.
    QCOMPARE(linesOf(fixture.doc().project().files), (std::vector<std::string>{"1:/Tool=top", "2:g.txt=readme"}));
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ﾌｧｲﾙ構成から 2 個の項目を削除しました。次にﾌｫﾙﾀﾞｰを読み込むと戻ります。"
               "残さないときは右ｸﾘｯｸの「この名前を今後のｽｷｬﾝから除外」を使ってください。"));
    QCOMPARE(fixture.action("ID_EDIT_UNDO")->text(), u("元に戻す(&U): ﾌｧｲﾙ構成の項目の削除\tCtrl+Z"));

    fixture.trigger("ID_EDIT_UNDO");

    QCOMPARE(fixture.doc().project().files, sample.files);
    // Undo leads back to the state that was loaded, so the document no longer counts as modified.
    QVERIFY(!fixture.doc().isModified());
    QVERIFY(itemNamed(fixture, "f.txt").isValid());
}

void FileTreeEditTest::deleteAndItsUndoKeepEveryOtherItemOpenOrClosed_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QStringList>("gone");
    // The second column lists the deleted item itself along with whatever lies below it, since its
    // length is taken off the item count and its names off the recorded states.
    QTest::newRow("a closed folder") << "A1" << QStringList{"A1", "a.txt"};
    QTest::newRow("an open folder with open folders after it") << "A" << QStringList{"A", "A1", "a.txt", "A2", "b.txt"};
    QTest::newRow("a file in an open folder") << "b.txt" << QStringList{"b.txt"};
    QTest::newRow("the last folder") << "C" << QStringList{"C", "d.txt"};
    QTest::newRow("a file inside a closed folder") << "c.txt" << QStringList{"c.txt"};
}

void FileTreeEditTest::deleteAndItsUndoKeepEveryOtherItemOpenOrClosed()
{
    QFETCH(QString, deleted);
    QFETCH(QStringList, gone);
    std::vector<std::string> goneNames;
    for (const QString& name : gone)
        goneNames.push_back(name.toStdString());
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), projectWithFolders())});
    QVERIFY(fixture.activate());
    QTreeView* tree = fileTree(fixture);
    // A1 and B are left out and so stay closed. B1 is opened inside the closed B, because the view
    // remembers a folder's state even while it is out of sight.
    for (const char* folder : {"/Tool", "A", "A2", "B1", "C"})
        tree->expand(shownItem(fixture, folder));
    // Set through the selection model, not by a click, because an item in a closed folder has no
    // place on screen to click.
    tree->selectionModel()->setCurrentIndex(shownItem(fixture, deleted.toStdString()),
                                            QItemSelectionModel::ClearAndSelect);
    // Selecting an item opens the folders above it; B is closed after.
    tree->collapse(shownItem(fixture, "B"));
    const std::map<std::string, bool> before = openStates(fixture);
    // Confirms the two cases the comparison depends on: a closed folder within an open one, and an
    // open folder within a closed one.
    QCOMPARE(before.at("A1"), false);
    QCOMPARE(before.at("B1"), true);
    tree->setFocus();
    // The Delete key is meant for the view, so the test waits until the focus has arrived.
    QTRY_VERIFY(tree->hasFocus());

    QTest::keyClick(tree, Qt::Key_Delete);

    // Deleting "A" takes five names away and leaves 6 of the 11 items; deleting "b.txt" leaves 10.
    QCOMPARE(fixture.doc().project().files.size(), 11u - static_cast<unsigned>(gone.size()));
    QCOMPARE(openStates(fixture), without(before, goneNames));
    QCOMPARE(tree->model()->rowCount(), 1);

    fixture.trigger("ID_EDIT_UNDO");

    // The whole project is compared with a newly built one, so b.txt's comment has to come back
    // too.
    QCOMPARE(fixture.doc().project(), projectWithFolders());
    // The restored items are taken out on both sides: whether they come back open or closed is
    // left undecided here, while the others must be as before.
    QCOMPARE(without(openStates(fixture), goneNames), without(before, goneNames));
    QVERIFY(shownItem(fixture, deleted.toStdString()).isValid());

    fixture.trigger("ID_EDIT_REDO");

    // Redo has to give the same picture as the first deletion, although the rows were put back in
    // between.
    QCOMPARE(openStates(fixture), without(before, goneNames));
}

void FileTreeEditTest::contextMenuRemovesToo()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject())});
    QVERIFY(fixture.activate());

    openMenuOnItem(fixture, "f.txt");
    QVERIFY(menuAction(fileTreeMenu(fixture), u("削除"))->isEnabled());
    clickMenuItem(fileTreeMenu(fixture), u("削除"));

    // A stays although its one file is gone: removal works downwards from the chosen item and does
    // not clear away emptied folders.
    QCOMPARE(linesOf(fixture.doc().project().files),
             (std::vector<std::string>{"1:/Tool=top", "2:A=folder", "2:g.txt=readme"}));
}

void FileTreeEditTest::excludingANameRemovesTheItemAndLeavesItOutOfTheNextScan()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString tool = root.filePath(QStringLiteral("Tool"));
    // The brackets and the star are wildcard characters in a pattern but plain characters in this
    // file name, which is what makes the name a useful case.
    for (const char* name : {"/main.c", "/big[1]*.bin", "/src/x.c"})
        makeFile(tool + QString::fromLatin1(name));
    // A pattern that is there beforehand shows that the exclusion is appended and does not replace
    // the list.
    fixture.settings().setScanExcludePatterns({QStringLiteral(".git")});
    fixture.start();
    QVERIFY(fixture.activate());
    fixture.prompts.queueFile(tool);
    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    // The folder itself, main.c, big[1]*.bin, src and x.c make five.
    QCOMPARE(fixture.doc().project().files.size(), 5u);

    openMenuOnItem(fixture, "big");
    clickMenuItem(fileTreeMenu(fixture), u("この名前を今後のｽｷｬﾝから除外"));

    // The name is escaped on its way into the list: big[1]*.bin becomes big\[1]\*.bin. Unescaped,
    // [1] would stand for the single character 1 and the pattern would miss the file it came from.
    // The closing bracket needs no escape once the opening one has it.
    QCOMPARE(fixture.settings().scanExcludePatterns(), (QStringList{".git", "big\\[1]\\*.bin"}));
    // The item leaves the tree at once, without waiting for another scan.
    QCOMPARE(linesOf(fixture.doc().project().files),
             (std::vector<std::string>{"1:/Tool=", "2:main.c=", "2:src=", "3:x.c="}));
    QVERIFY(fixture.window().statusBar()->currentMessage().endsWith(
        u("「big[1]*.bin」を除外設定に加えたので、次に読み込んでも現れません。")));

    // The file is still on disk, so its absence after this second scan is due to the stored
    // pattern alone.
    fixture.prompts.queueFile(tool);
    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    QCOMPARE(linesOf(fixture.doc().project().files),
             (std::vector<std::string>{"1:/Tool=", "2:main.c=", "2:src=", "3:x.c="}));
}

void FileTreeEditTest::theTopFolderIsNotExcluded()
{
    AppFixture fixture;
    const Project sample = sampleProject();
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), sample)});
    QVERIFY(fixture.activate());

    openMenuOnItem(fixture, "/Tool");
    // The entry can be chosen on the top folder too; the refusal comes afterwards, as a status
    // message, with neither the tree nor the patterns changed.
    clickMenuItem(fileTreeMenu(fixture), u("この名前を今後のｽｷｬﾝから除外"));

    QCOMPARE(fixture.doc().project().files, sample.files);
    QVERIFY(fixture.settings().scanExcludePatterns().isEmpty());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("最上位のﾌｫﾙﾀﾞｰは除外できません。削除を使ってください。"));
}

PANDOLIN_TEST_MAIN(FileTreeEditTest);
#include "FileTreeEditTest.moc"

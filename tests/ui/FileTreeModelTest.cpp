#include "ui/FileTreeModel.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QTest>

using namespace pandolin;

namespace {

// /Tool with A (holding B, holding f) and g below it.
FileTree smallTree()
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool");
    const auto a = tree.appendChild(top, "A");
    const auto b = tree.appendChild(a, "B");
    tree.appendChild(b, "f");
    tree.appendChild(top, "g");
    return tree;
}

// Each item's path of rows from the top, read through the model.
QList<int> rowsFromTop(const FileTreeModel& model, FileTree::Index item)
{
    QList<int> rows;
    for (QModelIndex index = model.indexOfItem(item); index.isValid(); index = model.parent(index))
        rows.prepend(index.row());
    return rows;
}

} // namespace

class FileTreeModelTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheTreesShapeAndTexts();
    void anItemWithACommentShowsAMarkAndTheCommentAsItsToolTip();
    void passesTheItemModelChecks();
    void emptyAndChangedTrees();
    void handlesAHundredThousandItemsFlatAndDeep();
};

void FileTreeModelTest::showsTheTreesShapeAndTexts()
{
    const FileTree tree = smallTree();
    FileTreeModel model;
    model.setTree(&tree);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex top = model.index(0, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("/Tool"));
    QCOMPARE(model.rowCount(top), 2);
    const QModelIndex a = model.index(0, 0, top);
    const QModelIndex g = model.index(1, 0, top);
    QCOMPARE(a.data().toString(), QStringLiteral("A"));
    QCOMPARE(g.data().toString(), QStringLiteral("g"));
    QCOMPARE(model.rowCount(g), 0);
    const QModelIndex f = model.index(0, 0, model.index(0, 0, a));
    QCOMPARE(f.data().toString(), QStringLiteral("f"));
    QCOMPARE(model.parent(model.parent(f)), a);
    QCOMPARE(model.itemIndex(g), 4);
    QCOMPARE(rowsFromTop(model, 3), (QList<int>{0, 0, 0, 0}));
}

void FileTreeModelTest::anItemWithACommentShowsAMarkAndTheCommentAsItsToolTip()
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool");
    tree.appendChild(top, "a.txt", "\x90\xE0\x96\xBE"); // 説明
    FileTreeModel model;
    model.setTree(&tree);
    const QModelIndex topIndex = model.index(0, 0);
    const QModelIndex commented = model.index(0, 0, topIndex);
    QCOMPARE(commented.data(Qt::ToolTipRole).toString(), QString::fromUtf8("説明"));
    QVERIFY(!commented.data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!topIndex.data(Qt::ToolTipRole).isValid());
    QVERIFY(!topIndex.data(Qt::DecorationRole).isValid());
}

void FileTreeModelTest::passesTheItemModelChecks()
{
    const FileTree tree = smallTree();
    FileTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTree(&tree);
    model.setTree(nullptr);
}

void FileTreeModelTest::emptyAndChangedTrees()
{
    FileTree tree;
    FileTreeModel model;
    model.setTree(&tree);
    QCOMPARE(model.rowCount(), 0);
    tree = smallTree();
    model.setTree(&tree);
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);
}

void FileTreeModelTest::handlesAHundredThousandItemsFlatAndDeep()
{
    constexpr int count = 100000;
    FileTree flat;
    const auto top = flat.appendChild(FileTree::kNone, "/big");
    for (int i = 1; i < count; ++i)
        flat.appendChild(top, "f" + std::to_string(i));
    FileTreeModel model;
    model.setTree(&flat);
    const QModelIndex root = model.index(0, 0);
    QCOMPARE(model.rowCount(root), count - 1);
    QCOMPARE(model.index(count - 2, 0, root).data().toString(), QStringLiteral("f%1").arg(count - 1));
    QCOMPARE(model.indexOfItem(count - 1).row(), count - 2);

    FileTree deep;
    for (int i = 0; i < count; ++i)
        deep.appendChild(i - 1, "d" + std::to_string(i));
    model.setTree(&deep);
    const QModelIndex deepest = model.indexOfItem(count - 1);
    QCOMPARE(deepest.data().toString(), QStringLiteral("d%1").arg(count - 1));
    QCOMPARE(model.parent(deepest).data().toString(), QStringLiteral("d%1").arg(count - 2));
    QCOMPARE(model.rowCount(model.parent(deepest)), 1);
    QCOMPARE(rowsFromTop(model, count - 1).size(), count);
}

QTEST_MAIN(FileTreeModelTest)
#include "FileTreeModelTest.moc"

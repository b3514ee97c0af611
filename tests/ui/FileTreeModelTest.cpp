/*
 * Checks how FileTreeModel presents a FileTree to Qt's views: shape, texts, comment marks, updates
 * in place and the cut below kShownLevels. A tree numbers its items in the order they are listed
 * from the top, parents before children, and the tests go between those numbers and model indexes
 * with indexOfItem() and itemIndex(). Several tests attach QAbstractItemModelTester, which follows
 * the model's signals and fails the test on a broken rule. The last test lays the model out in a
 * real FileTreeView and measures it. Each test builds its own tree and model, so no state passes
 * between them.
 */
#include "ui/FileTreeModel.h"
#include "ui/FileTreeView.h"
#include "QtTestRegistry.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QTest>

using namespace pandolin;

namespace {

// /Tool with A (holding B, holding f) and g below it.
FileTree smallTree()
{
    // Items are numbered as they are appended: /Tool 0, A 1, B 2, f 3, g 4. The tests below use
    // these numbers directly.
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
    // Walks upwards from the item, so each row is put in front. In smallTree(), f gives 0, 0, 0, 0
    // and g gives 0, 1. An item below the shown levels starts from the "…" index that stands for
    // it.
    for (QModelIndex index = model.indexOfItem(item); index.isValid(); index = model.parent(index))
        rows.prepend(index.row());
    return rows;
}

// d0 holding d1 holding d2 ... one item per level.
FileTree chain(int levels)
{
    FileTree tree;
    for (int i = 0; i < levels; ++i)
        tree.appendChild(i - 1, "d" + std::to_string(i));
    return tree;
}

bool isBlank(const QIcon& icon)
{
    const QImage image = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    // A null image skips the loops and is not blank: the tests want an icon that is transparent
    // but still takes up room, not a missing one.
    return !image.isNull();
}

// Where the view draws the item's text.
int textLeft(const FileTreeView& view, const QModelIndex& index)
{
    // initStyleOption() is protected in QStyledItemDelegate; the using declaration makes it
    // callable from here.
    struct Options : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    } delegate;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(index);
    // Must be set before initStyleOption(), which fits the size to the item's own icon. A view
    // without an icon size of its own falls back to the style's small icon size.
    option.decorationSize = view.iconSize().isValid() ? view.iconSize()
                                                      : QSize(view.style()->pixelMetric(QStyle::PM_SmallIconSize),
                                                              view.style()->pixelMetric(QStyle::PM_SmallIconSize));
    delegate.initStyleOption(&option, index);
    return view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view).left();
}

} // namespace

class FileTreeModelTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheTreesShapeAndTexts();
    void anItemWithACommentShowsAMarkAndTheCommentAsItsToolTip();
    void passesTheItemModelChecks();
    void emptyAndChangedTrees();
    void itemsRemovedAndInsertedLeaveEveryOtherIndexOnItsItem();
    void anItemBelowTheShownLevelsRemovedAndInserted();
    void handlesAHundredThousandItemsFlatAndDeep();
    void levelsBelowTheShownOnesAreOneFlatItem_data();
    void levelsBelowTheShownOnesAreOneFlatItem();
    void namesStandInLineAndShowWhole();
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
    // The inner index is B, the only child of A, and f is the only child of B.
    const QModelIndex f = model.index(0, 0, model.index(0, 0, a));
    QCOMPARE(f.data().toString(), QStringLiteral("f"));
    QCOMPARE(model.parent(model.parent(f)), a);
    QCOMPARE(model.itemIndex(g), 4);
    QCOMPARE(rowsFromTop(model, 3), (QList<int>{0, 0, 0, 0}));
}

// A view keeps what it knows of an item (open, selected) by a persistent
// index, which must go on naming that item while items before it go and
// come back; the model checks hold at every step.
void FileTreeModelTest::itemsRemovedAndInsertedLeaveEveryOtherIndexOnItsItem()
{
    FileTree tree = smallTree(); // /Tool 0, A 1, B 2, f 3, g 4
    // Adds a second top item: other becomes 5 and o, below it, 6. Removing o later leaves other
    // without children.
    tree.appendChild(tree.appendChild(FileTree::kNone, "other"), "o");
    FileTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTree(&tree);
    std::vector<QPersistentModelIndex> shown;
    // The position in this vector stays the item's number in the full tree, whatever number the
    // model gives it later.
    for (FileTree::Index item = 0; item <= tree.lastItem(); ++item)
        shown.emplace_back(model.indexOfItem(item));
    const auto text = [](const QPersistentModelIndex& index) { return index.data().toString(); };

    const FileTree withoutB = tree.withoutSubtrees({2});
    // Each call names the item by its number in the tree before the removal and passes the tree as
    // it is afterwards. B takes f with it, which leaves /Tool 0, A 1, g 2, other 3, o 4.
    model.showRemovedItem(2, withoutB);
    const FileTree withoutAAndO = withoutB.withoutSubtrees({1, 4});
    // Item 4 is now o. It goes before A because removing A first would shift the numbers behind
    // it; this way A is still 1 in the next call.
    model.showRemovedItem(4, withoutB.withoutSubtrees({4}));
    model.showRemovedItem(1, withoutAAndO);

    QVERIFY(!shown[1].isValid());
    QVERIFY(!shown[3].isValid());
    QVERIFY(!shown[6].isValid());
    QCOMPARE(text(shown[4]), QStringLiteral("g"));
    QCOMPARE(shown[4].row(), 0);
    // What is left is /Tool 0, g 1, other 2, so g has moved from number 4 to 1 and from row 1 to
    // 0.
    QCOMPARE(model.itemIndex(shown[4]), 1);
    QCOMPARE(model.itemIndex(shown[5]), 2);
    QCOMPARE(model.rowCount(shown[5]), 0);

    // Insertions go the other way: the number is the item's place in the tree passed along, which
    // already holds it. A comes back as 1, then B as 2 together with f, and o last as 6.
    model.showInsertedItem(1, withoutB.withoutSubtrees({4}));
    model.showInsertedItem(2, tree.withoutSubtrees({6}));
    model.showInsertedItem(6, tree);

    // The indexes of g and other, never removed, are back at their first numbers. The items that
    // were removed are looked up afresh below, as their old persistent indexes became invalid.
    QCOMPARE(model.itemIndex(shown[4]), 4);
    QCOMPARE(shown[4].row(), 1);
    QCOMPARE(model.itemIndex(shown[5]), 5);
    QCOMPARE(rowsFromTop(model, 3), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(model.index(0, 0, model.index(1, 0)).data().toString(), QStringLiteral("o"));
    QCOMPARE(model.itemIndex(model.index(0, 0, model.index(0, 0, model.index(0, 0)))), 2);
}

// Below the shown levels the "…" item stands for what changed.
void FileTreeModelTest::anItemBelowTheShownLevelsRemovedAndInserted()
{
    const FileTree deep = chain(FileTreeModel::kShownLevels + 3);
    FileTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTree(&deep);
    // Items 0 to kShownLevels - 1 are shown and three lie below them. This is the second of the
    // three, so cutting it off also takes the third and leaves item kShownLevels hidden.
    const FileTree::Index hidden = FileTreeModel::kShownLevels + 1;
    const FileTree cut = deep.withoutSubtrees({hidden});

    model.showRemovedItem(hidden, cut);
    // One hidden item remains, so the last shown item must keep its single "…" child.
    QCOMPARE(model.rowCount(model.indexOfItem(FileTreeModel::kShownLevels - 1)), 1);
    QVERIFY(model.isCutOff(model.indexOfItem(FileTreeModel::kShownLevels)));

    model.showInsertedItem(hidden, deep);
    // The item after the inserted one came back with it and is covered by the same "…" index.
    QVERIFY(model.isCutOff(model.indexOfItem(hidden + 1)));
    QCOMPARE(model.itemIndex(model.indexOfItem(5)), 5);
}

void FileTreeModelTest::anItemWithACommentShowsAMarkAndTheCommentAsItsToolTip()
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool");
    // The tree is given the comment as bytes that are not UTF-8; the tool tip has to come out as
    // decoded Unicode text.
    tree.appendChild(top, "a.txt", "\x90\xE0\x96\xBE"); // 説明
    FileTreeModel model;
    model.setTree(&tree);
    const QModelIndex topIndex = model.index(0, 0);
    const QModelIndex commented = model.index(0, 0, topIndex);
    QCOMPARE(commented.data(Qt::ToolTipRole).toString(), QString::fromUtf8("説明"));
    const QIcon mark = commented.data(Qt::DecorationRole).value<QIcon>();
    const QIcon noMark = topIndex.data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!isBlank(mark));
    QVERIFY(isBlank(noMark));
    // The transparent icon has to be as large as the mark, or names with and without a comment
    // would start at different places.
    QCOMPARE(noMark.actualSize(QSize(16, 16)), mark.actualSize(QSize(16, 16)));
    QVERIFY(!topIndex.data(Qt::ToolTipRole).isValid());
}

void FileTreeModelTest::passesTheItemModelChecks()
{
    const FileTree tree = smallTree();
    FileTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTree(&tree);
    // Taking the tree away has to pass the checks too, not only setting one.
    model.setTree(nullptr);
}

void FileTreeModelTest::emptyAndChangedTrees()
{
    FileTree tree;
    FileTreeModel model;
    model.setTree(&tree);
    QCOMPARE(model.rowCount(), 0);
    // The same tree object gets new contents, so the address passed next is the one the model
    // already has. setTree() must read it again all the same.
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
    // Children of the top item start at number 1, so item n stands in row n - 1 and is named "fn":
    // the last one, f99999, is in row 99998.
    QCOMPARE(model.index(count - 2, 0, root).data().toString(), QStringLiteral("f%1").arg(count - 1));
    QCOMPARE(model.indexOfItem(count - 1).row(), count - 2);

    const FileTree deep = chain(count);
    model.setTree(&deep);
    const QModelIndex deepest = model.indexOfItem(count - 1);
    QVERIFY(model.isCutOff(deepest));
    // One row for each shown level and one for the "…" item, however deep the tree goes.
    QCOMPARE(rowsFromTop(model, count - 1).size(), FileTreeModel::kShownLevels + 1);
}

// Below the shown levels the view sees one "…" item without children, which
// stands for every item under it and is no item of the tree.
void FileTreeModelTest::levelsBelowTheShownOnesAreOneFlatItem_data()
{
    QTest::addColumn<int>("levels");
    // The rows stand on both sides of the limit: with exactly kShownLevels levels nothing is
    // hidden, and one more already brings the "…" item.
    QTest::newRow("as many as shown") << FileTreeModel::kShownLevels;
    QTest::newRow("one more") << FileTreeModel::kShownLevels + 1;
    QTest::newRow("many more") << 3 * FileTreeModel::kShownLevels;
}

void FileTreeModelTest::levelsBelowTheShownOnesAreOneFlatItem()
{
    QFETCH(int, levels);
    const FileTree tree = chain(levels);
    FileTreeModel model;
    model.setTree(&tree);
    QModelIndex last = model.index(0, 0);
    // Starts on level 0 and goes down kShownLevels - 1 times, ending on the last item shown under
    // its own name.
    for (int level = 1; level < FileTreeModel::kShownLevels; ++level)
        last = model.index(0, 0, last);
    QCOMPARE(last.data().toString(), QStringLiteral("d%1").arg(FileTreeModel::kShownLevels - 1));
    QCOMPARE(model.itemIndex(last), FileTreeModel::kShownLevels - 1);
    if (levels == FileTreeModel::kShownLevels) {
        QCOMPARE(model.rowCount(last), 0);
        return;
    }
    QCOMPARE(model.rowCount(last), 1);
    const QModelIndex cutOff = model.index(0, 0, last);
    QVERIFY(model.isCutOff(cutOff));
    QVERIFY(!model.isCutOff(last));
    QCOMPARE(cutOff.data().toString(), QString::fromUtf8("…"));
    QCOMPARE(model.itemIndex(cutOff), FileTree::kNone);
    QCOMPARE(model.rowCount(cutOff), 0);
    QVERIFY(!model.index(0, 0, cutOff).isValid());
    QCOMPARE(model.parent(cutOff), last);
    // The deepest item maps to the "…" index whether it lies one level below the shown ones or
    // many.
    QCOMPARE(model.indexOfItem(levels - 1), cutOff);
    // The tester checks the model as soon as it is constructed, so it covers the filled model
    // without a further change.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// A name with a comment mark starts where its siblings' names start, and the
// column is wide enough for the longest name.
void FileTreeModelTest::namesStandInLineAndShowWhole()
{
    FileTree tree;
    const auto top = tree.appendChild(FileTree::kNone, "/Tool");
    tree.appendChild(top, "KantanResize.exe", "\x96\x7b\x91\xcc"); // 本体
    tree.appendChild(top, "KantanResize.txt");
    const auto sub = tree.appendChild(top, "sub");
    tree.appendChild(sub, "a-rather-long-name-deep-in-the-tree.dat");
    FileTreeModel model;
    model.setTree(&tree);
    FileTreeView view;
    view.setHeaderHidden(true);
    // The only column is also the last one, and stretching it to the view would override the
    // sizing to contents that is tested here.
    view.header()->setStretchLastSection(false);
    view.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view.setModel(&model);
    // Narrower than the long name needs, so that the column has to grow beyond the view.
    view.resize(120, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.expandAll();
    // Lets the layout and column sizing put off by expandAll() happen before anything is measured.
    QCoreApplication::processEvents();

    const QModelIndex topIndex = model.index(0, 0);
    // Row 0 has a comment mark, while rows 1 and 2, a file and a folder, have none; their texts
    // must share one left edge.
    QCOMPARE(textLeft(view, model.index(0, 0, topIndex)), textLeft(view, model.index(1, 0, topIndex)));
    QCOMPARE(textLeft(view, model.index(0, 0, topIndex)), textLeft(view, model.index(2, 0, topIndex)));
    for (const QModelIndex& index : {model.index(0, 0, topIndex), model.index(0, 0, model.index(2, 0, topIndex))}) {
        // The left edge already includes the indentation, so a deep item needs more width than its
        // size hint alone. Tested are the item with the mark and the long name two levels below
        // the top.
        const int needed = view.visualRect(index).left() + view.sizeHintForIndex(index).width();
        QVERIFY2(view.header()->sectionSize(0) >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(view.header()->sectionSize(0)).arg(needed)));
    }
    // A column wider than the view must be reachable by scrolling.
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
}

PANDOLIN_TEST_MAIN(FileTreeModelTest);
#include "FileTreeModelTest.moc"

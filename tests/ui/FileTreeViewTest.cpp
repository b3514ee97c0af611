#include "ui/FileTreeModel.h"
#include "ui/FileTreeView.h"
#include "QtTestRegistry.h"

#include <QTest>

#include <string>
#include <vector>

using namespace pandolin;

namespace {

// 20 files and 5 folders of the same below folder, levels down; in
// pre-order, as a scan adds them.
void fillFolder(FileTree& tree, FileTree::Index folder, int levels)
{
    for (int i = 0; i < 20; ++i)
        tree.appendChild(folder, "file" + std::to_string(i));
    for (int i = 0; i < 5 && levels > 0; ++i)
        fillFolder(tree, tree.appendChild(folder, "folder" + std::to_string(i)), levels - 1);
}

// Some 400,000 items under one top folder, too many to lay out in one step.
FileTree wideTree()
{
    FileTree tree;
    fillFolder(tree, tree.appendChild(FileTree::kNone, "/Top"), 6);
    return tree;
}

// Items with children under item, itself included, that the view shows
// closed, and all items with children there.
struct Closed {
    int closed = 0;
    int folders = 0;
};

Closed closedBelow(const QTreeView& view, const QModelIndex& item)
{
    const QAbstractItemModel& model = *view.model();
    Closed count;
    std::vector<QModelIndex> toVisit{item};
    while (!toVisit.empty()) {
        const QModelIndex index = toVisit.back();
        toVisit.pop_back();
        if (!model.hasChildren(index))
            continue;
        ++count.folders;
        count.closed += view.isExpanded(index) ? 0 : 1;
        for (int row = 0; row < model.rowCount(index); ++row)
            toVisit.push_back(model.index(row, 0, index));
    }
    return count;
}

} // namespace

class FileTreeViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void starExpandsEverythingBelowTheItemInSteps();
    void aKeyMeanwhileIsHandledAndStopsTheExpansion();
    void aClickOrAChangeOfTheTreeMeanwhileStopsIt();

private:
    void pressStarOnTheTop();

    FileTree m_tree;
    FileTreeModel m_model;
    std::unique_ptr<FileTreeView> m_view;
};

void FileTreeViewTest::init()
{
    m_tree = wideTree();
    m_model.setTree(&m_tree);
    m_view = std::make_unique<FileTreeView>();
    m_view->setModel(&m_model);
    m_view->resize(300, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->setFocus();
}

// Until the first step has expanded the top item; the key came back before.
void FileTreeViewTest::pressStarOnTheTop()
{
    const QModelIndex top = m_model.index(0, 0);
    m_view->setCurrentIndex(top);
    QTest::keyClick(m_view.get(), Qt::Key_Asterisk);
    QVERIFY(!m_view->isExpanded(top));
    while (!m_view->isExpanded(top))
        QCoreApplication::processEvents();
    QVERIFY(m_view->isExpandingInSteps());
}

void FileTreeViewTest::starExpandsEverythingBelowTheItemInSteps()
{
    // A second top item stays as it was: '*' is for the current item.
    FileTree tree = wideTree();
    const auto other = tree.appendChild(FileTree::kNone, "/Other");
    tree.appendChild(tree.appendChild(other, "sub"), "f");
    m_tree = tree;
    m_model.setTree(&m_tree);
    QVERIFY(closedBelow(*m_view, m_model.index(0, 0)).folders > 1000);

    pressStarOnTheTop();
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isExpandingInSteps(), 60000);

    QCOMPARE(closedBelow(*m_view, m_model.index(0, 0)).closed, 0);
    QCOMPARE(closedBelow(*m_view, m_model.index(1, 0)).closed, 2);
    // The last row is the last file of the deepest last folder, shown.
    QModelIndex last = m_model.index(0, 0);
    while (m_model.rowCount(last) > 0)
        last = m_model.index(m_model.rowCount(last) - 1, 0, last);
    m_view->scrollTo(last);
    QVERIFY(m_view->visualRect(last).isValid());
}

void FileTreeViewTest::aKeyMeanwhileIsHandledAndStopsTheExpansion()
{
    pressStarOnTheTop();
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QVERIFY(!m_view->isExpandingInSteps());
    QCOMPARE(m_view->currentIndex(), m_model.index(0, 0, m_model.index(0, 0)));
    // What was expanded stays so; the rest stays closed.
    QTest::qWait(50);
    const Closed closed = closedBelow(*m_view, m_model.index(0, 0));
    QVERIFY(m_view->isExpanded(m_model.index(0, 0)));
    QVERIFY(closed.closed > 0);
    // '*' again goes on to the end.
    m_view->setCurrentIndex(m_model.index(0, 0));
    QTest::keyClick(m_view.get(), Qt::Key_Asterisk);
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isExpandingInSteps(), 60000);
    QCOMPARE(closedBelow(*m_view, m_model.index(0, 0)).closed, 0);
}

void FileTreeViewTest::aClickOrAChangeOfTheTreeMeanwhileStopsIt()
{
    pressStarOnTheTop();
    const QModelIndex top = m_model.index(0, 0);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, m_view->visualRect(top).center());
    QVERIFY(!m_view->isExpandingInSteps());
    QCOMPARE(m_view->currentIndex(), top);

    // The items still to expand were indexes of the tree shown before.
    m_view->collapseAll();
    pressStarOnTheTop();
    FileTree smaller;
    smaller.appendChild(smaller.appendChild(FileTree::kNone, "/Small"), "f");
    m_tree = smaller;
    m_model.setTree(&m_tree);
    QVERIFY(!m_view->isExpandingInSteps());
    QTest::qWait(50);
    QCOMPARE(closedBelow(*m_view, m_model.index(0, 0)).closed, 1);
}

PANDOLIN_TEST_MAIN(FileTreeViewTest);
#include "FileTreeViewTest.moc"

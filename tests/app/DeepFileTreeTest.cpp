#include "AppFixture.h"

#include "ui/FileTreeModel.h"
#include "ui/FileTreeView.h"
#include "QtTestRegistry.h"

#include <QStatusBar>
#include <QTest>
#include <QTreeView>

#include <string>

using namespace pandolin;

namespace {

// The sample project with a file composition of one folder in the other,
// levels deep, the deepest one named "bottom".
QString writeDeepProject(AppFixture& fixture, int levels)
{
    Project project = sampleProject();
    project.files = {};
    for (int i = 0; i + 1 < levels; ++i)
        project.files.appendChild(i - 1, "d" + std::to_string(i));
    project.files.appendChild(levels - 2, "bottom", "the last one");
    project.sequence.insert(-1, "8", "files");
    return fixture.writeProject(QStringLiteral("deep.pdl"), project);
}

FileTreeView* fileTree(const AppFixture& fixture)
{
    return fixture.find<FileTreeView>("fileTree");
}

// The last item the view shows when every item is expanded, and how deep it is.
std::pair<QModelIndex, int> deepestShown(const QTreeView& tree)
{
    QModelIndex index = tree.model()->index(0, 0);
    int level = 1;
    for (QModelIndex child; (child = tree.model()->index(0, 0, index)).isValid(); ++level) {
        if (!tree.isExpanded(index))
            break;
        index = child;
    }
    return {index, level};
}

const char* const kLevelsNotShown =
    "ﾌｧｲﾙ構成が深いため、1000 階層より下は「…」として表示します。ReadMe にはすべての階層を書きます。";

} // namespace

class DeepFileTreeTest : public QObject {
    Q_OBJECT

private slots:
    void aTreeOfAnyDepthExpandsWholeWithTheWindowUp_data();
    void aTreeOfAnyDepthExpandsWholeWithTheWindowUp();
    void theReadMeKeepsTheLevelsTheViewDoesNotShow();
};

void DeepFileTreeTest::aTreeOfAnyDepthExpandsWholeWithTheWindowUp_data()
{
    QTest::addColumn<int>("levels");
    QTest::newRow("100,000 levels") << 100000;
    QTest::newRow("1,000,000 levels") << 1000000;
}

// '*' on the top item expands every level; a view that followed every level
// would overflow the stack in its layout.
void DeepFileTreeTest::aTreeOfAnyDepthExpandsWholeWithTheWindowUp()
{
    QFETCH(int, levels);
    AppFixture fixture;
    fixture.start({writeDeepProject(fixture, levels)});
    QCOMPARE(fixture.doc().project().files.size(), std::size_t(levels));
    QVERIFY(fixture.activate());
    FileTreeView* tree = fileTree(fixture);
    tree->setFocus();
    tree->setCurrentIndex(tree->model()->index(0, 0));

    QTest::keyClick(tree, Qt::Key_Asterisk);
    QTRY_VERIFY_WITH_TIMEOUT(!tree->isExpandingInSteps(), 60000);
    tree->scrollToBottom();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    tree->viewport()->repaint();

    const auto [deepest, level] = deepestShown(*tree);
    QCOMPARE(level, FileTreeModel::kShownLevels + 1);
    QCOMPARE(deepest.data().toString(), QString::fromUtf8("…"));
    QCOMPARE(deepest.parent().data().toString(), QStringLiteral("d%1").arg(FileTreeModel::kShownLevels - 1));
    QCOMPARE(fixture.window().statusBar()->currentMessage(), u(kLevelsNotShown));

    // The "…" item is no item of the project: selecting it edits no comment.
    tree->setCurrentIndex(deepest);
    appendText(fixture.find<QWidget>("IDC_FILE_COMMENT"), QStringLiteral("x"));
    QCOMPARE(fixture.doc().project().files[levels - 1].comment, "the last one");
    QCOMPARE(fixture.doc().undoStack().count(), 0);
}

void DeepFileTreeTest::theReadMeKeepsTheLevelsTheViewDoesNotShow()
{
    constexpr int kLevels = FileTreeModel::kShownLevels + 200;
    AppFixture fixture;
    fixture.start({writeDeepProject(fixture, kLevels)});
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);

    fixture.trigger("ID_README_OUTPUT");

    // The deepest item, at its full depth: the item's indent and two columns a level.
    const std::string written = AppFixture::readBytes(readMe);
    const std::size_t bottom = written.find("\x84\xA4"
                                            "bottom...the last one\r\n");
    QVERIFY(bottom != std::string::npos);
    const std::size_t lineStart = written.rfind('\n', bottom) + 1;
    const std::size_t indent = fixture.doc().project().layout.itemIndent[8];
    QCOMPARE(written.substr(lineStart, bottom - lineStart), std::string(indent + 2 * (kLevels - 1), ' '));
}

PANDOLIN_TEST_MAIN(DeepFileTreeTest);
#include "DeepFileTreeTest.moc"

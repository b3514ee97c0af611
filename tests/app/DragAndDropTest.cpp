/*
 * Drops files and folders on the window by sending it drag events and checks what the document
 * makes of them. A folder on the file tree is scanned, a project file on the form or the tree is
 * opened after the question about unsaved changes, and other drops are refused. The work may start
 * only after the drop event has returned, so tests that expect a change wait for it with
 * QTRY_COMPARE. The test of refused drops instead runs the queued calls before it checks that
 * nothing changed.
 */
#include "AppFixture.h"

#include "storage/ProjectFile.h"
#include "QtTestRegistry.h"
#include "QueuedCalls.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

using namespace pandolin;

namespace {

struct DropOutcome {
    bool accepted; // both while dragged over the point and when dropped
};

// Drags the path over the widget's point and drops it there, through the
// window as the window system delivers a drag.
DropOutcome dragAndDrop(QWidget* widget, QPoint at, const QString& path)
{
    // Positions are given in the widget's own coordinates and turned into the window's here,
    // because the events go to the top-level window. Its handle exists only once the native window
    // has been created, so the fixture must have been started.
    QWidget* window = widget->window();
    const QPoint position = widget->mapTo(window, at);
    // The events keep just a pointer to this object. It can live on the stack because sendEvent
    // delivers at once and the three events are done before the function returns.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWindow* handle = window->windowHandle();
    QDragEnterEvent enter(position, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(position, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    // The drop is sent even if the enter or the move was refused, so a test can also show that
    // such a drop has no effect.
    QDropEvent drop(position, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    // True takes all three acceptances; false means that at least one of them was refused.
    return {enter.isAccepted() && move.isAccepted() && drop.isAccepted()};
}

QTreeView* fileTree(const AppFixture& fixture)
{
    return fixture.find<QTreeView>("fileTree");
}

// A point of the form with no control under it: the window's own ground.
QPoint bareFormPoint()
{
    return {2, 2};
}

// Makes the folder "Dropped" with an empty file "a.txt" and a subfolder "Sub", which a scan turns
// into three items. The result is empty if the file could not be created. The caller has to keep
// root alive, since its destructor removes the folder.
QString makeFolder(const QTemporaryDir& root)
{
    const QString tool = root.filePath(QStringLiteral("Dropped"));
    QDir(root.path()).mkpath(QStringLiteral("Dropped/Sub"));
    QFile file(tool + QStringLiteral("/a.txt"));
    return file.open(QIODevice::WriteOnly) ? tool : QString();
}

// Differs from the sample only in its name, which is enough to tell which of the two projects is
// open.
Project otherProject()
{
    Project project = sampleProject();
    project.name = "Other";
    return project;
}

} // namespace

class DragAndDropTest : public QObject {
    Q_OBJECT

private slots:
    void folderDroppedOnTheTreeIsScannedAsTheButtonScans();
    void projectFileDroppedOnTheWindowOpensAfterTheSaveQuestion_data();
    void projectFileDroppedOnTheWindowOpensAfterTheSaveQuestion();
    void anythingElseIsRefusedAndChangesNothing_data();
    void anythingElseIsRefusedAndChangesNothing();
};

// As the file composition button's scan: the top item keeps its comment, the
// others are gone once the user agrees.
void DragAndDropTest::folderDroppedOnTheTreeIsScannedAsTheButtonScans()
{
    AppFixture fixture;
    QTemporaryDir root;
    const QString folder = makeFolder(root);
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});
    // The scan would lose comments of the sample's items, so it asks first. Without this answer
    // the prompt would be unscripted.
    fixture.prompts.queueAnswer(Prompts::Answer::Yes);
    QTreeView* tree = fileTree(fixture);

    // The viewport is the target because a scroll area such as the tree view receives its drops
    // there.
    QVERIFY(dragAndDrop(tree->viewport(), tree->viewport()->rect().center(), folder).accepted);

    const Project& project = fixture.doc().project();
    // The wait also covers a scan that ends after the drop has returned; the checks after it rely
    // on the three items being there.
    QTRY_COMPARE(project.files.size(), 3u);
    QCOMPARE(project.files[0].text, "/Dropped");
    QCOMPARE(project.files[1].text, "a.txt");
    QCOMPARE(project.files[2].text, "Sub");
    QCOMPARE(commentsOf(project.files), (std::vector<std::string>{"top", "", ""}));
    QCOMPARE(project.folderPath, folder.toStdString());
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(tree->model()->index(0, 0).data().toString(), QStringLiteral("/Dropped"));
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Question).size(), 1);
    QVERIFY(fixture.prompts.allAnswersUsed());
}

// An answer of -1 means that no question is expected and none is queued. The answers are kept as
// int, which QtTest can store without a declared meta type.
void DragAndDropTest::projectFileDroppedOnTheWindowOpensAfterTheSaveQuestion_data()
{
    QTest::addColumn<bool>("onTree");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("saves");
    QTest::newRow("unmodified: no question") << false << false << -1 << true << false;
    QTest::newRow("over the file tree too") << true << false << -1 << true << false;
    QTest::newRow("yes saves, then opens") << false << true << int(Prompts::Answer::Yes) << true << true;
    QTest::newRow("no opens without saving") << false << true << int(Prompts::Answer::No) << true << false;
    QTest::newRow("cancel leaves everything") << false << true << int(Prompts::Answer::Cancel) << false << false;
}

void DragAndDropTest::projectFileDroppedOnTheWindowOpensAfterTheSaveQuestion()
{
    QFETCH(bool, onTree);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QFETCH(bool, saves);
    AppFixture fixture;
    const QString first = fixture.writeProject(QStringLiteral("first.pdl"), sampleProject());
    // The suffix is in capitals on purpose: a project file must be recognized whatever the case of
    // its suffix.
    const QString dropped = fixture.writeProject(QStringLiteral("Dropped.PDL"), otherProject());
    fixture.start({first});
    if (modified)
        appendText(fixture.find<QLineEdit>("IDC_NAME"), QStringLiteral("Typed"));
    if (answer >= 0)
        fixture.prompts.queueAnswer(Prompts::Answer(answer));

    QWidget* tree = fileTree(fixture)->viewport();
    QVERIFY(onTree ? dragAndDrop(tree, tree->rect().center(), dropped).accepted
                   : dragAndDrop(&fixture.view(), bareFormPoint(), dropped).accepted);

    const int questions = modified ? 1 : 0;
    // Waits for the question first, then for the path. For an unmodified project the count of 0
    // holds at once and the second wait does the work; after Cancel the path never changes, so the
    // first one does.
    QTRY_COMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Question).size(), questions);
    const QString openedPath = QFileInfo(dropped).absoluteFilePath();
    QTRY_COMPARE(fixture.doc().filePath(), opens ? openedPath : QFileInfo(first).absoluteFilePath());
    // The one row that does not open is the cancelled one, and it is modified. So "ToolTyped" and
    // a set flag are right for every row where opens is false.
    QCOMPARE(fixture.doc().project().name, opens ? "Other" : "ToolTyped");
    QCOMPARE(fixture.doc().isModified(), !opens);
    QCOMPARE(fixture.caption(),
             (opens ? QStringLiteral("Dropped.PDL") : QStringLiteral("first.pdl*")) + QStringLiteral(" - Pandolin"));
    // Read from the disk, not from the document: the old file holds the typed text after Yes
    // alone.
    const std::string firstName = readProjectFile(AppFixture::readBytes(first)).name;
    QCOMPARE(firstName, saves ? "ToolTyped" : "Tool");
    QCOMPARE(fixture.settings().recentFiles().value(0), opens ? openedPath : QFileInfo(first).absoluteFilePath());
    QVERIFY(fixture.prompts.unscripted().isEmpty());
}

// The same folder that the tree takes is refused on the form. The missing path on the tree shows
// that a drop there must name a folder that exists.
void DragAndDropTest::anythingElseIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("onto");
    QTest::newRow("text file on the window") << "notes.txt"
                                             << "form";
    QTest::newRow("folder on the window") << "folder"
                                          << "form";
    QTest::newRow("text file on the tree") << "notes.txt"
                                           << "tree";
    QTest::newRow("missing folder on the tree") << "gone"
                                                << "tree";
}

void DragAndDropTest::anythingElseIsRefusedAndChangesNothing()
{
    QFETCH(QString, dragged);
    QFETCH(QString, onto);
    AppFixture fixture;
    QTemporaryDir root;
    const QString folder = makeFolder(root);
    const Project sample = sampleProject();
    const QString first = fixture.writeProject(QStringLiteral("first.pdl"), sample);
    fixture.writeProject(QStringLiteral("other.pdl"), otherProject());
    // Creates an empty file, so the text file rows are refused for what the file is and not
    // because the path names nothing.
    QFile notes(fixture.path(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    fixture.start({first});
    // The folder lies under its own temporary root, the text file in the fixture's folder. "gone"
    // is never created, so its path leads nowhere.
    const QString path = dragged == "folder" ? folder : fixture.path(dragged);
    QTreeView* tree = fileTree(fixture);
    QWidget* target = onto == "tree" ? tree->viewport() : &fixture.view();
    const QPoint at = onto == "tree" ? tree->viewport()->rect().center() : bareFormPoint();

    QVERIFY(!dragAndDrop(target, at, path).accepted);

    // Lets work that the drop may have put off run now; otherwise the checks could pass merely
    // because it had not happened yet.
    runQueuedCalls();
    QCOMPARE(fixture.doc().project(), sample);
    QCOMPARE(fixture.doc().filePath(), QFileInfo(first).absoluteFilePath());
    QVERIFY(!fixture.doc().isModified());
    QVERIFY(fixture.prompts.requests().empty());
}

PANDOLIN_TEST_MAIN(DragAndDropTest);
#include "DragAndDropTest.moc"

/*
 * Drives the application through AppFixture and checks the recent-file list in the file menu:
 * order, length, persistence, and what choosing an entry does. Each test builds its own fixture
 * and queues the paths and answers for the prompts before triggering the action that meets them.
 * The menu is read back with recentItems and compared with strings built by entry; some tests
 * compare the list in the settings too, so that the menu and the stored list must agree.
 */
#include "AppFixture.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

using namespace pandolin;
using Kind = ScriptedPrompts::Kind;

namespace {

// The recent-file items of the file menu, as "OBJECT_NAME=text".
QStringList recentItems(const AppFixture& fixture)
{
    QStringList items;
    for (const QAction* item : fixture.find<QMenu>("menuFile")->actions()) {
        // Hidden items are skipped, so slots without a file do not count and a comparison also
        // proves how many entries the user sees.
        if (item->objectName().startsWith(QStringLiteral("ID_FILE_MRU_FILE")) && item->isVisible())
            items << item->objectName() + '=' + item->text();
    }
    return items;
}

QString entry(int number, const QString& path)
{
    // The number fills both places of %1: entry(2, "/t/b.pdl") gives "ID_FILE_MRU_FILE2=&2
    // /t/b.pdl" where the separator is a slash.
    return QStringLiteral("ID_FILE_MRU_FILE%1=&%1 %2").arg(number).arg(QDir::toNativeSeparators(path));
}

Project named(const char* name)
{
    Project project;
    project.name = name;
    return project;
}

} // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT

private slots:
    void emptyListShowsTheGreyedPlaceholder();
    void openedAndSavedFilesAreListedNewestFirstUpToFour();
    void listIsKeptInTheProfileForTheNextRun();
    void choosingAnEntryOpensItAfterOfferingToSave();
    void missingFileIsReportedAndDropped();
};

void RecentFilesTest::emptyListShowsTheGreyedPlaceholder()
{
    AppFixture fixture;
    fixture.start();
    QCOMPARE(recentItems(fixture), QStringList{QString::fromUtf8("ID_FILE_MRU_FILE1=最新のﾌｧｲﾙ")});
    QVERIFY(!fixture.action("ID_FILE_MRU_FILE1")->isEnabled());
}

void RecentFilesTest::openedAndSavedFilesAreListedNewestFirstUpToFour()
{
    AppFixture fixture;
    fixture.start();
    QStringList files;
    for (const char* name : {"a.pdl", "b.pdl", "c.pdl", "d.pdl"})
        files << fixture.writeProject(QString::fromLatin1(name), named(name));
    for (const QString& file : files) {
        fixture.prompts.queueFile(file);
        fixture.trigger("ID_FILE_OPEN");
    }
    // The four opens leave d, c, b, a. Opening b again moves it instead of listing it twice: b, d,
    // c, a. Saving as e then puts e first and pushes a out.
    fixture.prompts.queueFile(files[1]);
    fixture.trigger("ID_FILE_OPEN");
    const QString saved = fixture.path(QStringLiteral("e.pdl"));
    fixture.prompts.queueFile(saved);
    fixture.trigger("ID_FILE_SAVE_AS");

    const QStringList expected{saved, files[1], files[3], files[2]};
    QCOMPARE(recentItems(fixture),
             (QStringList{entry(1, expected[0]), entry(2, expected[1]), entry(3, expected[2]), entry(4, expected[3])}));
    QCOMPARE(fixture.settings().recentFiles(), expected);
}

void RecentFilesTest::listIsKeptInTheProfileForTheNextRun()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("a.pdl"), named("a"));
    fixture.start({file});
    // This start is given no file, so the entry can only come from what the first one left in the
    // profile.
    fixture.start();
    QCOMPARE(recentItems(fixture), QStringList{entry(1, file)});
}

void RecentFilesTest::choosingAnEntryOpensItAfterOfferingToSave()
{
    AppFixture fixture;
    const QString first = fixture.writeProject(QStringLiteral("first.pdl"), named("first"));
    const QString second = fixture.writeProject(QStringLiteral("second.pdl"), named("second"));
    fixture.start({first});
    fixture.prompts.queueFile(second);
    fixture.trigger("ID_FILE_OPEN");
    // The typed text modifies the document, which is what makes opening another file ask about
    // saving.
    typeText(fixture.find<QWidget>("IDC_NOTES"), QStringLiteral("x"));

    fixture.prompts.queueAnswer(Prompts::Answer::Cancel);
    fixture.trigger("ID_FILE_MRU_FILE2");
    QCOMPARE(fixture.doc().project().name, std::string("second"));

    // The cancelled attempt left the list as it was, so "first" is still entry 2.
    fixture.prompts.queueAnswer(Prompts::Answer::No);
    fixture.trigger("ID_FILE_MRU_FILE2");
    QCOMPARE(fixture.doc().project().name, std::string("first"));
    QCOMPARE(fixture.doc().filePath(), first);
    QCOMPARE(fixture.prompts.texts(Kind::Question).size(), 2);
    QCOMPARE(recentItems(fixture), (QStringList{entry(1, first), entry(2, second)}));
}

void RecentFilesTest::missingFileIsReportedAndDropped()
{
    AppFixture fixture;
    const QString kept = fixture.writeProject(QStringLiteral("kept.pdl"), named("kept"));
    const QString gone = fixture.writeProject(QStringLiteral("gone.pdl"), named("gone"));
    fixture.start({kept});
    fixture.prompts.queueFile(gone);
    fixture.trigger("ID_FILE_OPEN");
    // Leaves the file about to be removed, so that the caption at the end shows the failed open
    // kept the new document.
    fixture.trigger("ID_FILE_NEW");
    QVERIFY(QFile::remove(gone));

    // "gone" was opened last and is entry 1; once it is dropped, "kept" moves up from 2 to 1.
    fixture.trigger("ID_FILE_MRU_FILE1");

    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(gone), qPrintable(errors[0]));
    QCOMPARE(recentItems(fixture), QStringList{entry(1, kept)});
    QCOMPARE(fixture.settings().recentFiles(), QStringList{kept});
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled - Pandolin"));
}

PANDOLIN_TEST_MAIN(RecentFilesTest);
#include "RecentFilesTest.moc"

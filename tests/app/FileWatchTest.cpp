// The window sees every change of its project's file: whatever the file
// becomes, whatever happens to its folder, however busy the folder is.
#include "AppFixture.h"
#include "CliRunner.h"
#include "QtTestRegistry.h"

#include "app/NoticeBar.h"
#include "system/FileSystemPath.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <filesystem>

using namespace pandolin;

namespace {

namespace fs = std::filesystem;

void setByCli(const AppFixture& fixture, const QString& project, const std::string& assignment)
{
    const QString outputs = fixture.path(QStringLiteral("cli"));
    QVERIFY(QDir().mkpath(outputs));
    const test::CliRun run = test::runCli(toFileSystemPath(outputs), {"set", project.toStdString(), assignment});
    QCOMPARE(run.exitCode, 0);
}

QString noticeText(const AppFixture& fixture)
{
    auto* bar = fixture.find<NoticeBar>("noticeBar");
    return bar->isVisible() ? bar->findChild<QLabel*>("noticeText")->text() : QString();
}

// The bytes this process has read so far (rchar of /proc/self/io).
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

QString rewritten(const QString& name)
{
    return QString::fromUtf8("ﾌｧｲﾙ %1 が他のﾌﾟﾛｸﾞﾗﾑで書き換えられました。").arg(name);
}

// Keeps every thread of the pool busy until it is gone, so that work handed
// to the pool waits. Painting uses the pool too: nothing may be painted
// meanwhile.
class BusyPool {
public:
    BusyPool()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        m_threads = pool->maxThreadCount();
        for (int thread = 0; thread < m_threads; ++thread)
            pool->start([this] {
                m_started.release();
                m_done.acquire();
            });
        m_started.acquire(m_threads);
    }
    ~BusyPool() { m_done.release(m_threads); }

private:
    int m_threads = 0;
    QSemaphore m_started;
    QSemaphore m_done;
};

} // namespace

class FileWatchTest : public QObject {
    Q_OBJECT

private slots:
    void aChangeBeforeTheWatchHasReadTheFileIsSeen();
    void aHugeSparseFileInThePlaceOfTheProjectIsNeverRead();
    void aFolderRemovedAndMadeAgainIsWatchedAgain();
    void aLinkedFolderSwitchedIsNoticed();
    void aBusyFolderStillShowsTheChangeWithinASecond();
};

// Another program writes the file just after the window read it, before the
// watch has read the bytes it takes for the project's own.
void FileWatchTest::aChangeBeforeTheWatchHasReadTheFileIsSeen()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    {
        const BusyPool busy;
        fixture.start({file});
        setByCli(fixture, file, "name=Changed");
    }
    QVERIFY(fixture.activate());
    QTRY_VERIFY(noticeText(fixture).startsWith(rewritten(QStringLiteral("tool.pdl"))));
    QCOMPARE(fixture.doc().project().name, "Tool");
}

// A 10 GiB file of holes: the window tells at once that it cannot be loaded
// and reads none of it.
void FileWatchTest::aHugeSparseFileInThePlaceOfTheProjectIsNeverRead()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    const QString huge = fixture.path(QStringLiteral("huge.tmp"));
    {
        QFile sparse(huge);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(qint64(10) << 30));
    }
    const qint64 before = bytesRead();
    QVERIFY(before >= 0);
    fs::rename(toFileSystemPath(huge), toFileSystemPath(file));
    QTRY_VERIFY_WITH_TIMEOUT(noticeText(fixture).contains(QString::fromUtf8("読み込めません")), 3000);
    QVERIFY(noticeText(fixture).contains(QStringLiteral("256")));
    // Each later change in the folder looks at the file's size again, and
    // reads none of it either.
    AppFixture::writeBytes(fixture.path(QStringLiteral("unrelated.txt")), "x");
    QTest::qWait(1200);
    QVERIFY2(bytesRead() - before < (qint64(64) << 20), qPrintable(QString::number(bytesRead() - before)));
    QCOMPARE(fixture.doc().project().name, "Tool");
}

// A branch switch or `rm -rf dist`: the folder goes and comes back with a
// new project file.
void FileWatchTest::aFolderRemovedAndMadeAgainIsWatchedAgain()
{
    AppFixture fixture;
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("dist"))));
    const QString file = fixture.writeProject(QStringLiteral("dist/tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    QVERIFY(QDir(fixture.path(QStringLiteral("dist"))).removeRecursively());
    QTRY_VERIFY(noticeText(fixture).contains(QString::fromUtf8("削除されたか")));
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("dist"))));
    Project again = sampleProject();
    again.name = "Again";
    fixture.writeProject(QStringLiteral("dist/tool.pdl"), again);
    QTRY_VERIFY(noticeText(fixture).startsWith(rewritten(QStringLiteral("tool.pdl"))));
    setByCli(fixture, file, "name=Later");
    QTRY_VERIFY(noticeText(fixture).startsWith(rewritten(QStringLiteral("tool.pdl"))));
}

// current -> releases/v1, then current -> releases/v2: the path now leads to
// another file.
void FileWatchTest::aLinkedFolderSwitchedIsNoticed()
{
    AppFixture fixture;
    for (const char* release : {"releases/v1", "releases/v2"})
        QVERIFY(QDir().mkpath(fixture.path(QString::fromLatin1(release))));
    fixture.writeProject(QStringLiteral("releases/v1/tool.pdl"), sampleProject());
    Project second = sampleProject();
    second.name = "Second";
    fixture.writeProject(QStringLiteral("releases/v2/tool.pdl"), second);
    fs::create_directory_symlink("releases/v1", toFileSystemPath(fixture.path(QStringLiteral("current"))));
    const QString file = fixture.path(QStringLiteral("current/tool.pdl"));
    fixture.start({file});
    QVERIFY(fixture.activate());
    QCOMPARE(fixture.doc().project().name, "Tool");

    const fs::path next = toFileSystemPath(fixture.path(QStringLiteral("current.next")));
    fs::create_directory_symlink("releases/v2", next);
    fs::rename(next, toFileSystemPath(fixture.path(QStringLiteral("current"))));
    QTRY_VERIFY(noticeText(fixture).startsWith(rewritten(QStringLiteral("tool.pdl"))));
}

// A build making and removing files in the folder every 50 ms.
void FileWatchTest::aBusyFolderStillShowsTheChangeWithinASecond()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    QTimer build;
    int step = 0;
    connect(&build, &QTimer::timeout, [&] {
        const QString object = fixture.path(QStringLiteral("build-%1.o").arg(step % 3));
        if (step++ % 2)
            QFile::remove(object);
        else
            AppFixture::writeBytes(object, "object");
    });
    build.start(50);
    QTest::qWait(300);
    setByCli(fixture, file, "name=Built");
    QTRY_VERIFY_WITH_TIMEOUT(noticeText(fixture).startsWith(rewritten(QStringLiteral("tool.pdl"))), 1500);
}

PANDOLIN_TEST_MAIN(FileWatchTest);
#include "FileWatchTest.moc"

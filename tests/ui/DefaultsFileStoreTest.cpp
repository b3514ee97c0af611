/*
 * Exercises DefaultsFileStore against real files: a missing file, a damaged one, one that is
 * read-only and one whose folder does not exist yet. Each test sets up that state, calls load or
 * one of the two part saves, and then compares the exact bytes left on disk and the prompts
 * raised. Expected bytes come from writeDefaultsRecord, so the tests do not spell out the file
 * format themselves.
 */
#include "DialogFixture.h"
#include "system/StarterDefaults.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pandolin;

class DefaultsFileStoreTest : public QObject {
    Q_OBJECT

private slots:
    void withoutFileLoadGivesTheStarterAndSaveCreatesTheFile();
    void damagedFileIsReportedByNameAndLeftAsItWas_data();
    void damagedFileIsReportedByNameAndLeftAsItWas();
    void fileThatCannotBeWrittenIsReportedAndKeepsItsContent();
    void firstSaveMakesTheConfigurationFolder();
};

void DefaultsFileStoreTest::withoutFileLoadGivesTheStarterAndSaveCreatesTheFile()
{
    DialogFixture fixture;
    const std::optional<DefaultsRecord> loaded = fixture.store().load(nullptr);
    QVERIFY(loaded.has_value());
    QVERIFY(*loaded == starterDefaults());

    const DefaultsRecord sample = sampleRecord();
    // Only the layout part is handed over, yet a whole record is written; the author part that no
    // file could supply comes from the starter defaults. A missing file is no error, so no prompt
    // appears in either step.
    QVERIFY(fixture.store().saveLayoutPart(nullptr, sample.layoutPart));
    QCOMPARE(fixture.defaultsBytes(), writeDefaultsRecord({starterDefaults().author, sample.layoutPart}));
    QVERIFY(fixture.prompts.requests().empty());
}

void DefaultsFileStoreTest::damagedFileIsReportedByNameAndLeftAsItWas_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("load") << "load" << u("が壊れているため読めません。");
    QTest::newRow("save author part") << "author" << u("が壊れているため保存しませんでした。ﾌｧｲﾙは元のままです。");
    QTest::newRow("save layout part") << "layout" << u("が壊れているため保存しませんでした。ﾌｧｲﾙは元のままです。");
}

void DefaultsFileStoreTest::damagedFileIsReportedByNameAndLeftAsItWas()
{
    QFETCH(QString, operation);
    QFETCH(QString, complaint);
    DialogFixture fixture;
    const std::string whole = writeDefaultsRecord(sampleRecord());
    // Dropping the last three bytes makes the record end in the middle of a read, which is the
    // reason the error message has to give.
    const std::string cut = whole.substr(0, whole.size() - 3);
    fixture.writeDefaults(cut);

    const DefaultsRecord sample = sampleRecord();
    bool succeeded = true;
    if (operation == "load")
        succeeded = fixture.store().load(nullptr).has_value();
    else if (operation == "author")
        succeeded = fixture.store().saveAuthorPart(nullptr, sample.author);
    else
        succeeded = fixture.store().saveLayoutPart(nullptr, sample.layoutPart);

    QVERIFY(!succeeded);
    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QDir::toNativeSeparators(fixture.defaultsPath()) + u(" ") + complaint),
             qPrintable(errors.front()));
    QVERIFY2(errors.front().contains(u("ﾊﾞｲﾄ位置 ")), qPrintable(errors.front()));
    QVERIFY2(errors.front().contains(u("を読む途中でﾌｧｲﾙが終わっています")), qPrintable(errors.front()));
    // Neither a failed load nor a refused save may touch the damaged file.
    QCOMPARE(fixture.defaultsBytes(), cut);
}

void DefaultsFileStoreTest::fileThatCannotBeWrittenIsReportedAndKeepsItsContent()
{
    DialogFixture fixture;
    const std::string before = writeDefaultsRecord(sampleRecord());
    fixture.writeDefaults(before);
    // Taking away write permission has to come after writeDefaults, which must itself write the
    // file.
    QVERIFY(QFile::setPermissions(fixture.defaultsPath(), QFile::ReadOwner | QFile::ReadUser));

    QVERIFY(!fixture.store().saveLayoutPart(nullptr, DefaultsLayoutPart{}));

    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    // Start and end are checked separately, so the text between them is left open.
    QVERIFY2(errors.front().startsWith(u("既定値ﾌｧｲﾙ %1 に保存できませんでした。ﾌｧｲﾙは元のままです。\n")
                                           .arg(QDir::toNativeSeparators(fixture.defaultsPath()))),
             qPrintable(errors.front()));
    QVERIFY2(errors.front().endsWith(u("\n読み取り専用のﾌｧｲﾙです。")), qPrintable(errors.front()));
    QCOMPARE(fixture.defaultsBytes(), before);
}

void DefaultsFileStoreTest::firstSaveMakesTheConfigurationFolder()
{
    DialogFixture fixture;
    QTemporaryDir home;
    // The new temporary folder holds neither .config nor Pandolin, so the save has to make both
    // levels before it can create the file.
    const QString path = home.filePath(QStringLiteral(".config/Pandolin/pandolin.dat"));
    const DefaultsFileStore store(path, fixture.prompts);
    const DefaultsRecord sample = sampleRecord();

    QVERIFY(store.saveAuthorPart(nullptr, sample.author));
    QVERIFY(fixture.prompts.requests().empty());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The mirror of the first test: here the layout part is the one filled from the starter
    // defaults.
    QCOMPARE(saved.readAll().toStdString(), writeDefaultsRecord({sample.author, starterDefaults().layoutPart}));
}

PANDOLIN_TEST_MAIN(DefaultsFileStoreTest);
#include "DefaultsFileStoreTest.moc"

/*
 * Checks the program's path lookup, the scaling of dialog units and the stored settings with Qt
 * Test. Tests that need files make them in a QTemporaryDir of their own, so the state they share
 * is the environment variable PANDOLIN_DEFAULTS_FILE, which is cleared before each test. The
 * settings tests write through one IniSettings object and then read the same file through a new
 * one or through a plain QSettings, so the result cannot rest on values held in the writer.
 */
#include "ui/DialogUnits.h"
#include "system/IniSettings.h"
#include "system/ProgramPaths.h"
#include "readme/ReadMeGenerator.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace pandolin;

// Qt Test runs the private slots as tests, except init() and cleanup(), which it calls around each
// test, and the slot ending in _data, which supplies rows to the test it is named after.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsFileLivesInTheConfigurationFolder();
    void defaultsFileBesideTheExecutableMakesAPortableInstallation();
    void environmentVariableOverridesTheDefaultsFile();
    void resourcesAreFoundFromTheInstalledExecutable();
    void resourcesOfAProgramRunFromItsBuildFolderAreTheSourceTrees();
    void dialogUnitsScaleByTheFontsAverageCharacter_data();
    void dialogUnitsScaleByTheFontsAverageCharacter();
    void settingsKeepFourRecentFilesAndTheDownloadAddress();
    void settingsKeepTheReadMeOutputOptions();
    void anOlderProfileReadsAsTheCleanText();
    void unknownReadMeOutputValuesReadAsTheDefaults();
    void settingsKeepTheScanFilters();

private:
    QByteArray m_previousDefaults;
};

void PlatformTest::init()
{
    // The value is saved before it is unset. With a value from the surrounding shell still in
    // place, defaultsFile() would return it in the two tests that expect a path worked out from
    // the folders.
    m_previousDefaults = qgetenv("PANDOLIN_DEFAULTS_FILE");
    qunsetenv("PANDOLIN_DEFAULTS_FILE");
}

void PlatformTest::cleanup()
{
    // A null array means there was no earlier value, and writing it back would define the variable
    // with an empty text.
    if (!m_previousDefaults.isNull())
        qputenv("PANDOLIN_DEFAULTS_FILE", m_previousDefaults);
}

void PlatformTest::defaultsFileLivesInTheConfigurationFolder()
{
    QTemporaryDir folder;
    // The first argument is the path of the executable, the second the configuration folder.
    // Neither exists on disk here, so the three results come from the two paths alone.
    const ProgramPaths paths(folder.filePath(QStringLiteral("bin/pandolin")), folder.filePath(QStringLiteral("cfg")));
    QCOMPARE(paths.programFolder(), folder.filePath(QStringLiteral("bin")));
    QCOMPARE(paths.defaultsFile(), folder.filePath(QStringLiteral("cfg/pandolin.dat")));
    QCOMPARE(paths.settingsFile(), folder.filePath(QStringLiteral("cfg/pandolin.ini")));
}

void PlatformTest::defaultsFileBesideTheExecutableMakesAPortableInstallation()
{
    QTemporaryDir folder;
    const QString beside = folder.filePath(QStringLiteral("Pandolin.dat"));
    QFile existing(beside);
    // Opening for writing creates the file, and it stays empty: its presence beside the executable
    // is enough to win over cfg/pandolin.dat. It has to exist before the paths are asked for.
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const ProgramPaths paths(folder.filePath(QStringLiteral("Pandolin.exe")), folder.filePath(QStringLiteral("cfg")));
    QCOMPARE(paths.defaultsFile(), beside);
}

void PlatformTest::environmentVariableOverridesTheDefaultsFile()
{
    QTemporaryDir folder;
    const QString overridden = folder.filePath(QStringLiteral("elsewhere/my.dat"));
    // The variable is set before ProgramPaths is built, so it counts whether it is read in the
    // constructor or in defaultsFile(). The folder "elsewhere" is not created: the path is taken
    // as given, without a check that it exists.
    qputenv("PANDOLIN_DEFAULTS_FILE", overridden.toLocal8Bit());
    const ProgramPaths paths(folder.filePath(QStringLiteral("pandolin")), folder.filePath(QStringLiteral("cfg")));
    QCOMPARE(paths.defaultsFile(), overridden);
}

void PlatformTest::resourcesAreFoundFromTheInstalledExecutable()
{
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/pandolin"))));
    const ProgramPaths paths(prefix.filePath(QStringLiteral("bin/pandolin")), prefix.filePath(QStringLiteral("cfg")));
    // The strings are compared, so the folder must come back in its plain form:
    // prefix/bin/../share/pandolin names the same place but would fail.
    QCOMPARE(paths.resourceFolder(), prefix.filePath(QStringLiteral("share/pandolin")));
}

void PlatformTest::resourcesOfAProgramRunFromItsBuildFolderAreTheSourceTrees()
{
    QTemporaryDir build;
    const ProgramPaths paths(build.filePath(QStringLiteral("src/app/pandolin")), build.filePath(QStringLiteral("cfg")));
    // No share folder lies near this executable, so the lookup has to fall back to the source
    // tree. Where that tree lies differs between machines, so the test looks for a file known to
    // be in it instead of comparing a path. The source tree must be present when the test runs.
    QVERIFY(QFile::exists(paths.resourceFolder() + QStringLiteral("/help/pandolin.html")));
}

void PlatformTest::dialogUnitsScaleByTheFontsAverageCharacter_data()
{
    // The column names and types must match the QFETCH calls in the test, which runs once for each
    // row.
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("pixels");
    // An average character of 6 x 13 pixels: 4 units across, 8 down.
    QTest::newRow("form edit") << QRect(48, 10, 107, 12) << QRect(72, 16, 161, 20);
    // Across, 377 * 6 / 4 = 565.5 becomes 566; down, 259 * 13 / 8 = 420.875 becomes 421. A half is
    // rounded up, and cutting off the fraction would lose a pixel in both.
    QTest::newRow("whole form") << QRect(0, 0, 377, 259) << QRect(0, 0, 566, 421);
    // 1 unit across is 1.5 pixels and 1 down is 1.625, so both give 2; the height of 3 units is
    // 4.875 and gives 5.
    QTest::newRow("one unit rounds") << QRect(1, 1, 2, 3) << QRect(2, 2, 3, 5);
}

void PlatformTest::dialogUnitsScaleByTheFontsAverageCharacter()
{
    QFETCH(QRect, units);
    QFETCH(QRect, pixels);
    const DialogUnits converter(6, 13);
    QCOMPARE(converter.rect(units.x(), units.y(), units.width(), units.height()), pixels);
}

void PlatformTest::settingsKeepFourRecentFilesAndTheDownloadAddress()
{
    QTemporaryDir folder;
    // The cfg folder does not exist yet, so storing the settings has to create it.
    const QString file = folder.filePath(QStringLiteral("cfg/pandolin.ini"));
    {
        IniSettings settings(file);
        QCOMPARE(settings.downloadUrl(), QString()); // no built-in address
        QVERIFY(settings.recentFiles().isEmpty());
        // Five files go in and four come back: the list is cut at its end, so "/e.pdl" is lost and
        // the order of the others stays.
        settings.setRecentFiles({"/a.pdl", "/b.pdl", "/c.pdl", "/d.pdl", "/e.pdl"});
        settings.setDownloadUrl(QStringLiteral("https://example.org/"));
        settings.setWindowState(QByteArray("state"));
    }
    // The writer has gone out of scope by now, so its changes must have reached the file.
    IniSettings reread(file);
    QCOMPARE(reread.recentFiles(), (QStringList{"/a.pdl", "/b.pdl", "/c.pdl", "/d.pdl"}));
    QCOMPARE(reread.downloadUrl(), QStringLiteral("https://example.org/"));
    QCOMPARE(reread.windowState(), QByteArray("state"));
    reread.setRecentFiles({"/b.pdl"});
    // A second object reads while reread is still alive, so the setter's change must be visible at
    // once and not only after reread is destroyed. The shorter list replaces the old one whole.
    QCOMPARE(IniSettings(file).recentFiles(), QStringList{"/b.pdl"});
}

void PlatformTest::settingsKeepTheReadMeOutputOptions()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pandolin.ini"));
    // The values are given by position, in the order in which the keys are checked below; a field
    // inserted in the middle would shift those after it.
    const ReadMeOutputOptions utf8{
        ReadMeEncoding::Utf8, true, ReadMeLineEnd::Lf, ReadMeFormat::Markdown, false, ReadMeLineEnd::Lf, true, false};
    {
        IniSettings settings(file);
        QVERIFY(settings.readMeOutputOptions() == ReadMeOutputOptions{});
        settings.setReadMeOutputOptions(utf8);
    }
    QVERIFY(IniSettings(file).readMeOutputOptions() == utf8);
    // Reading the raw keys pins the spelling in the file. A renamed key or word would still
    // survive a round trip through IniSettings, but profiles already stored would lose their
    // choice.
    QSettings stored(file, QSettings::IniFormat);
    QCOMPARE(stored.value("ReadMe/Encoding").toString(), QStringLiteral("utf-8"));
    QCOMPARE(stored.value("ReadMe/ByteOrderMark").toString(), QStringLiteral("true"));
    QCOMPARE(stored.value("ReadMe/LineEnd").toString(), QStringLiteral("lf"));
    QCOMPARE(stored.value("ReadMe/Format").toString(), QStringLiteral("markdown"));
    QCOMPARE(stored.value("ReadMe/ClosingBlock").toString(), QStringLiteral("false"));
    QCOMPARE(stored.value("ReadMe/ShiftJisLineEnd").toString(), QStringLiteral("lf"));
    QCOMPARE(stored.value("ReadMe/Compatible").toString(), QStringLiteral("true"));
    QCOMPARE(stored.value("ReadMe/LeaveOutEmptyItems").toString(), QStringLiteral("false"));

    // The closing block following the address is no key at all.
    IniSettings(file).setReadMeOutputOptions({});
    // The first write stored "false" under this key, so going back to the defaults must remove the
    // key, not just skip writing it.
    QVERIFY(!QSettings(file, QSettings::IniFormat).contains("ReadMe/ClosingBlock"));
    QVERIFY(IniSettings(file).readMeOutputOptions() == ReadMeOutputOptions{});
}

// A profile of the version before: its empty Shift-JIS line end ("as
// written", the default it stored) reads as the clean text's CR LF, and a
// line end the user chose stays.
void PlatformTest::anOlderProfileReadsAsTheCleanText()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pandolin.ini"));
    // The QSettings object is local to the lambda, so its destructor has written the file before
    // IniSettings opens it.
    const auto older = [&file](const char* shiftJisLineEnd) {
        QSettings stored(file, QSettings::IniFormat);
        stored.setValue("ReadMe/Encoding", "shift_jis");
        stored.setValue("ReadMe/ShiftJisLineEnd", shiftJisLineEnd);
        stored.setValue("ReadMe/ClosingBlock", "true");
    };
    older("");
    // Only the closing block differs from the defaults, so "shift_jis" must read as the default
    // encoding and the missing keys as their defaults.
    ReadMeOutputOptions expected{.closingBlock = true};
    QVERIFY(IniSettings(file).readMeOutputOptions() == expected);
    older("lf");
    expected.shiftJisLineEnd = ReadMeLineEnd::Lf;
    QVERIFY(IniSettings(file).readMeOutputOptions() == expected);
}

void PlatformTest::unknownReadMeOutputValuesReadAsTheDefaults()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pandolin.ini"));
    {
        QSettings stored(file, QSettings::IniFormat);
        stored.setValue("ReadMe/Encoding", "UTF-16");
        stored.setValue("ReadMe/ByteOrderMark", "maybe");
        stored.setValue("ReadMe/LineEnd", "cr");
        stored.setValue("ReadMe/ShiftJisLineEnd", "cr");
        stored.setValue("ReadMe/Format", "html");
        // A value that is neither "true" nor "false" falls back to the state that has no key, in
        // which the block follows the address.
        stored.setValue("ReadMe/ClosingBlock", "maybe");
        stored.setValue("ReadMe/Compatible", "1");
        stored.setValue("ReadMe/LeaveOutEmptyItems", "no");
    }
    QVERIFY(IniSettings(file).readMeOutputOptions() == ReadMeOutputOptions{});
}

// One pattern alone, a comma inside a pattern and an emptied list each come
// back as they were stored.
void PlatformTest::settingsKeepTheScanFilters()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cfg/pandolin.ini"));
    {
        IniSettings settings(file);
        QVERIFY(settings.scanExcludePatterns().isEmpty());
        QVERIFY(!settings.scanUsesGitIgnore());
        // A comma separates the entries of a list in an INI file, so the one in "a, b" must be
        // quoted or escaped, or it would come back as two patterns.
        settings.setScanExcludePatterns({QStringLiteral("*.obj"), QStringLiteral("a, b"), QString::fromUtf8("日本")});
        settings.setScanUsesGitIgnore(true);
    }
    IniSettings reread(file);
    QCOMPARE(reread.scanExcludePatterns(),
             (QStringList{QStringLiteral("*.obj"), QStringLiteral("a, b"), QString::fromUtf8("日本")}));
    QVERIFY(reread.scanUsesGitIgnore());
    // The order matters: the empty list is stored over ".git", so a setter that skipped empty
    // lists would leave the old pattern behind and fail here.
    for (const QStringList& patterns : {QStringList{QStringLiteral(".git")}, QStringList{}}) {
        reread.setScanExcludePatterns(patterns);
        QCOMPARE(IniSettings(file).scanExcludePatterns(), patterns);
    }
}

// The .moc include has to follow the class, because the code moc generates for a Q_OBJECT class in
// a .cpp file needs its full definition.
PANDOLIN_TEST_MAIN(PlatformTest);
#include "PlatformTest.moc"

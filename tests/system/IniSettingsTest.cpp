/*
 * Checks that settings survive in an INI file: what one IniSettings stores, another opened on the
 * same path must read back. Where the stored spelling matters, the tests open the file with
 * QSettings directly, either to look at keys and values or to plant values IniSettings would not
 * write itself. Each test works in a temporary folder of its own, so none depends on another or
 * touches the user's profile.
 */
#include "readmeformats/ReadMeFormats.h"
#include "system/IniSettings.h"
#include "QtTestRegistry.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace pandolin;

// Qt Test runs each private slot as one test, so a new test must be declared among them to run.
class IniSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void settingsKeepFourRecentFilesAndTheDownloadAddress();
    void settingsKeepTheReadMeOutputOptions();
    void anOlderProfileReadsAsTheCleanText();
    void unknownReadMeOutputValuesReadAsTheDefaults();
    void everyFormatIsKeptUnderItsName();
    void settingsKeepTheScanFilters();
};

void IniSettingsTest::settingsKeepFourRecentFilesAndTheDownloadAddress()
{
    QTemporaryDir folder;
    // The cfg folder does not exist yet, so storing has to cope with a missing parent folder.
    const QString file = folder.filePath(QStringLiteral("cfg/pandolin.ini"));
    {
        IniSettings settings(file);
        QCOMPARE(settings.downloadUrl(), QString()); // no built-in address
        QVERIFY(settings.recentFiles().isEmpty());
        // Five files go in and the first four come back: the list is cut at its end, so /e.pdl is
        // the one dropped.
        settings.setRecentFiles({"/a.pdl", "/b.pdl", "/c.pdl", "/d.pdl", "/e.pdl"});
        settings.setDownloadUrl(QStringLiteral("https://example.org/"));
        settings.setWindowState(QByteArray("state"));
    }
    // The first object is gone by now, so the values can't come from its members.
    IniSettings reread(file);
    QCOMPARE(reread.recentFiles(), (QStringList{"/a.pdl", "/b.pdl", "/c.pdl", "/d.pdl"}));
    QCOMPARE(reread.downloadUrl(), QStringLiteral("https://example.org/"));
    QCOMPARE(reread.windowState(), QByteArray("state"));
    // The shorter list must replace all four entries, and one path alone must still read as a
    // list. The fresh object reads it while reread is still open.
    reread.setRecentFiles({"/b.pdl"});
    QCOMPARE(IniSettings(file).recentFiles(), QStringList{"/b.pdl"});
}

void IniSettingsTest::settingsKeepTheReadMeOutputOptions()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pandolin.ini"));
    // The values go by position, in the order of the keys checked below. A field added in the
    // middle of ReadMeOutputOptions would shift them.
    const ReadMeOutputOptions utf8{
        ReadMeEncoding::Utf8, true, ReadMeLineEnd::Lf, ReadMeFormat::Markdown, false, ReadMeLineEnd::Lf, true, false};
    {
        IniSettings settings(file);
        // The file does not exist yet, so this is what a first start sees.
        QVERIFY(settings.readMeOutputOptions() == ReadMeOutputOptions{});
        settings.setReadMeOutputOptions(utf8);
    }
    QVERIFY(IniSettings(file).readMeOutputOptions() == utf8);
    // Reading back through IniSettings would pass even if a key were renamed in both directions;
    // the raw keys and values pin what existing profiles hold.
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
    // The key held "false" from the step before, so storing the default has to remove it; left in
    // place it would read as a choice to have no closing block.
    QVERIFY(!QSettings(file, QSettings::IniFormat).contains("ReadMe/ClosingBlock"));
    QVERIFY(IniSettings(file).readMeOutputOptions() == ReadMeOutputOptions{});
}

// A profile of the version before: its empty Shift-JIS line end ("as
// written", the default it stored) reads as the clean text's CR LF, and a
// line end the user chose stays.
void IniSettingsTest::anOlderProfileReadsAsTheCleanText()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pandolin.ini"));
    // The QSettings object lives only within the call, so its values are written out before
    // IniSettings opens the file. A second call overwrites the same three keys.
    const auto older = [&file](const char* shiftJisLineEnd) {
        QSettings stored(file, QSettings::IniFormat);
        stored.setValue("ReadMe/Encoding", "shift_jis");
        stored.setValue("ReadMe/ShiftJisLineEnd", shiftJisLineEnd);
        stored.setValue("ReadMe/ClosingBlock", "true");
    };
    older("");
    // Only the closing block differs from the defaults, so the stored shift_jis has to be the
    // default encoding as well.
    ReadMeOutputOptions expected{.closingBlock = true};
    QVERIFY(IniSettings(file).readMeOutputOptions() == expected);
    older("lf");
    expected.shiftJisLineEnd = ReadMeLineEnd::Lf;
    QVERIFY(IniSettings(file).readMeOutputOptions() == expected);
}

// A profile may be edited by hand or hold values this program does not know. Every value planted
// here must give way to its default, and the one comparison at the end covers all the fields.
void IniSettingsTest::unknownReadMeOutputValuesReadAsTheDefaults()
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
        stored.setValue("ReadMe/ClosingBlock", "maybe");
        stored.setValue("ReadMe/Compatible", "1");
        stored.setValue("ReadMe/LeaveOutEmptyItems", "no");
    }
    QVERIFY(IniSettings(file).readMeOutputOptions() == ReadMeOutputOptions{});
}

void IniSettingsTest::everyFormatIsKeptUnderItsName()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pandolin.ini"));
    // Both the formats and the expected names come from the table, so a format added there is
    // tested without a change here. The file is reused, so each round must also replace the name
    // stored by the one before.
    for (const ReadMeFormatDescription& format : readMeFormats()) {
        IniSettings(file).setReadMeOutputOptions({.format = format.format});
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("ReadMe/Format").toString().toStdString(),
                 std::string(format.name));
        QVERIFY(IniSettings(file).readMeOutputOptions().format == format.format);
    }
}

// One pattern alone, a comma inside a pattern and an emptied list each come
// back as they were stored.
void IniSettingsTest::settingsKeepTheScanFilters()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cfg/pandolin.ini"));
    {
        IniSettings settings(file);
        QVERIFY(settings.scanExcludePatterns().isEmpty());
        QVERIFY(!settings.scanUsesGitIgnore());
        // Three patterns must come back as three: splitting at the comma would turn "a, b" into
        // two. The last one checks that text beyond ASCII survives the file.
        settings.setScanExcludePatterns({QStringLiteral("*.obj"), QStringLiteral("a, b"), QString::fromUtf8("日本")});
        settings.setScanUsesGitIgnore(true);
    }
    IniSettings reread(file);
    QCOMPARE(reread.scanExcludePatterns(),
             (QStringList{QStringLiteral("*.obj"), QStringLiteral("a, b"), QString::fromUtf8("日本")}));
    QVERIFY(reread.scanUsesGitIgnore());
    // The empty list comes second on purpose of order: it has to clear the stored .git rather than
    // leave it standing.
    for (const QStringList& patterns : {QStringList{QStringLiteral(".git")}, QStringList{}}) {
        reread.setScanExcludePatterns(patterns);
        QCOMPARE(IniSettings(file).scanExcludePatterns(), patterns);
    }
}

// Registers the class instead of defining a main, with guiless false. The moc file is included
// below because a class with Q_OBJECT declared in a source file needs its generated code in that
// same file.
PANDOLIN_TEST_MAIN(IniSettingsTest);
#include "IniSettingsTest.moc"

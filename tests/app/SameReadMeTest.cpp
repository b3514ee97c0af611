/*
 * Runs the desktop program in a fixture with an address and output options in its settings, and
 * lets its ReadMe command write a file. The profile from that fixture is then copied to where the
 * command-line tool looks, and the tool's standard output is compared with that file byte for
 * byte. A further run that ignores the profile has to give something else, so agreement cannot
 * come from defaults alone. Each data row goes through this whole round with a fresh fixture.
 */
#include "AppFixture.h"
#include "CliRunner.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace pandolin;

namespace {

const ReadMeOutputOptions kShiftJis{};
// Initialised by position, so the values depend on the order of the members in
// ReadMeOutputOptions.
const ReadMeOutputOptions kUtf8BomLf{ReadMeEncoding::Utf8, true, ReadMeLineEnd::Lf};

// The desktop program's profile file where the command-line tool, run by
// runCli in folder, looks for it.
void giveProfileToTheTool(const QString& profile, const std::filesystem::path& folder)
{
    const QString target =
        QString::fromStdString((test::cliConfigFolder(folder) / "Pandolin" / "pandolin.ini").string());
    // QFile::copy neither creates missing folders nor replaces an existing file, so the folder is
    // made first and the target must not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QVERIFY(QFile::copy(profile, target));
}

} // namespace

// Lets addColumn and QFETCH carry the options as a table value. The macro specialises a Qt
// template, so it stands outside any namespace and before the first use.
Q_DECLARE_METATYPE(pandolin::ReadMeOutputOptions)

// From the same project and the same profile, the desktop program's ReadMe
// command and pandolin-cli readme write the same bytes.
class SameReadMeTest : public QObject {
    Q_OBJECT

private slots:
    void desktopProgramAndCommandLineToolWriteTheSameBytes_data();
    void desktopProgramAndCommandLineToolWriteTheSameBytes();
};

void SameReadMeTest::desktopProgramAndCommandLineToolWriteTheSameBytes_data()
{
    // QFETCH looks columns up by these names, and each row must stream its values in this order
    // and with these types.
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<ReadMeOutputOptions>("options");
    // The address travels as Unicode in the profile and as Shift-JIS in the ReadMe.
    QTest::newRow("Shift-JIS") << u("https://例.example/ﾀﾞｳﾝﾛｰﾄﾞ/") << kShiftJis;
    QTest::newRow("UTF-8, mark, LF") << u("https://example.org/ツール") << kUtf8BomLf;
    QTest::newRow("Markdown") << u("https://example.org/ツール")
                              << ReadMeOutputOptions{.format = ReadMeFormat::Markdown};
    QTest::newRow("Shift-JIS, LF, no closing block")
        << u("https://example.org/")
        << ReadMeOutputOptions{.closingBlock = false, .shiftJisLineEnd = ReadMeLineEnd::Lf};
    QTest::newRow("compatible UTF-8") << u("https://example.org/")
                                      << ReadMeOutputOptions{.encoding = ReadMeEncoding::Utf8, .compatible = true};
    QTest::newRow("closing block without an address, empty items kept")
        << QString() << ReadMeOutputOptions{.closingBlock = true, .leaveOutEmptyItems = false};
}

void SameReadMeTest::desktopProgramAndCommandLineToolWriteTheSameBytes()
{
    QFETCH(QString, downloadUrl);
    QFETCH(ReadMeOutputOptions, options);
    AppFixture fixture;
    fixture.settings().setDownloadUrl(downloadUrl);
    fixture.settings().setReadMeOutputOptions(options);
    const QString project = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({project});
    const QString desktopReadMe = fixture.path(QStringLiteral("desktop.txt"));
    // Queued before the trigger, because the command asks for the file name while it runs.
    fixture.prompts.queueFile(desktopReadMe);
    fixture.trigger("ID_README_OUTPUT");

    const std::filesystem::path folder = fixture.path(QStringLiteral("cli")).toStdString();
    std::filesystem::create_directories(folder);
    giveProfileToTheTool(fixture.path(QStringLiteral("config/pandolin.ini")), folder);
    const test::CliRun withProfile = test::runCli(folder, {"readme", "-o", "-", project.toStdString()});
    const test::CliRun withoutProfile =
        test::runCli(folder, {"readme", "-o", "-", "--no-profile", project.toStdString()});

    QCOMPARE(withProfile.exitCode, 0);
    const std::string desktop = AppFixture::readBytes(desktopReadMe);
    QCOMPARE(QByteArray::fromStdString(withProfile.out), QByteArray::fromStdString(desktop));
    // Proves that the profile was read. A new row therefore needs an address or options that
    // change the ReadMe; one that gives the same bytes as no profile fails here.
    QVERIFY(withoutProfile.out != desktop);
}

PANDOLIN_TEST_MAIN(SameReadMeTest);
#include "SameReadMeTest.moc"

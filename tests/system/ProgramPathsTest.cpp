/*
 * Checks which folders and files ProgramPaths names for settings, defaults and resources. The
 * configuration folder rule is tested through static functions that read the environment, the rest
 * through objects built from an executable path and a configuration folder. Those paths point into
 * temporary folders, where no executable is ever created, so the answers rest on the path text and
 * on the files and folders a test puts there.
 */
#include "system/ProgramPaths.h"
#include "EnvironmentVariable.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

#include <pwd.h>
#include <unistd.h>

using namespace pandolin;

class ProgramPathsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsFileLivesInTheConfigurationFolder();
    void configurationFolderFollowsTheXdgRule();
    void defaultsFileBesideTheExecutableMakesAPortableInstallation();
    void environmentVariableOverridesTheDefaultsFile();
    void resourcesAreFoundFromTheInstalledExecutable();
    void resourcesOfAProgramRunFromItsBuildFolderAreTheSourceTrees();

private:
    // Carries the caller's value from init() to cleanup(), which Qt Test runs before and after
    // each test function; null means that it was not set.
    QByteArray m_previousDefaults;
};

void ProgramPathsTest::init()
{
    m_previousDefaults = qgetenv("PANDOLIN_DEFAULTS_FILE");
    // A value left from the caller's shell would override the defaults file and upset the tests
    // that expect it in the configuration folder or beside the executable.
    qunsetenv("PANDOLIN_DEFAULTS_FILE");
}

void ProgramPathsTest::cleanup()
{
    if (!m_previousDefaults.isNull())
        qputenv("PANDOLIN_DEFAULTS_FILE", m_previousDefaults);
}

// A relative XDG_CONFIG_HOME is ignored, and without HOME the folder is
// still in the user's home (from the user database), never /.config.
void ProgramPathsTest::configurationFolderFollowsTheXdgRule()
{
    const struct passwd* user = getpwuid(getuid());
    QVERIFY(user && user->pw_dir);
    // Converted to a QString at once, because the entry getpwuid() returns lies in static storage
    // that a later lookup may overwrite.
    const QString databaseHome = QFile::decodeName(user->pw_dir);
    struct Case {
        std::optional<std::string> home, configHome;
        QString folder;
    };
    const std::vector<Case> cases = {
        {"/home/a", "/etc/xdg-a", QStringLiteral("/etc/xdg-a/Pandolin")},
        {"/home/a", "relative/config", QStringLiteral("/home/a/.config/Pandolin")},
        {"/home/a", "", QStringLiteral("/home/a/.config/Pandolin")},
        {std::nullopt, std::nullopt, QDir(databaseHome).filePath(QStringLiteral(".config/Pandolin"))},
        {"", "relative", QDir(databaseHome).filePath(QStringLiteral(".config/Pandolin"))},
    };
    for (const Case& c : cases) {
        // Both objects need names: an unnamed temporary would be gone at the end of its own
        // statement, before the paths are asked for.
        const test::EnvironmentVariable home("HOME", c.home);
        const test::EnvironmentVariable configHome("XDG_CONFIG_HOME", c.configHome);
        QCOMPARE(ProgramPaths::userConfigFolder(), c.folder);
        QCOMPARE(ProgramPaths::userSettingsFile(), QDir(c.folder).filePath(QStringLiteral("pandolin.ini")));
    }
}

void ProgramPathsTest::defaultsFileLivesInTheConfigurationFolder()
{
    QTemporaryDir folder;
    const ProgramPaths paths(folder.filePath(QStringLiteral("bin/pandolin")), folder.filePath(QStringLiteral("cfg")));
    QCOMPARE(paths.programFolder(), folder.filePath(QStringLiteral("bin")));
    // No Pandolin.dat lies beside the executable here, so the configuration folder's file is
    // named, though it does not exist either.
    QCOMPARE(paths.defaultsFile(), folder.filePath(QStringLiteral("cfg/pandolin.dat")));
    QCOMPARE(paths.settingsFile(), folder.filePath(QStringLiteral("cfg/pandolin.ini")));
}

void ProgramPathsTest::defaultsFileBesideTheExecutableMakesAPortableInstallation()
{
    QTemporaryDir folder;
    const QString beside = folder.filePath(QStringLiteral("Pandolin.dat"));
    // An empty file is enough, since its being there decides and not what it holds.
    QFile existing(beside);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const ProgramPaths paths(folder.filePath(QStringLiteral("Pandolin.exe")), folder.filePath(QStringLiteral("cfg")));
    QCOMPARE(paths.defaultsFile(), beside);
}

void ProgramPathsTest::environmentVariableOverridesTheDefaultsFile()
{
    QTemporaryDir folder;
    const QString overridden = folder.filePath(QStringLiteral("elsewhere/my.dat"));
    // Set before the object is built. The folder "elsewhere" is never made, so the override has to
    // be taken without the file existing.
    qputenv("PANDOLIN_DEFAULTS_FILE", overridden.toLocal8Bit());
    const ProgramPaths paths(folder.filePath(QStringLiteral("pandolin")), folder.filePath(QStringLiteral("cfg")));
    QCOMPARE(paths.defaultsFile(), overridden);
}

void ProgramPathsTest::resourcesAreFoundFromTheInstalledExecutable()
{
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/pandolin"))));
    const ProgramPaths paths(prefix.filePath(QStringLiteral("bin/pandolin")), prefix.filePath(QStringLiteral("cfg")));
    // Reached from bin by going up one folder and down into share/pandolin.
    QCOMPARE(paths.resourceFolder(), prefix.filePath(QStringLiteral("share/pandolin")));
}

void ProgramPathsTest::resourcesOfAProgramRunFromItsBuildFolderAreTheSourceTrees()
{
    QTemporaryDir build;
    // The build folder stays empty, so no share/pandolin can be found from the executable. The
    // help file must then come from the source tree, which has to be present when the test runs.
    const ProgramPaths paths(build.filePath(QStringLiteral("src/app/pandolin")), build.filePath(QStringLiteral("cfg")));
    QVERIFY(QFile::exists(paths.resourceFolder() + QStringLiteral("/help/pandolin.html")));
}

PANDOLIN_TEST_MAIN(ProgramPathsTest);
#include "ProgramPathsTest.moc"

/*
 * Works out file locations from two stored strings, the executable's path and the configuration
 * folder, together with the environment and the disk. forApplication() takes both strings from the
 * running process, while desktopDefaultsFile() builds a second object around a neighbouring
 * program's path, so that both go through the same search in defaultsFile(). Results are not
 * cached, so an answer can change during a run, for instance once a defaults file appears beside
 * the executable.
 */
#include "system/ProgramPaths.h"

#include "system/FileSystemPath.h"
#include "storage/DefaultsPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace pandolin {
namespace {

constexpr const char* kDefaultsFileVariable = "PANDOLIN_DEFAULTS_FILE";
constexpr const char* kSettingsFileName = "pandolin.ini";
constexpr const char* kConfigFolderName = "Pandolin";
constexpr const char* kDesktopProgramName = "pandolin";

} // namespace

ProgramPaths::ProgramPaths(QString executablePath, QString configFolder)
    : m_executablePath(std::move(executablePath)), m_configFolder(std::move(configFolder))
{
}

ProgramPaths ProgramPaths::forApplication()
{
    // applicationFilePath() needs a living QCoreApplication, so call this only after the
    // application object is constructed.
    return ProgramPaths(QCoreApplication::applicationFilePath(), userConfigFolder());
}

namespace {

// The user's home folder: HOME when it names one, else the user's entry in
// the system's user database; nothing when neither tells.
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    // getpwuid() gives null for a user without an entry, and its result lies in storage that a
    // later call may overwrite; decodeName() copies the folder out at once.
    const struct passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && QDir::isAbsolutePath(QFile::decodeName(user->pw_dir)))
        return QFile::decodeName(user->pw_dir);
    return {};
}

} // namespace

// As the XDG rule has it: XDG_CONFIG_HOME when it is an absolute path (a
// relative one is ignored), else .config in the home folder, found even
// without HOME (never /.config).
QString ProgramPaths::userConfigFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome))
        return QDir(configHome).filePath(kConfigFolderName);
    const QString home = homeFolder();
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral(".config/") + QString::fromLatin1(kConfigFolderName));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(kConfigFolderName);
}

QString ProgramPaths::userSettingsFile()
{
    return QDir(userConfigFolder()).filePath(kSettingsFileName);
}

QString ProgramPaths::desktopDefaultsFile()
{
    std::error_code unknown;
    // The error_code overload gives an empty path on failure instead of throwing. For a tool at
    // /opt/bin/tool the next line yields /opt/bin/pandolin.
    const QString running = fromFileSystemPath(std::filesystem::read_symlink("/proc/self/exe", unknown));
    const QString desktopProgram = QDir(QFileInfo(running).absolutePath()).filePath(kDesktopProgramName);
    return ProgramPaths(desktopProgram, userConfigFolder()).defaultsFile();
}

QString ProgramPaths::programFolder() const
{
    return QFileInfo(m_executablePath).absolutePath();
}

bool ProgramPaths::programFolderWritable() const
{
    return QFileInfo(programFolder()).isWritable();
}

QString ProgramPaths::defaultsFile() const
{
    const QString overridden = qEnvironmentVariable(kDefaultsFileVariable);
    if (!overridden.isEmpty())
        return overridden;
    const QString beside = fromFileSystemPath(defaultsFilePath(toFileSystemPath(m_executablePath)));
    if (QFileInfo::exists(beside))
        return beside;
    // Keeps the file name that defaultsFilePath() derived from the executable and changes only the
    // folder. The returned file need not exist.
    return QDir(m_configFolder).filePath(QFileInfo(beside).fileName());
}

QString ProgramPaths::settingsFile() const
{
    return QDir(m_configFolder).filePath(kSettingsFileName);
}

QString ProgramPaths::resourceFolder() const
{
    const QString installed = QDir(programFolder()).filePath(QStringLiteral(PANDOLIN_INSTALLED_RESOURCES));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(PANDOLIN_SOURCE_RESOURCES);
}

} // namespace pandolin

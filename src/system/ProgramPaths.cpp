/*
 * Works out file and folder paths from two inputs, the executable's path and a configuration
 * folder, which each object holds unchanged. The static functions supply these inputs for the
 * running process, and the const methods derive paths from them on demand, asking the file system
 * at each call. The returned paths need not exist.
 */
#include "system/ProgramPaths.h"

#include "system/FileSystemPath.h"
#include "storage/DefaultsPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    return ProgramPaths(QCoreApplication::applicationFilePath(), userConfigFolder());
}

QString ProgramPaths::userConfigFolder()
{
    // The generic location has no application name in it, so the folder name is added here;
    // programs with different names then share it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(kConfigFolderName);
}

QString ProgramPaths::userSettingsFile()
{
    return QDir(userConfigFolder()).filePath(kSettingsFileName);
}

QString ProgramPaths::desktopDefaultsFile()
{
    std::error_code unknown;
    // The link names the running executable and needs no QCoreApplication object. With the
    // error_code overload a failed read gives an empty path instead of an exception.
    const QString running = fromFileSystemPath(std::filesystem::read_symlink("/proc/self/exe", unknown));
    const QString desktopProgram = QDir(QFileInfo(running).absolutePath()).filePath(kDesktopProgramName);
    // A tool at /opt/p/bin/tool looks as if it were /opt/p/bin/pandolin, with the same override,
    // neighbour and fallback order.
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
    // A variable set to nothing counts as unset. Any other value is returned without checking that
    // the file exists.
    if (!overridden.isEmpty())
        return overridden;
    const QString beside = fromFileSystemPath(defaultsFilePath(toFileSystemPath(m_executablePath)));
    if (QFileInfo::exists(beside))
        return beside;
    // The fallback keeps the file name derived from the executable and changes only the folder.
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

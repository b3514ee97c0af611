/*
 * Works out the program's folder and its defaults and settings files from two fixed strings,
 * asking the file system and the environment anew on each call.
 */
#include "platform/ProgramPaths.h"

#include "platform/FileSystemPath.h"
#include "storage/DefaultsPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pandolin {
namespace {

constexpr const char* kDefaultsFileVariable = "PANDOLIN_DEFAULTS_FILE";
constexpr const char* kSettingsFileName = "pandolin.ini";

} // namespace

ProgramPaths::ProgramPaths(QString executablePath, QString configFolder)
    : m_executablePath(std::move(executablePath)), m_configFolder(std::move(configFolder))
{
}

ProgramPaths ProgramPaths::forApplication()
{
    // Needs a running QCoreApplication, whose names also shape the configuration path.
    return ProgramPaths(QCoreApplication::applicationFilePath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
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
    // Returned without a check that the file exists; a variable set to nothing counts as unset.
    if (!overridden.isEmpty())
        return overridden;
    const QString beside = fromFileSystemPath(defaultsFilePath(toFileSystemPath(m_executablePath)));
    if (programFolderWritable() || QFileInfo::exists(beside))
        return beside;
    // Reached when the program's folder is read-only and holds no such file: the same file name
    // moves to the configuration folder.
    return QDir(m_configFolder).filePath(QFileInfo(beside).fileName());
}

QString ProgramPaths::settingsFile() const
{
    return QDir(m_configFolder).filePath(kSettingsFileName);
}

} // namespace pandolin

#pragma once

#include <QString>

namespace pandolin {

// Where the program lives and where it keeps its files: the defaults file
// beside the executable (or in the user's configuration folder when the
// program's folder cannot take it), the profile in the configuration folder.
class ProgramPaths {
public:
    ProgramPaths(QString executablePath, QString configFolder);

    // The running program's paths.
    static ProgramPaths forApplication();

    QString programFolder() const;
    bool programFolderWritable() const;

    // PANDOLIN_DEFAULTS_FILE when set; else beside the executable, unless that
    // folder is not writable and holds no defaults file yet.
    QString defaultsFile() const;

    QString settingsFile() const;

private:
    QString m_executablePath;
    QString m_configFolder;
};

} // namespace pandolin

#pragma once

#include <QString>

namespace pandolin {

// Where the program lives and where it keeps its files: the defaults file
// and the profile in the user's configuration folder (a defaults file beside
// the executable wins: a portable installation), the help and the other
// shipped files in the resource folder.
class ProgramPaths {
public:
    ProgramPaths(QString executablePath, QString configFolder);

    // The running program's paths; the desktop program and the command-line
    // tool share the configuration folder.
    static ProgramPaths forApplication();
    static QString userConfigFolder();
    static QString userSettingsFile();
    // The desktop program's defaults file, as the command-line tool installed
    // beside it finds it: both start new projects from the same defaults.
    static QString desktopDefaultsFile();

    QString programFolder() const;
    bool programFolderWritable() const;

    // PANDOLIN_DEFAULTS_FILE when set; else beside the executable when a
    // defaults file is there; else in the configuration folder.
    QString defaultsFile() const;

    QString settingsFile() const;

    // share/pandolin beside an installed program; the source tree's
    // resources/ for a program run from its build folder.
    QString resourceFolder() const;

private:
    QString m_executablePath;
    QString m_configFolder;
};

} // namespace pandolin

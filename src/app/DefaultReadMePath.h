#pragma once

#include "readmeformats/ReadMeOutputOptions.h"

#include <QString>

namespace pandolin {

struct ReadMeFolders {
    QString scannedFolder; // the folder the file tree was built from, empty when none
    QString programFolder;
    bool programFolderWritable = true;
    QString projectFile; // empty for a project never saved
};

// Where the ReadMe is proposed: the format's file name ("ReadMe.txt") in
// the scanned folder when it is an existing folder, else in the program's
// folder; where that cannot be written, beside the project file, else in the
// home folder.
QString defaultReadMePath(const ReadMeFolders& folders, ReadMeFormat format = ReadMeFormat::Text);
// The same for a file of this name.
QString defaultReadMePath(const ReadMeFolders& folders, const QString& fileName);

} // namespace pandolin

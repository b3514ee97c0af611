#pragma once

#include "readmeformats/ReadMeOutputOptions.h"
#include "storage/FileError.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace pandolin {

// The program's profile: what it remembers between runs.
class Settings {
public:
    virtual ~Settings() = default;

    // Why the profile's file is ignored this run, neither read nor written,
    // if it is.
    virtual std::optional<FileError> ignoredFileProblem() const { return std::nullopt; }

    virtual QStringList recentFiles() const = 0; // most recent first
    virtual void setRecentFiles(const QStringList& paths) = 0;

    virtual QByteArray windowState() const = 0; // empty until first saved
    virtual void setWindowState(const QByteArray& state) = 0;

    // A resizable dialog's size when it was last closed, under its object
    // name; an invalid size until first kept, or when the kept one is no size.
    virtual QSize dialogSize(const QString& dialog) const = 0;
    virtual void setDialogSize(const QString& dialog, const QSize& size) = 0;

    virtual QString downloadUrl() const = 0; // the ReadMe's download address; empty until the user gives one
    virtual void setDownloadUrl(const QString& url) = 0;

    // The ReadMe file's format, encoding, byte-order mark, line end, closing
    // block, compatible text and empty items; the clean Shift-JIS text with
    // CR LF, empty items left out, until the user chooses otherwise.
    virtual ReadMeOutputOptions readMeOutputOptions() const = 0;
    virtual void setReadMeOutputOptions(const ReadMeOutputOptions& options) = 0;

    // What every folder scan leaves out: names matching these patterns, and
    // what .gitignore files name. Both off until set.
    virtual QStringList scanExcludePatterns() const = 0;
    virtual void setScanExcludePatterns(const QStringList& patterns) = 0;
    virtual bool scanUsesGitIgnore() const = 0;
    virtual void setScanUsesGitIgnore(bool use) = 0;
    // The deepest folders a scan enters (see ScanFilter); no limit until set,
    // and where the profile holds no whole number from 0 up.
    virtual std::optional<int> scanMaxDepth() const = 0;
    virtual void setScanMaxDepth(std::optional<int> depth) = 0;

    virtual bool previewVisible() const = 0; // the ReadMe preview pane; hidden until first shown
    virtual void setPreviewVisible(bool visible) = 0;
};

} // namespace pandolin

#pragma once

#include "system/Settings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <memory>
#include <optional>

namespace pandolin {

// The profile as an INI file, read as text (ProfileText.h). The file is outside input: one that is no
// plain file (a FIFO, socket or device) or is larger than kMaxProfileBytes
// is ignored, told by ignoredFileProblem(); it is neither read nor written,
// and the run's settings last as long as the run.
class IniSettings : public Settings {
public:
    // Four recent files, a window state and a few patterns take a few KiB.
    static constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

    explicit IniSettings(const QString& path);

    std::optional<FileError> ignoredFileProblem() const override { return m_ignoredFileProblem; }

    QStringList recentFiles() const override;
    void setRecentFiles(const QStringList& paths) override;

    QByteArray windowState() const override;
    void setWindowState(const QByteArray& state) override;

    QSize dialogSize(const QString& dialog) const override;
    void setDialogSize(const QString& dialog, const QSize& size) override;

    QString downloadUrl() const override;
    void setDownloadUrl(const QString& url) override;

    ReadMeOutputOptions readMeOutputOptions() const override;
    void setReadMeOutputOptions(const ReadMeOutputOptions& options) override;

    QStringList scanExcludePatterns() const override;
    void setScanExcludePatterns(const QStringList& patterns) override;
    bool scanUsesGitIgnore() const override;
    void setScanUsesGitIgnore(bool use) override;
    std::optional<int> scanMaxDepth() const override;
    void setScanMaxDepth(std::optional<int> depth) override;

    bool previewVisible() const override;
    void setPreviewVisible(bool visible) override;

private:
    std::optional<FileError> m_ignoredFileProblem;
    std::unique_ptr<QTemporaryDir> m_standIn; // holds the run's settings while the file is ignored
    QSettings m_settings;
};

} // namespace pandolin

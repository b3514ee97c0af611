/*
 * Implements the Settings interface over a single QSettings object, so code holding a Settings
 * reference, as AppServices does, needs no knowledge of the INI file.
 */
#pragma once

#include "platform/Settings.h"

#include <QSettings>

namespace pandolin {

// The profile as an INI file.
class IniSettings : public Settings {
public:
    explicit IniSettings(const QString& path);

    QStringList recentFiles() const override;
    void setRecentFiles(const QStringList& paths) override;

    QByteArray windowState() const override;
    void setWindowState(const QByteArray& state) override;

    // The caller's dialog string tells which dialog's size is meant; reading and writing must use
    // the same one.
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
    // An empty optional means no depth is set, which stays distinct from a depth of 0.
    std::optional<int> scanMaxDepth() const override;
    void setScanMaxDepth(std::optional<int> depth) override;

    bool previewVisible() const override;
    void setPreviewVisible(bool visible) override;

private:
    // QSettings cannot be copied, so neither can this class.
    QSettings m_settings;
};

} // namespace pandolin

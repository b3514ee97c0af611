#pragma once

#include "scan/FolderScan.h"
#include "ui/FolderScanRunner.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace pandolin {

struct AppServices;
class ProjectEditor;

// Reads the project's file tree from a folder: one the user chooses, one
// dropped on the tree, or the one it was last read from. Every comment whose
// item keeps its path stays; before any other is dropped the user is asked,
// and may keep the tree as it is. A cancelled choice or scan, or a folder
// that cannot be read, leaves the tree, its comments and the folder path as
// they were. The new tree is one step for the editor.
class FolderScanning : public QObject {
    Q_OBJECT

public:
    // The dialogs open over the window that owner lies in.
    FolderScanning(AppServices& services, QWidget& owner);

    void setEditor(ProjectEditor& editor) { m_editor = &editor; }
    FolderScanRunner& runner() { return m_runner; }

    // Starts at the folder the tree was read from, or the nearest one above it that still exists.
    void chooseFolderAndScan();
    void scan(const QString& folder);
    // Scans the folder the tree was last read from. No folder or a folder
    // that is gone changes nothing; a stored path that may name another
    // folder (its '?' may stand for other characters) has the user choose.
    void rescan();

signals:
    void statusMessage(const QString& text);

private:
    void scanKeepingComments(const std::filesystem::path& folder, bool rescan);
    void showScannedTree(FolderScanResult scanned, const QString& toDo, const QString& message, bool rescan);
    // Every scan goes through here: it follows the profile's scan filter.
    std::optional<FolderScanResult> scanFolder(const std::filesystem::path& folder);
    QWidget* dialogParent() const;

    AppServices& m_services;
    QWidget& m_owner;
    ProjectEditor* m_editor = nullptr;
    FolderScanRunner m_runner;
};

} // namespace pandolin

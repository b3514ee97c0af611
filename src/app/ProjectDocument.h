#pragma once

#include "model/Project.h"
#include "platform/AppServices.h"

#include <QObject>
#include <QString>

class QWidget;

namespace pandolin {

// The one document: owns the project, the path of its file and the modified
// flag, and carries out New, Open, Save, Save As, the ReadMe command and the
// project's import from and export to JSON.
// A command that fails tells the user which file and what went wrong, and
// leaves the project, its path and its modified flag as they were.
class ProjectDocument : public QObject {
    Q_OBJECT

public:
    explicit ProjectDocument(AppServices& services, QObject* parent = nullptr);

    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }

    Project& project() { return m_project; }
    const QString& pathName() const { return m_pathName; }
    bool isModified() const { return m_modified; }
    // "Untitled" for a project never saved, else its file's name.
    QString title() const;

    void setModifiedFlag(bool modified = true);

    // A new project from the defaults file. A damaged defaults file gives the
    // reset values and a word in the status bar.
    void onNewDocument();
    bool onOpenDocument(const QString& path);
    bool onFileSave();
    bool onFileSaveAs();
    // Asks whether to save a modified project; false when the user cancels
    // or the save fails, so that whatever was to follow does not happen.
    bool saveModified();

    QString defaultReadMePath() const;

public slots:
    void onReadMeOutput();
    // Replaces the project by one read from a JSON file, after the save
    // question; it is a new, untitled and modified project.
    void onFileImport();
    void onFileExport();

signals:
    // A new or loaded project is to be shown.
    void projectReplaced();
    // The title or the path changed.
    void titleChanged();
    // The project was opened from or saved to this file.
    void fileNamed(const QString& path);
    void statusMessage(const QString& text);

private:
    bool doSave(const QString& path);
    void replaceProject(Project project, const QString& path);
    void showError(const QString& text);

    AppServices& m_services;
    QWidget* m_dialogParent = nullptr;
    Project m_project;
    QString m_pathName;
    bool m_modified = false;
};

} // namespace pandolin

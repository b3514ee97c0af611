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
class CPandolinDoc : public QObject {
    Q_OBJECT

public:
    explicit CPandolinDoc(AppServices& services, QObject* parent = nullptr);

    void setDialogParent(QWidget* parent) { m_pDialogParent = parent; }

    Project& project() { return m_project; }
    const QString& pathName() const { return m_strPathName; }
    bool isModified() const { return m_bModified; }
    // "Untitled" for a project never saved, else its file's name.
    QString title() const;

    void SetModifiedFlag(bool modified = true);

    // A new project from the defaults file. A damaged defaults file gives the
    // reset values and a word in the status bar.
    void OnNewDocument();
    bool OnOpenDocument(const QString& path);
    bool OnFileSave();
    bool OnFileSaveAs();
    // Asks whether to save a modified project; false when the user cancels
    // or the save fails, so that whatever was to follow does not happen.
    bool SaveModified();

    QString defaultReadMePath() const;

public slots:
    void OnReadMeOutput();
    // Replaces the project by one read from a JSON file, after the save
    // question; it is a new, untitled and modified project.
    void OnFileImport();
    void OnFileExport();

signals:
    // A new or loaded project is to be shown.
    void projectReplaced();
    // The title or the path changed.
    void titleChanged();
    // The project was opened from or saved to this file.
    void fileNamed(const QString& path);
    void statusMessage(const QString& text);

private:
    bool DoSave(const QString& path);
    void replaceProject(Project project, const QString& path);
    void showError(const QString& text);
    bool isTheProjectFile(const QString& path);

    AppServices& m_services;
    QWidget* m_pDialogParent = nullptr;
    Project m_project;
    QString m_strPathName;
    bool m_bModified = false;
};

} // namespace pandolin

#pragma once

#include "app/ProjectEdits.h"
#include "model/Project.h"
#include "ui/AppServices.h"
#include "ui/ProjectEditor.h"

#include <QString>
#include <QUndoStack>

class QWidget;

namespace pandolin {

// The one document: owns the project, the path of its file and the undo
// stack, and is the project's only writer. Every edit is a step on the
// stack; the project is modified while the stack is away from its clean
// state. It carries out New, Open, Save, Save As, the ReadMe command and the
// project's import from and export to JSON; New, Open and Import start a new
// stack. A command that fails tells the user which file and what went wrong,
// and leaves the project, its path and its modified flag as they were.
class ProjectDocument : public ProjectEditor {
    Q_OBJECT

public:
    explicit ProjectDocument(AppServices& services, QObject* parent = nullptr);

    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }

    const Project& project() const override { return m_project; }
    const QString& filePath() const { return m_filePath; }
    bool isModified() const { return !m_undoStack.isClean(); }
    QUndoStack& undoStack() { return m_undoStack; }
    // "Untitled" for a project never saved, else its file's name.
    QString title() const;

    void setModified(bool modified = true);

    // A new project from the defaults file, or from the starter defaults when
    // there is none. A damaged defaults file gives the starter's project and a
    // word in the status bar.
    void newProject();
    bool open(const QString& path);
    bool save();
    bool saveAs();
    // Asks whether to save a modified project; false when the user cancels
    // or the save fails, so that whatever was to follow does not happen.
    bool askToSaveChanges();

    QString defaultReadMePath() const;

    void typeText(TextField field, std::string text, const QString& fieldName) override;
    void typeFileComment(int item, std::string comment) override;
    void endTyping() override;
    void addHistoryRow(HistoryRow row) override;
    void setHistoryRow(int position, HistoryRow row) override;
    void deleteHistoryRows(std::vector<int> positions) override;
    void setAuthor(AuthorInfo author) override;
    void setAuthorAndSequence(AuthorInfo author, LayoutSequence sequence) override;
    void setLayout(Layout layout, LayoutSequence sequence) override;
    void replaceFileTree(FileTree tree, std::string folderPath, bool rescan) override;
    void removeFileTreeItems(std::vector<FileTree::Index> items) override;
    void markModified() override;

public slots:
    void undo();
    void redo();
    void outputReadMe();
    // The ReadMe as the ReadMe command would write it, or the file tree's
    // listing alone, put on the clipboard as text.
    void copyReadMe();
    void copyFileTree();
    // Replaces the project by one read from a JSON file, after the save
    // question; it is a new, untitled and modified project.
    void importJson();
    void exportJson();

signals:
    // A new or loaded project is to be shown.
    void projectReplaced();
    // The title or the path changed.
    void titleChanged();
    // The project was opened from or saved to this file.
    void fileNamed(const QString& path);
    void statusMessage(const QString& text);
    // A file other than the project was written; message tells so.
    void fileWritten(const QString& path, const QString& message);

private:
    bool saveTo(const QString& path);
    void replaceProject(Project project, const QString& path);
    void showError(const QString& text);
    bool isTheProjectFile(const QString& path);
    void push(QUndoCommand* edit);

    AppServices& m_services;
    QWidget* m_dialogParent = nullptr;
    Project m_project;
    EditTarget m_target{m_project, [this](const ProjectChange& change) { emit changed(change); }};
    QUndoStack m_undoStack;
    // Whether the last step was typing that the next keystroke may join.
    bool m_typingOpen = false;
    QString m_filePath;
};

} // namespace pandolin

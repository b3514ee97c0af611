#pragma once

#include "document/ProjectEdits.h"
#include "document/ProjectEditor.h"
#include "model/Project.h"
#include "usecases/Outcome.h"
#include "usecases/ReadMeWriting.h"
#include "storage/FileStamp.h"

#include <QString>
#include <QUndoStack>

#include <filesystem>
#include <optional>
#include <vector>

namespace pandolin {

// The one document: owns the project, the path of its file and the undo
// stack, and is the project's only writer. Every edit is a step on the
// stack; the project is modified while the stack is away from its clean
// state. New, load and import start a new stack. What fails comes back as a
// problem and leaves the project, its path and its modified state as they
// were; the caller words it. It asks nothing and shows nothing.
class ProjectDocument : public ProjectEditor {
    Q_OBJECT

public:
    using ProjectEditor::ProjectEditor;

    const Project& project() const override { return m_project; }
    // Empty for a project never saved or loaded.
    const QString& filePath() const { return m_filePath; }
    // How the file looked when the project was last read from it or written to it.
    const std::optional<FileStamp>& fileStamp() const { return m_fileStamp; }
    bool isModified() const { return !m_undoStack.isClean(); }
    QUndoStack& undoStack() { return m_undoStack; }
    // "Untitled" for a project never saved, else its file's name.
    QString title() const;

    void setModified(bool modified = true);

    // A new, untitled project from the defaults file, or from the starter
    // defaults when there is none. A defaults file that cannot be read gives
    // the starter's project; its problem comes back.
    std::optional<Problem> startNew(const QString& defaultsPath);
    // The project the file holds, which becomes the document's file.
    Outcome<Done> load(const QString& path);
    // Writes the project to path, which becomes the document's file; the
    // project is no longer modified. The write holds the file's lock, as the
    // command-line tool's changes do, and over the document's own file it
    // replaces only the file as the document last read, wrote or accepted
    // it: a file that another program changed since is refused (see
    // changedMeanwhile), unless overwriteChanges.
    Outcome<Done> save(const QString& path, bool overwriteChanges = false);
    // What the file holds now is what the user chose to replace by the next
    // save: another program's change, seen and turned down.
    void acceptFileOnDisk();
    // The project a JSON file holds, as a new, untitled and modified project.
    Outcome<Done> importJson(const QString& path);
    // The project read, not changed: neither marks it modified.
    Outcome<Done> exportJson(const QString& path) const;
    Outcome<Done> writeReadMe(const QString& path, const ReadMeRequest& request) const;
    // A new version as one step, saved with every output of the project: the
    // project file and the outputs are all written, or none is and there is
    // no step (see saveSharedProjectWithOutputs). The document's file only,
    // over the file as save would replace it; the project is no longer
    // modified. Gives the outputs' paths.
    Outcome<std::vector<std::filesystem::path>> publish(const ReleasePlan& plan, const ReadMeRequest& profile,
                                                        bool overwriteChanges = false);
    // Whether path names the document's own file, which a ReadMe or an export
    // written over it would lose.
    bool isOwnFile(const QString& path) const;

    void undo();
    void redo();

    void typeText(TextField field, std::string text, const QString& fieldName) override;
    void typeFileComment(int item, std::string comment) override;
    void endTyping() override;
    void addHistoryRow(HistoryRow row) override;
    void release(const ReleasePlan& plan) override;
    void setHistoryRow(int position, HistoryRow row) override;
    void deleteHistoryRows(std::vector<int> positions) override;
    void setAuthor(AuthorInfo author) override;
    void setAuthorAndSequence(AuthorInfo author, LayoutSequence sequence) override;
    void setLayout(Layout layout, LayoutSequence sequence) override;
    void replaceFileTree(FileTree tree, std::string folderPath, bool rescan) override;
    void setOutputs(std::vector<ProjectOutput> outputs, std::optional<std::string> downloadUrl) override;
    void removeFileTreeItems(std::vector<FileTree::Index> items) override;
    void markModified() override;

signals:
    // A new or loaded project is to be shown.
    void projectReplaced();
    // The title or the path changed.
    void titleChanged();
    // The project was loaded from or saved to this file (a release saves it too).
    void fileNamed(const QString& path);

private:
    void replaceProject(Project project, const QString& path);
    void push(QUndoCommand* edit);

    Project m_project;
    EditTarget m_target{m_project, [this](const ProjectChange& change) { emit changed(change); }};
    QUndoStack m_undoStack;
    // Whether the last step was typing that the next keystroke may join.
    bool m_typingOpen = false;
    QString m_filePath;
    // The file as the document last read, wrote or accepted it.
    std::optional<FileStamp> m_fileStamp;
};

} // namespace pandolin

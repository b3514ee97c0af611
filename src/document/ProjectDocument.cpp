/*
 * Holds the open project together with its file path, file stamp and undo stack. Edits become
 * commands that push puts on the stack, while new, loaded and imported projects go through
 * replaceProject, which empties it. Successful saves refresh the stamp and mark the stack clean,
 * and the next save over the same file hands that stamp on to detect changes by others.
 * m_typingOpen runs through all edits and decides whether a keystroke may join the step before it.
 */
#include "document/ProjectDocument.h"

#include "system/FileSystemPath.h"
#include "storage/SameFile.h"
#include "usecases/NewProjects.h"
#include "usecases/ProjectFiles.h"
#include "usecases/ProjectTransfer.h"
#include "usecases/SharedProjectFile.h"

#include <QFileInfo>

namespace pandolin {

QString ProjectDocument::title() const
{
    return m_filePath.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_filePath).fileName();
}

void ProjectDocument::setModified(bool modified)
{
    // resetClean leaves the stack with no clean state at all, so undoing every step does not make
    // the project unmodified again; only the next setClean or clear does.
    if (modified)
        m_undoStack.resetClean();
    else
        m_undoStack.setClean();
}

// The project is replaced whether or not a problem comes back, so a problem here does not mean
// that nothing changed.
std::optional<Problem> ProjectDocument::startNew(const QString& defaultsPath)
{
    NewProjectStart start = newProjectFromDefaults(toFileSystemPath(defaultsPath));
    replaceProject(std::move(start.project), {});
    return std::move(start.defaultsProblem);
}

Outcome<Done> ProjectDocument::load(const QString& path)
{
    Outcome<StampedProject> loaded = loadStampedProject(toFileSystemPath(path));
    if (!loaded)
        return loaded.problem();
    replaceProject(std::move(loaded.value().project), QFileInfo(path).absoluteFilePath());
    // Must follow replaceProject, which resets the stamp. fileNamed comes last, so its listeners
    // find the stamp set.
    m_fileStamp = loaded.value().stamp;
    emit fileNamed(m_filePath);
    return Done{};
}

// Project, path and stamp are in place before the stack is cleared and the signals go out, so
// listeners read the new state. An empty path makes the project untitled. Clearing also leaves the
// stack clean, so the project counts as unmodified.
void ProjectDocument::replaceProject(Project project, const QString& path)
{
    m_project = std::move(project);
    m_filePath = path;
    m_fileStamp.reset();
    m_undoStack.clear();
    m_typingOpen = false;
    emit projectReplaced();
    emit changed({ProjectChange::Part::Whole});
    emit titleChanged();
}

Outcome<Done> ProjectDocument::save(const QString& path, bool overwriteChanges)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Compares absolute paths as text. The stamp is passed only when saving over the document's
    // own file; saving under another name, or with overwriteChanges, passes none.
    const bool ownFile = absolute == m_filePath && !overwriteChanges;
    const Outcome<std::optional<FileStamp>> saved =
        saveSharedProject(toFileSystemPath(path), m_project, ownFile ? m_fileStamp : std::nullopt, kWindowLockWait);
    if (!saved)
        return saved.problem();
    // Reached only after a successful write, so a failed save keeps the old path, stamp and
    // modified state.
    m_fileStamp = saved.value();
    m_filePath = absolute;
    m_undoStack.setClean();
    emit titleChanged();
    emit fileNamed(m_filePath);
    return Done{};
}

// Takes the stamp alone and does not read the project again. The next save then compares against
// the file as it is now. Without a file there is nothing to accept.
void ProjectDocument::acceptFileOnDisk()
{
    if (!m_filePath.isEmpty())
        m_fileStamp = stampAt(toFileSystemPath(m_filePath));
}

Outcome<Done> ProjectDocument::importJson(const QString& path)
{
    Outcome<Project> imported = importProject(toFileSystemPath(path));
    if (!imported)
        return imported.problem();
    replaceProject(std::move(imported.value()), {});
    // Has to come after replaceProject, which leaves the stack clean.
    markModified();
    return Done{};
}

Outcome<Done> ProjectDocument::exportJson(const QString& path) const
{
    return exportProject(toFileSystemPath(path), m_project);
}

Outcome<Done> ProjectDocument::writeReadMe(const QString& path, const ReadMeRequest& request) const
{
    // The qualifier is needed, as the member of the same name hides the free function.
    return pandolin::writeReadMe(toFileSystemPath(path), m_project, request);
}

Outcome<std::vector<std::filesystem::path>>
ProjectDocument::publish(const ReleasePlan& plan, const ReadMeRequest& profile, bool overwriteChanges)
{
    // Writes a released copy while m_project stays as it is, so a failure needs nothing undone.
    // m_filePath must not be empty.
    Outcome<ProjectWithOutputsWritten> written =
        saveSharedProjectWithOutputs(toFileSystemPath(m_filePath), released(m_project, plan),
                                     overwriteChanges ? std::nullopt : m_fileStamp, kWindowLockWait, profile);
    if (!written)
        return written.problem();
    // Repeats on the document what released did to the copy; the two must agree, or the project
    // would count as saved while differing from its file. It comes before setClean, so the state
    // after the release is the clean one and undoing it makes the project modified.
    release(plan);
    m_fileStamp = written.value().stamp;
    m_undoStack.setClean();
    emit fileNamed(m_filePath);
    return std::move(written.value().outputs);
}

bool ProjectDocument::isOwnFile(const QString& path) const
{
    return !m_filePath.isEmpty() && namesSameFile(toFileSystemPath(path), toFileSystemPath(m_filePath));
}

// The first keystroke gets joinsTyping false and starts a step; the next gets true and may join
// it. push clears the flag, so it is set again afterwards. The flag is shared with typeFileComment
// and does not record which field was typed in.
void ProjectDocument::typeText(TextField field, std::string text, const QString& fieldName)
{
    const bool joinsTyping = m_typingOpen;
    push(new TypedFieldEdit(m_target, field, std::move(text), fieldName, joinsTyping));
    m_typingOpen = true;
}

void ProjectDocument::typeFileComment(int item, std::string comment)
{
    const bool joinsTyping = m_typingOpen;
    push(new FileCommentEdit(m_target, item, std::move(comment), joinsTyping));
    m_typingOpen = true;
}

// Adds no step; it only makes the next keystroke start a new one.
void ProjectDocument::endTyping()
{
    m_typingOpen = false;
}

void ProjectDocument::addHistoryRow(HistoryRow row)
{
    push(new HistoryRowAdd(m_target, std::move(row)));
}

void ProjectDocument::release(const ReleasePlan& plan)
{
    push(new ReleaseEdit(m_target, plan));
}

void ProjectDocument::setOutputs(std::vector<ProjectOutput> outputs, std::optional<std::string> downloadUrl)
{
    push(new OutputsChange(m_target, std::move(outputs), std::move(downloadUrl)));
}

void ProjectDocument::setHistoryRow(int position, HistoryRow row)
{
    push(new HistoryRowChange(m_target, position, std::move(row)));
}

void ProjectDocument::deleteHistoryRows(std::vector<int> positions)
{
    push(new HistoryRowDelete(m_target, std::move(positions)));
}

void ProjectDocument::setAuthor(AuthorInfo author)
{
    push(new AuthorChange(m_target, std::move(author)));
}

// Both go into one command, so a single undo takes back author and sequence together.
void ProjectDocument::setAuthorAndSequence(AuthorInfo author, LayoutSequence sequence)
{
    push(new AuthorChange(m_target, std::move(author), std::move(sequence)));
}

void ProjectDocument::setLayout(Layout layout, LayoutSequence sequence)
{
    push(new LayoutChange(m_target, std::move(layout), std::move(sequence)));
}

void ProjectDocument::replaceFileTree(FileTree tree, std::string folderPath, bool rescan)
{
    push(new FileTreeReplace(m_target, std::move(tree), std::move(folderPath),
                             rescan ? FileTreeReplace::Cause::Rescan : FileTreeReplace::Cause::Scan));
}

void ProjectDocument::removeFileTreeItems(std::vector<FileTree::Index> items)
{
    push(new FileItemsRemoval(m_target, items));
}

// The stack has no step for a change the project does not hold; it stays
// away from its clean state until the next save.
void ProjectDocument::markModified()
{
    m_undoStack.resetClean();
}

// The stack takes ownership of edit and calls its redo() at once, which is what applies the
// change; callers must neither delete it nor change m_project themselves. Steps that had been
// undone are dropped. Clearing m_typingOpen keeps later typing from joining a step of another
// kind.
void ProjectDocument::push(QUndoCommand* edit)
{
    m_typingOpen = false;
    m_undoStack.push(edit);
}

// Closes the typing first, so a keystroke after an undo starts its own step instead of joining the
// one now on top.
void ProjectDocument::undo()
{
    m_typingOpen = false;
    m_undoStack.undo();
}

void ProjectDocument::redo()
{
    m_typingOpen = false;
    m_undoStack.redo();
}

} // namespace pandolin

/*
 * Holds the open project and carries out the file, clipboard and edit commands on it. Edits reach
 * the project as commands pushed on the undo stack, which apply themselves through m_target; whole
 * projects come in through replaceProject, which also resets the stack. File commands do their
 * reading or writing first and touch the document's state only after success. Here newProject and
 * open replace the project without the save question, so askToSaveChanges has to come before them,
 * while importJson asks it itself.
 */
#include "app/ProjectDocument.h"

#include "app/DefaultReadMePath.h"
#include "app/ProblemMessage.h"
#include "model/FileTreeRemoval.h"
#include "readmeformats/DownloadAddress.h"
#include "system/FileSystemPath.h"
#include "encoding/ShiftJis.h"
#include "storage/SameFile.h"
#include "usecases/NewProjects.h"
#include "usecases/ProjectFiles.h"
#include "usecases/ProjectTransfer.h"
#include "ui/ReadMeText.h"
#include "usecases/ReadMeWriting.h"
#include "usecases/TreeListing.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>

namespace pandolin {
namespace {

const char* const kUntitled = "Untitled";
const char* const kProjectFilter = "Pandolin ﾌｧｲﾙ (*.pdl)";
const char* const kAllFilesFilter = "全てのﾌｧｲﾙ (*.*)";
const char* const kTextFilter = "ﾃｷｽﾄ ﾌｧｲﾙ (*.txt)";
const char* const kMarkdownFilter = "Markdown ﾌｧｲﾙ (*.md)";
const char* const kJsonFilter = "JSON ﾌｧｲﾙ (*.json)";
const char* const kImportCaption = "ｲﾝﾎﾟｰﾄ";
const char* const kExportCaption = "ｴｸｽﾎﾟｰﾄ";
const char* const kSaveCaption = "名前を付けて保存";
const char* const kAskToSave = "%1 への変更を保存しますか?";
const char* const kCannotOpen = "ﾌｧｲﾙ %1 を開けませんでした。\n%2";
const char* const kCannotSave = "ﾌｧｲﾙ %1 に保存できませんでした。\n%2";
const char* const kCannotImport = "ﾌｧｲﾙ %1 をｲﾝﾎﾟｰﾄできませんでした。\n%2";
const char* const kCannotExport = "ﾌｧｲﾙ %1 にｴｸｽﾎﾟｰﾄできませんでした。\n%2";
const char* const kCannotWriteReadMe = "ReadMe ﾌｧｲﾙ %1 を書き込めませんでした。\n%2";
const char* const kIsTheProjectFile = "ﾌｧｲﾙ %1 はこのﾌﾟﾛｼﾞｪｸﾄのﾌｧｲﾙです。別のﾌｧｲﾙを選んでください。";
const char* const kReadMeWritten = "ReadMe を %1 に書き出しました。";
// Appended to the message that the ReadMe was written, hence the leading space.
const char* const kDownloadUrlLeftOut =
    " 設定のﾀﾞｳﾝﾛｰﾄﾞ先は使えない文字 %1 を含むため書きませんでした (ｵﾌﾟｼｮﾝ > ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先)。";
const char* const kReadMeCopied = "ReadMe をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。";
const char* const kFileTreeCopied = "ﾌｧｲﾙ構成の一覧をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。";
const char* const kNoFileTreeToCopy = "ﾌｧｲﾙ構成が空なので、何もｺﾋﾟｰしませんでした。";
const char* const kCannotCopyReadMe = "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰできませんでした。\n%1";
const char* const kDefaultsDamaged = "既定値ﾌｧｲﾙ %1 が読めないため、標準のﾚｲｱｳﾄで新規作成しました (%2)。";

// The literals hold UTF-8 bytes, so they are decoded here before any placeholder is filled.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

ProjectDocument::ProjectDocument(AppServices& services, QObject* parent) : ProjectEditor(parent), m_services(services)
{
}

QString ProjectDocument::title() const
{
    return m_filePath.isEmpty() ? utf8(kUntitled) : QFileInfo(m_filePath).fileName();
}

// The modified flag is nothing but the stack's clean state. After resetClean there is no clean
// position left, so undoing every step still leaves the project modified until setClean marks a
// new one.
void ProjectDocument::setModified(bool modified)
{
    if (modified)
        m_undoStack.resetClean();
    else
        m_undoStack.setClean();
}

void ProjectDocument::newProject()
{
    const QString defaultsPath = m_services.paths.defaultsFile();
    NewProjectStart start = newProjectFromDefaults(toFileSystemPath(defaultsPath));
    // The start holds a project to use even when it also reports a problem. The empty path makes
    // it untitled, so the first save asks for a name.
    replaceProject(std::move(start.project), {});
    if (start.defaultsProblem)
        emit statusMessage(utf8(kDefaultsDamaged).arg(defaultsPath, problemReason(*start.defaultsProblem)));
}

bool ProjectDocument::open(const QString& path)
{
    Outcome<Project> loaded = loadProject(toFileSystemPath(path));
    if (!loaded) {
        // Both values go into one arg call, so a path containing %2 is not mistaken for the place
        // of the reason.
        showError(utf8(kCannotOpen).arg(path, problemReason(loaded.problem())));
        return false;
    }
    // The absolute path keeps later saves on the same file if the program's working folder
    // changes.
    replaceProject(std::move(loaded.value()), QFileInfo(path).absoluteFilePath());
    emit fileNamed(m_filePath);
    return true;
}

// Project and path are set before any signal goes out, so listeners read the new state. Clearing
// the stack is needed because its steps belong to the old project, and it also makes the new one
// unmodified.
void ProjectDocument::replaceProject(Project project, const QString& path)
{
    m_project = std::move(project);
    m_filePath = path;
    m_undoStack.clear();
    m_typingOpen = false;
    emit projectReplaced();
    emit changed({ProjectChange::Part::Whole});
    emit titleChanged();
}

bool ProjectDocument::save()
{
    if (m_filePath.isEmpty())
        return saveAs();
    return saveTo(m_filePath);
}

bool ProjectDocument::saveAs()
{
    // An untitled project is offered as Untitled.pdl; one with a file is offered its present path.
    const QString proposed = m_filePath.isEmpty() ? title() + QStringLiteral(".pdl") : m_filePath;
    const QString path = m_services.prompts.chooseSaveFile(
        m_dialogParent, {utf8(kSaveCaption), proposed, {utf8(kProjectFilter), utf8(kAllFilesFilter)}, "pdl"});
    if (path.isEmpty())
        return false;
    return saveTo(path);
}

bool ProjectDocument::saveTo(const QString& path)
{
    const Outcome<Done> saved = saveProject(toFileSystemPath(path), m_project);
    if (!saved) {
        showError(utf8(kCannotSave).arg(path, problemReason(saved.problem())));
        return false;
    }
    // When called from save, path refers to m_filePath itself, so after this assignment it no
    // longer holds the text that was passed in.
    m_filePath = QFileInfo(path).absoluteFilePath();
    // The saved state becomes the clean position: undoing past it marks the project modified, and
    // redoing back to it clears the mark.
    m_undoStack.setClean();
    emit titleChanged();
    emit fileNamed(m_filePath);
    return true;
}

bool ProjectDocument::askToSaveChanges()
{
    if (!isModified())
        return true;
    switch (m_services.prompts.askYesNoCancel(m_dialogParent, utf8(kAskToSave).arg(title()))) {
    case Prompts::Answer::Yes:
        // For an untitled project this leads to the file dialog, and leaving that without a name
        // returns false as Cancel does.
        return save();
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

QString ProjectDocument::defaultReadMePath() const
{
    const ProgramPaths& paths = m_services.paths;
    // The project keeps its folder path in Shift_JIS, so it is converted first. The qualified name
    // calls the free function, not this method.
    return pandolin::defaultReadMePath(
        {fromShiftJis(m_project.folderPath).text, paths.programFolder(), paths.programFolderWritable(), m_filePath},
        m_services.settings.readMeOutputOptions().format);
}

// The ReadMe is built whole, in the encoding the profile names, and written at
// once; the project is read, not changed, so it is not marked modified.
void ProjectDocument::outputReadMe()
{
    // This one request decides both the dialog's filter and suffix and what is written, so a
    // Markdown ReadMe is offered with md and any other with txt.
    const ReadMeRequest request = readMeRequestFrom(m_services.settings);
    const bool markdown = request.options.format == ReadMeFormat::Markdown;
    const QString path = m_services.prompts.chooseSaveFile(
        m_dialogParent, {utf8(kSaveCaption),
                         defaultReadMePath(),
                         {utf8(markdown ? kMarkdownFilter : kTextFilter), utf8(kAllFilesFilter)},
                         markdown ? "md" : "txt"});
    // isTheProjectFile has already told the user when it returns true, so nothing more is shown
    // here.
    if (path.isEmpty() || isTheProjectFile(path))
        return;
    const Outcome<Done> written = writeReadMe(toFileSystemPath(path), m_project, request);
    if (!written) {
        showError(utf8(kCannotWriteReadMe).arg(path, problemReason(written.problem())));
        return;
    }
    QString message = utf8(kReadMeWritten).arg(QDir::toNativeSeparators(path));
    // A refused address does not stop the ReadMe; the message adds the code of the character that
    // kept the address out.
    if (request.refusedDownloadUrl)
        message += utf8(kDownloadUrlLeftOut).arg(characterCode(*request.refusedDownloadUrl));
    emit fileWritten(path, message);
}

void ProjectDocument::copyReadMe()
{
    const ReadMeRequest request = readMeRequestFrom(m_services.settings);
    const Outcome<std::string> bytes = readMeFor(m_project, request, title().toStdString());
    if (!bytes) {
        showError(utf8(kCannotCopyReadMe).arg(problemReason(bytes.problem())));
        return;
    }
    // The bytes are decoded with the encoding taken from the same options that produced them;
    // another one would garble the text.
    QGuiApplication::clipboard()->setText(readMeText(bytes.value(), fileEncoding(request.options)));
    emit statusMessage(utf8(kReadMeCopied));
}

void ProjectDocument::copyFileTree()
{
    const Outcome<std::string> listing =
        treeListingFor(m_project, m_services.settings.readMeOutputOptions(), title().toStdString());
    if (!listing) {
        showError(utf8(kCannotCopyReadMe).arg(problemReason(listing.problem())));
        return;
    }
    // An empty listing leaves the clipboard's contents alone.
    if (listing.value().empty()) {
        emit statusMessage(utf8(kNoFileTreeToCopy));
        return;
    }
    // The listing is decoded as Shift_JIS whatever encoding the profile names for the ReadMe.
    QGuiApplication::clipboard()->setText(readMeText(listing.value(), ReadMeEncoding::ShiftJis));
    emit statusMessage(utf8(kFileTreeCopied));
}

void ProjectDocument::importJson()
{
    // The question comes before the file dialog. If the user saves and then leaves that dialog,
    // the save stands and the project stays open.
    if (!askToSaveChanges())
        return;
    const QString path = m_services.prompts.chooseOpenFile(
        m_dialogParent, {utf8(kImportCaption), {}, {utf8(kJsonFilter), utf8(kAllFilesFilter)}, "json"});
    if (path.isEmpty())
        return;
    Outcome<Project> imported = importProject(toFileSystemPath(path));
    if (!imported) {
        showError(utf8(kCannotImport).arg(path, problemReason(imported.problem())));
        return;
    }
    // No path is given, so a later save asks for a project file rather than writing over the JSON
    // file.
    replaceProject(std::move(imported.value()), {});
    // This must follow replaceProject, which clears the stack to its clean state and would wipe
    // out the mark.
    markModified();
}

// The export proposes the project file's name, with .json, beside it. The
// project is read, not changed, so it is not marked modified.
void ProjectDocument::exportJson()
{
    // Only the last suffix is dropped: demo.v2.pdl gives demo.v2.json, and an untitled project
    // gives Untitled.json.
    const QString name = QFileInfo(title()).completeBaseName() + QStringLiteral(".json");
    const QString proposed = m_filePath.isEmpty() ? name : QFileInfo(m_filePath).dir().filePath(name);
    const QString path = m_services.prompts.chooseSaveFile(
        m_dialogParent, {utf8(kExportCaption), proposed, {utf8(kJsonFilter), utf8(kAllFilesFilter)}, "json"});
    if (path.isEmpty() || isTheProjectFile(path))
        return;
    const Outcome<Done> exported = exportProject(toFileSystemPath(path), m_project);
    if (!exported)
        showError(utf8(kCannotExport).arg(path, problemReason(exported.problem())));
}

// A ReadMe or an export written over the project's own file would lose it;
// says so when the path names that file.
bool ProjectDocument::isTheProjectFile(const QString& path)
{
    // An untitled project has no file to protect. Otherwise the files are compared, not the
    // spelling of the paths.
    if (m_filePath.isEmpty() || !namesSameFile(toFileSystemPath(path), toFileSystemPath(m_filePath)))
        return false;
    showError(utf8(kIsTheProjectFile).arg(path));
    return true;
}

void ProjectDocument::typeText(TextField field, std::string text, const QString& fieldName)
{
    // The flag is read before push, which clears it, and set again afterwards. Typing "ab" as two
    // calls passes false for the first, which starts a step, and true for the second, which may
    // join it. After endTyping or any other edit the next call passes false again.
    const bool joinsTyping = m_typingOpen;
    push(new TypedFieldEdit(m_target, field, std::move(text), fieldName, joinsTyping));
    m_typingOpen = true;
}

void ProjectDocument::typeFileComment(int item, std::string comment)
{
    const bool joinsTyping = m_typingOpen;
    // Comments share the flag with the text fields, so it can be true here after typing in a
    // field.
    push(new FileCommentEdit(m_target, item, std::move(comment), joinsTyping));
    m_typingOpen = true;
}

void ProjectDocument::endTyping()
{
    m_typingOpen = false;
}

void ProjectDocument::addHistoryRow(HistoryRow row)
{
    push(new HistoryRowAdd(m_target, std::move(row)));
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

void ProjectDocument::setAuthorAndSequence(AuthorInfo author, LayoutSequence sequence)
{
    // One command holds both parts, so a single undo restores the author and the sequence.
    push(new AuthorChange(m_target, std::move(author), std::move(sequence)));
}

void ProjectDocument::setLayout(Layout layout, LayoutSequence sequence)
{
    push(new LayoutChange(m_target, std::move(layout), std::move(sequence)));
}

void ProjectDocument::replaceFileTree(FileTree tree, std::string folderPath, bool rescan)
{
    push(new FileTreeReplace(m_target, std::move(tree), std::move(folderPath),
                             rescan ? "ﾌｧｲﾙ構成の再読み込み" : "ﾌｧｲﾙ構成の読み込み"));
}

void ProjectDocument::removeFileTreeItems(std::vector<FileTree::Index> items)
{
    // A removal is a replacement by a new tree without the items, with the folder path kept. The
    // current tree is only read here and changes when the command runs.
    push(new FileTreeReplace(m_target, withoutItems(m_project.files, items), m_project.folderPath,
                             "ﾌｧｲﾙ構成の項目の削除"));
}

// The stack has no step for a change the project does not hold; it stays
// away from its clean state until the next save.
void ProjectDocument::markModified()
{
    m_undoStack.resetClean();
}

// QUndoStack takes ownership of the command and runs its redo at once, so the project has changed
// when this returns. Steps that had been undone are dropped.
void ProjectDocument::push(QUndoCommand* edit)
{
    m_typingOpen = false;
    m_undoStack.push(edit);
}

void ProjectDocument::undo()
{
    // Typing after an undo or redo starts its own step instead of joining the one now on top.
    m_typingOpen = false;
    m_undoStack.undo();
}

void ProjectDocument::redo()
{
    m_typingOpen = false;
    m_undoStack.redo();
}

void ProjectDocument::showError(const QString& text)
{
    m_services.prompts.showError(m_dialogParent, text);
}

} // namespace pandolin

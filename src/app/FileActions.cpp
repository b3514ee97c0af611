/*
 * Runs the user's file commands by asking through m_services.prompts, acting on m_document and
 * reporting by signal, status text or error box. An empty path from a file prompt means the user
 * cancelled and ends the command without a message. Saving and releasing first try without force;
 * when the problem is one changedMeanwhile recognises, a Yes from the user leads to a second,
 * forced try. Writing ReadMes forks on whether the project keeps outputs and whether their folder
 * is known, while releasing forks on whether the project has a file. The save question guards the
 * commands that replace the project, so a false from save or saveAs must reach it unchanged.
 */
#include "app/FileActions.h"

#include "app/DefaultReadMePath.h"
#include "app/ProposedFileName.h"
#include "wording/JapaneseFaultText.h"
#include "document/ProjectDocument.h"
#include "readmeformats/DownloadAddress.h"
#include "readmeformats/ReadMeFormats.h"
#include "encoding/ShiftJis.h"
#include "system/FileSystemPath.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/ReadMeWriting.h"
#include "usecases/SharedProjectFile.h"
#include "ui/ReadMeCheckDialog.h"
#include "system/HistoryRowDate.h"
#include "ui/ReleaseArchiveDialog.h"
#include "ui/ReleaseDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace pandolin {
namespace {

QStringList writtenPaths(const std::vector<std::filesystem::path>& paths)
{
    QStringList written;
    for (const std::filesystem::path& path : paths)
        written << fromFileSystemPath(path);
    return written;
}

// The texts are UTF-8 bytes, so they go through QString::fromUtf8 before use. Where a text has
// several places, one arg call fills them together: a path such as "a%2.pdl" keeps its "%2", which
// a chained second arg would replace with the next value.
const char* const kProjectFilter = "Pandolin ﾌｧｲﾙ (*.pdl)";
const char* const kAllFilesFilter = "全てのﾌｧｲﾙ (*.*)";
const char* const kJsonFilter = "JSON ﾌｧｲﾙ (*.json)";
const char* const kOpenCaption = "開く";
const char* const kImportCaption = "ｲﾝﾎﾟｰﾄ";
const char* const kNothingToCheck = "ReadMeの確認: 読む人のﾂｰﾙによって違って見えるところはありません。";
const char* const kCheckFound = "ReadMeの確認: 読む人のﾂｰﾙによって違って見えるところが %1 か所あります。";
const char* const kFieldElsewhere =
    "「%1」はﾌｫｰﾑにない欄です。ｵﾌﾟｼｮﾝのﾕｰｻﾞｰ情報、ReadMe.txt設定、新規履歴で変えられます。";
const char* const kExportCaption = "ｴｸｽﾎﾟｰﾄ";
const char* const kSaveCaption = "名前を付けて保存";
const char* const kAskToSave = "%1 への変更を保存しますか?";
const char* const kCannotOpen = "ﾌｧｲﾙ %1 を開けませんでした。\n%2";
const char* const kCannotSave = "ﾌｧｲﾙ %1 に保存できませんでした。\n%2";
const char* const kOverwriteOthersChange = "ﾌｧｲﾙ %1 は、読み込んだ後に他のﾌﾟﾛｸﾞﾗﾑで書き換えられています。"
                                           "上書きすると、その変更は失われます。上書きしますか?";
const char* const kNotSaved = "保存しませんでした。ﾌｧｲﾙ %1 はそのままです。";
const char* const kCannotImport = "ﾌｧｲﾙ %1 をｲﾝﾎﾟｰﾄできませんでした。\n%2";
const char* const kCannotExport = "ﾌｧｲﾙ %1 にｴｸｽﾎﾟｰﾄできませんでした。\n%2";
const char* const kCannotWriteReadMe = "ReadMe ﾌｧｲﾙ %1 を書き込めませんでした。\n%2";
const char* const kIsTheProjectFile = "ﾌｧｲﾙ %1 はこのﾌﾟﾛｼﾞｪｸﾄのﾌｧｲﾙです。別のﾌｧｲﾙを選んでください。";
const char* const kReadMeWritten = "ReadMe を %1 に書き出しました。";
const char* const kArchiveWritten = "配布ﾌｧｲﾙを %1 に作成しました。";
const char* const kReleased = "版 %1 を公開しました (元に戻すで取り消せます)。";
const char* const kReleasedAndWritten =
    "版 %1 を公開しました。%2 に保存し、%3 を書き出しました (元に戻すで取り消せます)。";
const char* const kNotReleased = "版 %1 を公開しませんでした。ﾌｧｲﾙ %2 はそのままです。";
const char* const kCannotRelease = "版 %1 を公開できませんでした。ﾌｧｲﾙ %2 を書き込めません。"
                                   "ﾌﾟﾛｼﾞｪｸﾄも出力もそのままです。\n%3";
const char* const kProjectSaved = "ﾌﾟﾛｼﾞｪｸﾄを %1 に保存しました。";
// Starts with a space because announceWritten appends it to the finished kReadMeWritten sentence.
const char* const kDownloadUrlLeftOut =
    " 設定のﾀﾞｳﾝﾛｰﾄﾞ先は使えない文字 %1 を含むため書きませんでした (ｵﾌﾟｼｮﾝ > ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先)。";
const char* const kDefaultsDamaged = "既定値ﾌｧｲﾙ %1 が読めないため、標準のﾚｲｱｳﾄで新規作成しました (%2)。";

} // namespace

FileActions::FileActions(ProjectDocument& document, AppServices& services, QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_document(document), m_services(services), m_dialogParent(dialogParent)
{
}

void FileActions::newProject()
{
    if (askToSaveChanges())
        startNew();
}

// A damaged defaults file gives the starter's project and a word in the status bar.
void FileActions::startNew()
{
    const QString defaultsPath = m_services.paths.defaultsFile();
    // A returned problem is no failure of the command: a new project has been started either way,
    // so it is told in the status bar and not in an error box.
    if (const std::optional<Problem> problem = m_document.startNew(defaultsPath))
        emit statusMessage(QString::fromUtf8(kDefaultsDamaged).arg(defaultsPath, japaneseText(*problem)));
}

void FileActions::openProject()
{
    if (!askToSaveChanges())
        return;
    const QString path = m_services.prompts.chooseOpenFile(
        m_dialogParent, {QString::fromUtf8(kOpenCaption),
                         {},
                         {QString::fromUtf8(kProjectFilter), QString::fromUtf8(kAllFilesFilter)},
                         "pdl"});
    if (!path.isEmpty())
        open(path);
}

// The error is shown here, so openProject and openAfterSaveQuestion can ignore the result; it is
// for callers that need to know whether the file was loaded.
bool FileActions::open(const QString& path)
{
    const Outcome<Done> loaded = m_document.load(path);
    if (!loaded)
        showError(QString::fromUtf8(kCannotOpen).arg(path, japaneseText(loaded.problem())));
    return static_cast<bool>(loaded);
}

void FileActions::openAfterSaveQuestion(const QString& path)
{
    if (askToSaveChanges())
        open(path);
}

bool FileActions::save()
{
    // A project without a file path has nowhere to go yet, so Save becomes Save As.
    if (m_document.filePath().isEmpty())
        return saveAs();
    return saveTo(m_document.filePath());
}

bool FileActions::saveAs()
{
    // A project read from /work/tool.pdl is proposed under that same path; an untitled one gets a
    // bare name made from its contents, with ".pdl" added.
    const QString proposed = m_document.filePath().isEmpty()
                                 ? proposedFileBaseName(m_document.project()) + QStringLiteral(".pdl")
                                 : m_document.filePath();
    const QString path = m_services.prompts.chooseSaveFile(
        m_dialogParent, {QString::fromUtf8(kSaveCaption),
                         proposed,
                         {QString::fromUtf8(kProjectFilter), QString::fromUtf8(kAllFilesFilter)},
                         "pdl"});
    // This false passes through save to askToSaveChanges, so cancelling the file choice also stops
    // the command that wanted to replace the project.
    if (path.isEmpty())
        return false;
    return saveTo(path);
}

// Another program's change since the project was read is replaced only
// after the question.
bool FileActions::saveTo(const QString& path)
{
    // Not const, because a forced second attempt may replace this result before it is checked for
    // the last time.
    Outcome<Done> saved = m_document.save(path);
    // Any other problem skips the question and goes straight to the error box below, since forcing
    // the save is only the answer to another program's change.
    if (!saved && changedMeanwhile(saved.problem())) {
        // No and Cancel count alike here: only a clear Yes may overwrite the other program's work.
        if (m_services.prompts.askYesNoCancel(m_dialogParent, QString::fromUtf8(kOverwriteOthersChange).arg(path)) !=
            Prompts::Answer::Yes) {
            emit statusMessage(QString::fromUtf8(kNotSaved).arg(path));
            // Declining is not an error, so there is no error box, but the result must still be
            // false: the edits are unsaved and a following New or Open would lose them.
            return false;
        }
        // The flag lets the save replace the changed file. It can still fail for other reasons, so
        // both attempts share the check that follows.
        saved = m_document.save(path, true);
    }
    if (!saved) {
        showError(QString::fromUtf8(kCannotSave).arg(path, japaneseText(saved.problem())));
        return false;
    }
    emit statusMessage(QString::fromUtf8(kProjectSaved).arg(QDir::toNativeSeparators(path)));
    return true;
}

bool FileActions::askToSaveChanges()
{
    // An unmodified project has nothing to lose, so the command goes on without a question.
    if (!m_document.isModified())
        return true;
    switch (m_services.prompts.askYesNoCancel(m_dialogParent, QString::fromUtf8(kAskToSave).arg(m_document.title()))) {
    case Prompts::Answer::Yes:
        // Yes alone does not let the command go on. For an untitled project save opens the file
        // choice, and a cancel or a failed write there gives false.
        return save();
    case Prompts::Answer::No:
        // No gives up the changes, so the command that asked may replace the project.
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

ReadMeFolders FileActions::readMeFolders() const
{
    const ProgramPaths& paths = m_services.paths;
    // The project holds the folder path in Shift_JIS, so it is decoded before it is handed on with
    // the program's folder and the project file's path.
    return {fromShiftJis(m_document.project().folderPath).text, paths.programFolder(), paths.programFolderWritable(),
            m_document.filePath()};
}

QString FileActions::defaultReadMePath() const
{
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function that does the work.
    return pandolin::defaultReadMePath(readMeFolders(), m_services.settings.readMeOutputOptions().format);
}

// A project that keeps its outputs gets them all, in its folder or beside
// its file with no question, else each where the user says; one from before
// they were kept gets its ReadMe where the user says, in the profile's
// format.
void FileActions::writeReadMe()
{
    // The settings are read once, so the outputs and the closing message are based on the same
    // profile.
    const ReadMeRequest profile = readMeRequestFrom(m_services.settings);
    const Project& project = m_document.project();
    if (project.outputs.empty()) {
        writeAskedReadMe(profile);
        return;
    }
    if (hasOutputFolder(project, toFileSystemPath(m_document.filePath())))
        writeEveryOutput(profile);
    else
        writeEachOutputWhereAsked(profile);
}

QString FileActions::askReadMePath(const QString& proposed, ReadMeFormat format)
{
    const ReadMeFormatDescription& described = describe(format);
    const QString path = m_services.prompts.chooseSaveFile(
        m_dialogParent, {QString::fromUtf8(kSaveCaption),
                         proposed,
                         {QString::fromUtf8(described.filter), QString::fromUtf8(kAllFilesFilter)},
                         QString::fromUtf8(described.suffix)});
    // refuseOwnFile has already shown its error, so callers treat a refused path like a cancel and
    // stay silent.
    if (path.isEmpty() || refuseOwnFile(path))
        return {};
    return path;
}

// The profile's one output, with the project's download address where it has one.
void FileActions::writeAskedReadMe(const ReadMeRequest& profile)
{
    const Project& project = m_document.project();
    // This runs only for a project whose own output list is empty. The call to front relies on
    // outputsOf then supplying an entry from the profile.
    const ReadMeRequest request = requestFor(project, outputsOf(project, profile).front(), profile);
    const QString path = askReadMePath(defaultReadMePath(), request.options.format);
    if (path.isEmpty())
        return;
    const Outcome<Done> written = m_document.writeReadMe(path, request);
    if (!written) {
        showError(QString::fromUtf8(kCannotWriteReadMe).arg(path, japaneseText(written.problem())));
        return;
    }
    announceWritten({path}, profile);
}

// Every path is asked before any file is written; a cancel writes none.
void FileActions::writeEachOutputWhereAsked(const ReadMeRequest& profile)
{
    const Project& project = m_document.project();
    QStringList paths;
    for (const ProjectOutput& output : project.outputs) {
        const QString path = askReadMePath(
            pandolin::defaultReadMePath(readMeFolders(), fromFileSystemPath(output.fileName)), output.options.format);
        // With three outputs, a cancel at the third question returns before the writing loop
        // starts, so the first two chosen paths are dropped as well.
        if (path.isEmpty())
            return;
        paths << path;
    }
    // paths[i] belongs to project.outputs[i], because the loop above either adds exactly one path
    // for each output, in order, or leaves the method. Skipping an output there would shift the
    // later files onto wrong paths.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const ProjectOutput& output = project.outputs[static_cast<std::size_t>(i)];
        const Outcome<Done> written = m_document.writeReadMe(paths[i], requestFor(project, output, profile));
        // The first failure ends the loop without the closing message. If the second of three
        // fails, the first is already on disk and the third is not tried.
        if (!written) {
            showError(QString::fromUtf8(kCannotWriteReadMe).arg(paths[i], japaneseText(written.problem())));
            return;
        }
    }
    announceWritten(paths, profile);
}

void FileActions::checkReadMe()
{
    std::vector<ReadMeFinding> findings = pandolin::checkReadMe(m_document.project());
    if (findings.empty()) {
        m_services.prompts.showStatus(m_dialogParent, QString::fromUtf8(kNothingToCheck));
        return;
    }
    // Counted and worded before the findings are moved into the dialog; after the move the
    // vector's contents can no longer be relied on.
    const QString counted = QString::fromUtf8(kCheckFound).arg(foundCount(findings));
    ReadMeCheckDialog dialog(std::move(findings), m_dialogParent);
    dialog.exec();
    m_services.prompts.showStatus(m_dialogParent, counted);
    // The jump waits until the modal dialog has closed, so that the focus can go to the form.
    // Nothing is chosen when the user just closes the dialog.
    if (dialog.chosen())
        goToField(*dialog.chosen());
}

// The form's edit of the finding, its cursor at the line; a field the form
// does not show is named with where it is edited.
void FileActions::goToField(const ReadMeFinding& finding)
{
    // finding.control is matched against the object names of the widgets below m_dialogParent, so
    // renaming an edit in the form breaks the jump to it.
    auto* edit = m_dialogParent->findChild<QWidget*>(QString::fromStdString(finding.control));
    // An edit inside a hidden parent also counts as not visible, and so gets the message instead
    // of a focus nobody could see.
    if (!edit || !edit->isVisible()) {
        m_services.prompts.showStatus(m_dialogParent, QString::fromUtf8(kFieldElsewhere).arg(finding.fieldName));
        return;
    }
    edit->window()->activateWindow();
    edit->setFocus();
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(edit); multiLine && finding.line > 0) {
        QTextCursor cursor(multiLine->document()->findBlockByNumber(finding.line - 1));
        multiLine->setTextCursor(cursor);
    }
}

void FileActions::writeEveryOutput(const ReadMeRequest& profile)
{
    const Outcome<std::vector<std::filesystem::path>> written =
        writeProjectOutputs(m_document.project(), toFileSystemPath(m_document.filePath()), profile);
    if (!written) {
        // The paths are worked out inside writeProjectOutputs, so only the problem can tell which
        // file failed.
        const QString path = QString::fromStdString(written.problem().file);
        showError(QString::fromUtf8(kCannotWriteReadMe).arg(path, japaneseText(written.problem())));
        return;
    }
    announceWritten(writtenPaths(written.value()), profile);
}

// Names each file written; the profile's download address, where the
// project takes it, when it was left out.
void FileActions::announceWritten(const QStringList& paths, const ReadMeRequest& profile)
{
    // Native separators are for the reader of the message; the signal carries the paths as they
    // came in.
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    QString message = QString::fromUtf8(kReadMeWritten).arg(shown.join(QString::fromUtf8("、")));
    // A refused address in the settings matters only where the project has none of its own. With a
    // project address set, nothing is appended, even if the profile's was refused.
    if (profile.refusedDownloadUrl && !m_document.project().downloadUrl)
        message += QString::fromUtf8(kDownloadUrlLeftOut).arg(characterCode(*profile.refusedDownloadUrl));
    emit fileWritten(paths, message);
}

// A project with a file is saved with every output, all or none, as the
// command-line tool releases; one never saved is released as an edit and its
// outputs written as ReadMe出力 writes them.
void FileActions::publishRelease()
{
    ReleaseDialog dialog(m_document.project(), newHistoryRowDate(m_services.clock), m_services.prompts, m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The plan may refer into the dialog, which therefore has to live until the last publish
    // below.
    const ReleasePlan& plan = dialog.plan();
    const QString version = fromShiftJis(plan.row.version).text;
    if (m_document.filePath().isEmpty()) {
        // The release is already an edit of the project when writeReadMe starts asking for paths,
        // so a cancel there leaves the new version in place; undo takes it back.
        m_document.release(plan);
        emit statusMessage(QString::fromUtf8(kReleased).arg(version));
        writeReadMe();
        return;
    }
    const ReadMeRequest profile = readMeRequestFrom(m_services.settings);
    const QString path = m_document.filePath();
    Outcome<std::vector<std::filesystem::path>> written = m_document.publish(plan, profile);
    // The same two-step as in saveTo: the first publish stops at another program's change, and
    // only a Yes repeats it with the same plan and profile, this time forced.
    if (!written && changedMeanwhile(written.problem())) {
        if (m_services.prompts.askYesNoCancel(m_dialogParent, QString::fromUtf8(kOverwriteOthersChange).arg(path)) !=
            Prompts::Answer::Yes) {
            emit statusMessage(QString::fromUtf8(kNotReleased).arg(version, path));
            return;
        }
        written = m_document.publish(plan, profile, true);
    }
    if (!written) {
        // The file that could not be written may be one of the outputs and not the project file,
        // so its name comes from the problem.
        const QString file = QString::fromStdString(written.problem().file);
        showError(QString::fromUtf8(kCannotRelease).arg(version, file, japaneseText(written.problem())));
        return;
    }
    const QStringList paths = writtenPaths(written.value());
    QStringList shown;
    for (const QString& output : paths)
        shown << QDir::toNativeSeparators(output);
    // Two outputs appear as one text, as in "a.txt、b.txt", after the version and the project file.
    // The paths in the signal are the outputs alone.
    emit fileWritten(paths, QString::fromUtf8(kReleasedAndWritten)
                                .arg(version, QDir::toNativeSeparators(path), shown.join(QString::fromUtf8("、"))));
}

void FileActions::packRelease()
{
    ReleaseArchiveDialog dialog(m_document.project(), readMeRequestFrom(m_services.settings),
                                m_document.filePath().toStdString(), m_dialogParent);
    // The result of exec is not used: createdArchive tells whether an archive was made, however
    // the dialog was closed.
    dialog.exec();
    if (!dialog.createdArchive().isEmpty())
        emit fileWritten({dialog.createdArchive()}, QString::fromUtf8(kArchiveWritten).arg(dialog.createdArchive()));
}

void FileActions::importJson()
{
    // The save question comes before the file choice, so a cancel at either point leaves the
    // project as it is.
    if (!askToSaveChanges())
        return;
    const QString path = m_services.prompts.chooseOpenFile(
        m_dialogParent, {QString::fromUtf8(kImportCaption),
                         {},
                         {QString::fromUtf8(kJsonFilter), QString::fromUtf8(kAllFilesFilter)},
                         "json"});
    if (path.isEmpty())
        return;
    const Outcome<Done> imported = m_document.importJson(path);
    if (!imported)
        showError(QString::fromUtf8(kCannotImport).arg(path, japaneseText(imported.problem())));
}

// The export proposes the project file's name, with .json, beside it; for a
// project never saved, the name Save would propose.
void FileActions::exportJson()
{
    // completeBaseName cuts only the last suffix: "tool.v2.pdl" gives "tool.v2" and so
    // "tool.v2.json", where baseName would leave just "tool".
    const QString baseName = m_document.filePath().isEmpty() ? proposedFileBaseName(m_document.project())
                                                             : QFileInfo(m_document.filePath()).completeBaseName();
    const QString name = baseName + QStringLiteral(".json");
    // Without a project file there is no folder to propose, so the bare name is passed on.
    const QString proposed =
        m_document.filePath().isEmpty() ? name : QFileInfo(m_document.filePath()).dir().filePath(name);
    const QString path = m_services.prompts.chooseSaveFile(
        m_dialogParent, {QString::fromUtf8(kExportCaption),
                         proposed,
                         {QString::fromUtf8(kJsonFilter), QString::fromUtf8(kAllFilesFilter)},
                         "json"});
    // The filter for all files lets the user pick the project file itself, which the export would
    // replace with JSON.
    if (path.isEmpty() || refuseOwnFile(path))
        return;
    const Outcome<Done> exported = m_document.exportJson(path);
    if (!exported)
        showError(QString::fromUtf8(kCannotExport).arg(path, japaneseText(exported.problem())));
}

// True means refused and already reported, so the caller just stops.
bool FileActions::refuseOwnFile(const QString& path)
{
    if (!m_document.isOwnFile(path))
        return false;
    showError(QString::fromUtf8(kIsTheProjectFile).arg(path));
    return true;
}

void FileActions::showError(const QString& text)
{
    m_services.prompts.showError(m_dialogParent, text);
}

} // namespace pandolin

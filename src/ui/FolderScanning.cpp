/*
 * Reads a folder into the project's file tree and reports the outcome. Choosing, dropping and
 * rescanning a folder all lead to scanKeepingComments(), which runs the scan, merges the old
 * comments into the new tree and asks before dropping any. Until showScannedTree() hands the
 * merged tree to the editor, the project is only read, so every earlier return leaves it as it
 * was. Failures to read a folder appear as error dialogs, while counts and remarks go out through
 * statusMessage. An editor must be set before a scan starts.
 */
#include "ui/FolderScanning.h"

#include "document/ProjectEditor.h"
#include "encoding/ShiftJis.h"
#include "scan/ScanExclusions.h"
#include "scan/ScannedName.h"
#include "system/FileSystemPath.h"
#include "system/ScanFilterProfile.h"
#include "system/StoredFolderPath.h"
#include "ui/AppServices.h"
#include "usecases/Rescan.h"
#include "wording/JapaneseFaultText.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <new>

namespace pandolin {
namespace {

const char* const kChooseFolderCaption = "フォルダの選択";
const char* const kFolderUnreadableMessage = "ﾌｫﾙﾀﾞｰ %1 を読めませんでした。\n%2";
const char* const kNotEnoughMemoryMessage = "ﾒﾓﾘｰが足りません。";
const char* const kScannedItemsMessage = "ﾌｧｲﾙ構成に %1 個の項目を読み込みました。";
const char* const kChangedNamesMessage =
    "%1 個のﾌｧｲﾙ名で、Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字と制御文字を '?' に、改行を \\n に置き換えました: %2";
const char* const kMoreChangedNames = " ほか %1 個";
const char* const kSkippedIgnoreFilesMessage =
    "%1 個の .gitignore を読みませんでした (通常のﾌｧｲﾙでないか、%2 MiB を超えています)。";
const char* const kNoFolderPathMessage =
    "ﾌｧｲﾙ構成を読み込んだﾌｫﾙﾀﾞｰが記録されていません。\nﾌｧｲﾙ構成ﾎﾞﾀﾝでﾌｫﾙﾀﾞｰを選んでください。";
const char* const kFolderGoneMessage = "ﾌｧｲﾙ構成を読み込んだﾌｫﾙﾀﾞｰが見つかりません。\n%1";
const char* const kCommentsCarriedMessage = "ｺﾒﾝﾄを %1 個残し、%2 個削除しました。";
const char* const kDroppedCommentsMessage = "削除したｺﾒﾝﾄ: %1";
const char* const kDropCommentsQuestion =
    "新しいﾌｧｲﾙ構成には、次の %1 個のｺﾒﾝﾄの項目がありません。\n%2\n\n"
    "これらのｺﾒﾝﾄを削除して読み込みますか?\n(｢いいえ｣か｢ｷｬﾝｾﾙ｣では今のﾌｧｲﾙ構成とｺﾒﾝﾄをそのまま残します)";
const char* const kMoreDroppedComments = "ほか %1 個";
const char* const kNewWithoutCommentMessage = "%1 個の新しい項目にｺﾒﾝﾄがありません (F8 で次の項目へ)。";
const char* const kScanNotTakenMessage = "ﾌｧｲﾙ構成は読み込まず、今のままにしました。";
// Limits the question's list alone; the status message after the scan names every dropped comment.
constexpr std::size_t kListedDroppedComments = 10;
const char* const kFolderPathChangedMessage =
    "ﾌｫﾙﾀﾞｰのﾊﾟｽの Shift-JIS で表せない文字を '?' に置き換えて記録しました。再読み込みではﾌｫﾙﾀﾞｰを選び直してください。";
const char* const kFolderPathMayDifferMessage =
    "記録されたﾌｫﾙﾀﾞｰのﾊﾟｽ %1 には '?' があり、Shift-JIS で表せない文字の代わりかもしれません。\n"
    "別のﾌｫﾙﾀﾞｰを読まないよう、ﾌｫﾙﾀﾞｰを選んでください。";

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The folder itself, or the nearest folder above it that still exists.
QString nearestExistingFolder(QString path)
{
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        // Each pass climbs one level: with /a/b/c and /a/b gone but /a there, the result is /a. A
        // path that is its own parent has nothing above it, and without this test the loop would
        // not end; the empty result tells the caller that nothing was found.
        if (parent == path)
            return {};
        path = parent;
    }
    return path;
}

// "/Tool/a.txt「comment」", in the user's text.
QString droppedComment(const DroppedComment& comment)
{
    return fromShiftJis(comment.path).text + QString::fromUtf8("「") + toWidgetText(comment.comment) +
           QString::fromUtf8("」");
}

// Not cut short: twelve dropped comments give twelve entries, as this is the record of what went.
QString droppedComments(const std::vector<DroppedComment>& dropped)
{
    QStringList listed;
    for (const DroppedComment& comment : dropped)
        listed << droppedComment(comment);
    return text(kDroppedCommentsMessage).arg(listed.join(QString::fromUtf8("、")));
}

// The question before comments are dropped: the first few of them, one a
// line, and how many more there are.
QString dropCommentsQuestion(const std::vector<DroppedComment>& dropped)
{
    QStringList lines;
    for (std::size_t i = 0; i < dropped.size() && i < kListedDroppedComments; ++i)
        lines << droppedComment(dropped[i]);
    // With 12 dropped comments, ten lines are listed and this one says 2 more; with exactly 10 it
    // is left out.
    if (dropped.size() > kListedDroppedComments)
        lines << text(kMoreDroppedComments).arg(dropped.size() - kListedDroppedComments);
    // The number is filled in before the comments, so that a "%1" or "%2" within a user's comment
    // is not taken for a place marker.
    return text(kDropCommentsQuestion).arg(dropped.size()).arg(lines.join(QLatin1Char('\n')));
}

// Where the folder chooser opens: the folder the tree was read from, or the
// nearest folder above it that still exists; the home folder when the
// project has none.
QString folderToStartFrom(const Project& project)
{
    const QString start = nearestExistingFolder(storedFolderPath(project));
    return start.isEmpty() ? QDir::homePath() : start;
}

// The first names that changed, as the file system holds them, then how
// many more.
QString changedNamesMessage(const FolderScanResult& scanned)
{
    QStringList names;
    for (const std::string& name : scanned.firstChangedNames)
        names << nameAsShown(name);
    QString message = text(kChangedNamesMessage).arg(scanned.changedNames).arg(names.join(QString::fromUtf8("、")));
    // The cast keeps the subtraction in signed numbers. With 12 changed names of which 5 are
    // listed, 7 are reported as more; when all are listed the difference is 0 and nothing is
    // added.
    if (const auto more = scanned.changedNames - static_cast<int>(scanned.firstChangedNames.size()); more > 0)
        message += text(kMoreChangedNames).arg(more);
    return message;
}

} // namespace

FolderScanning::FolderScanning(AppServices& services, QWidget& owner) : m_services(services), m_owner(owner) {}

QWidget* FolderScanning::dialogParent() const
{
    // Looked up at each call, since the owner's window changes if it is moved to another parent.
    return m_owner.window();
}

void FolderScanning::chooseFolderAndScan()
{
    if (!m_editor)
        return;
    const QString folder = m_services.prompts.chooseFolder(dialogParent(), text(kChooseFolderCaption),
                                                           folderToStartFrom(m_editor->project()));
    if (folder.isEmpty())
        return;
    scan(folder);
}

// Unlike the other two entry points this does not check for an editor: the caller makes sure one
// is set.
void FolderScanning::scan(const QString& folder)
{
    scanKeepingComments(toFileSystemPath(folder), false);
}

void FolderScanning::rescan()
{
    if (!m_editor)
        return;
    const StoredFolder stored = storedFolderToRescan(m_editor->project());
    // shown is the path as the messages name it, folder the one that is read. When the user
    // chooses another folder both are replaced together, so that a later error names the folder
    // really tried.
    QString shown = stored.path;
    std::filesystem::path folder = stored.onDisk;
    if (stored.state == StoredFolder::State::Missing) {
        m_services.prompts.showError(dialogParent(), text(kNoFolderPathMessage));
        return;
    }
    if (stored.state == StoredFolder::State::MayNameAnother) {
        m_services.prompts.showError(dialogParent(), text(kFolderPathMayDifferMessage).arg(shown));
        shown =
            m_services.prompts.chooseFolder(dialogParent(), text(kChooseFolderCaption), nearestExistingFolder(shown));
        if (shown.isEmpty())
            return;
        folder = toFileSystemPath(shown);
    }
    // With an error code the test does not throw: a folder that cannot be examined counts as gone.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        m_services.prompts.showError(dialogParent(), text(kFolderGoneMessage).arg(shown));
        return;
    }
    // A folder chosen in place of a doubtful stored path still counts as a rescan for the editor.
    scanKeepingComments(folder, true);
}

void FolderScanning::scanKeepingComments(const std::filesystem::path& folder, bool rescan)
{
    // What the status bar said is of the tree before this scan.
    emit statusMessage(QString());
    // Empty after a cancelled scan and after a failed one, whose error scanFolder() has already
    // shown.
    std::optional<FolderScanResult> scanned = scanFolder(folder);
    if (!scanned)
        return;
    // The scanned tree is given away here, so scanned->tree must not be read until the merged
    // files are put back into it below. The other members of scanned stay valid for the messages.
    RescannedFiles rescanned =
        filesKeepingComments(m_editor->project().files, std::move(scanned->tree), scanned->changedNameItems);
    // Anything but Yes refuses the new tree. With no comment to drop, no question comes up.
    if (!rescanned.dropped.empty() &&
        m_services.prompts.askYesNoCancel(dialogParent(), dropCommentsQuestion(rescanned.dropped)) !=
            Prompts::Answer::Yes) {
        emit statusMessage(text(kScanNotTakenMessage));
        return;
    }
    QString toDo;
    if (rescanned.newWithoutComment > 0)
        toDo = text(kNewWithoutCommentMessage).arg(rescanned.newWithoutComment);
    QString message;
    // Stays empty when the old tree had no comments to carry or drop, and showScannedTree() then
    // leaves it out. With none kept and 2 dropped it still appears.
    if (rescanned.kept > 0 || !rescanned.dropped.empty())
        message = text(kCommentsCarriedMessage).arg(rescanned.kept).arg(rescanned.dropped.size());
    if (!rescanned.dropped.empty())
        message += QLatin1Char(' ') + droppedComments(rescanned.dropped);
    scanned->tree = std::move(rescanned.files);
    showScannedTree(std::move(*scanned), toDo, message, rescan);
}

// What is left to do comes first, where a narrow status bar still shows it.
void FolderScanning::showScannedTree(FolderScanResult scanned, const QString& toDo, const QString& message, bool rescan)
{
    QStringList messages;
    if (!toDo.isEmpty())
        messages << toDo;
    // The size must be taken before the next statement moves the tree into the editor. After that,
    // only the counts, flags and names of scanned are used.
    messages << text(kScannedItemsMessage).arg(scanned.tree.size());
    m_editor->replaceFileTree(std::move(scanned.tree), std::move(scanned.folderPath), rescan);
    if (!message.isEmpty())
        messages << message;
    if (scanned.changedNames > 0)
        messages << changedNamesMessage(scanned);
    if (scanned.folderPathChanged)
        messages << text(kFolderPathChangedMessage);
    // The shift by 20 turns bytes into whole MiB: 1048576 bytes give 1.
    if (scanned.skippedIgnoreFiles > 0)
        messages << text(kSkippedIgnoreFilesMessage)
                        .arg(scanned.skippedIgnoreFiles)
                        .arg(ScanExclusions::kMaxGitIgnoreBytes >> 20);
    emit statusMessage(messages.join(QLatin1Char(' ')));
}

std::optional<FolderScanResult> FolderScanning::scanFolder(const std::filesystem::path& folder)
{
    // Read from the settings for each scan, so a changed filter applies from the next scan on. Its
    // summary goes both to the status bar and to the progress dialog.
    const ScanFilter filter = scanFilterFrom(m_services.settings);
    const QString summary = scanFilterSummary(filter);
    if (!summary.isEmpty())
        emit statusMessage(summary);
    try {
        return m_runner.run(dialogParent(), folder, filter, summary);
    } catch (const FolderScanError& error) {
        // Both values go in with one arg() call, which does not search the inserted path for
        // markers: a folder named "%2" stays as it is.
        m_services.prompts.showError(
            dialogParent(),
            text(kFolderUnreadableMessage).arg(fromFileSystemPath(error.folder()), japaneseText(error.fault())));
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like an unreadable folder, naming the one asked for,
        // as this exception carries no folder. Exceptions of other types pass on to the caller.
        m_services.prompts.showError(
            dialogParent(),
            text(kFolderUnreadableMessage).arg(fromFileSystemPath(folder), text(kNotEnoughMemoryMessage)));
        return std::nullopt;
    }
}

} // namespace pandolin

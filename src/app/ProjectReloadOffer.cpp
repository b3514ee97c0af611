#include "app/ProjectReloadOffer.h"

#include "app/FileActions.h"
#include "app/InBackground.h"
#include "app/NoticeBar.h"
#include "wording/JapaneseFaultText.h"
#include "document/ProjectDocument.h"
#include "system/FileSystemPath.h"
#include "ui/Prompts.h"
#include "usecases/ProjectFiles.h"

namespace pandolin {
namespace {

const char* const kRewritten = "ﾌｧｲﾙ %1 が他のﾌﾟﾛｸﾞﾗﾑで書き換えられました。"
                               "再読み込みすると、元に戻す履歴は新しく始まります。";
const char* const kRewrittenWhileModified =
    "ﾌｧｲﾙ %1 が他のﾌﾟﾛｸﾞﾗﾑで書き換えられました。このﾌﾟﾛｼﾞｪｸﾄには保存していない変更があります。"
    "どちらを残しますか? ﾌｧｲﾙの内容を読み込むと、この変更と元に戻す履歴は失われます。";
const char* const kReload = "再読み込み";
const char* const kIgnore = "無視";
const char* const kTakeTheFile = "ﾌｧｲﾙの内容を読み込む";
const char* const kKeepMine = "自分の変更を残す";
// %1 takes the title and %2 the fault's text, both in a single arg() call, so that a "%2" within
// the title is not taken for a placeholder.
const char* const kUnloadable = "ﾌｧｲﾙ %1 が他のﾌﾟﾛｸﾞﾗﾑで書き換えられましたが、読み込めません。\n%2\n"
                                "開いているﾌﾟﾛｼﾞｪｸﾄはそのままです。";
const char* const kRemoved = "ﾌｧｲﾙ %1 が削除されたか、名前が変わりました。"
                             "開いているﾌﾟﾛｼﾞｪｸﾄはそのままです。上書き保存すると作り直されます。";
const char* const kReloaded = "ﾌｧｲﾙ %1 を読み込み直しました。";
const char* const kKept = "ﾌｧｲﾙの変更は読み込んでいません。上書き保存するとﾌｧｲﾙの内容は置き換わります。";

} // namespace

ProjectReloadOffer::ProjectReloadOffer(ProjectDocument& document, FileActions& fileActions, Prompts& prompts,
                                       NoticeBar& bar, QObject* parent)
    : QObject(parent), m_document(document), m_fileActions(fileActions), m_prompts(prompts), m_bar(bar)
{
    connect(&document, &ProjectDocument::fileNamed, this, &ProjectReloadOffer::follow);
    // A replaced project without a path, such as a new one, has no file to follow, so the watch on
    // the former file must end here. With a path this handler does nothing, and following is left
    // to fileNamed.
    connect(&document, &ProjectDocument::projectReplaced, this, [this] {
        if (m_document.filePath().isEmpty())
            follow({});
    });
    // An edit or an undo can change which question fits while it is still open. Only a Reload
    // offer is asked anew; a told message must not turn into a question.
    connect(&document.undoStack(), &QUndoStack::cleanChanged, this, [this] {
        if (m_offer == Offer::Reload)
            offerReload();
    });
    connect(&m_watch, &ProjectFileWatch::rewritten, this, &ProjectReloadOffer::onRewritten);
    connect(&m_watch, &ProjectFileWatch::removed, this, &ProjectReloadOffer::onRemoved);
    connect(&m_watch, &ProjectFileWatch::restored, this, &ProjectReloadOffer::withdraw);
    connect(&bar, &NoticeBar::accepted, this, &ProjectReloadOffer::onAccepted);
    connect(&bar, &NoticeBar::dismissed, this, &ProjectReloadOffer::onDismissed);
}

// The project was read from or written to this file, or has none: what the
// file holds now is the project's own.
void ProjectReloadOffer::follow(const QString& path)
{
    withdraw();
    if (path.isEmpty())
        m_watch.stop();
    else
        m_watch.watch(path, m_document.fileStamp());
}

// Whether the file loads is found off this thread: a large project takes a
// while to read.
void ProjectReloadOffer::onRewritten()
{
    const quint64 check = ++m_check;
    inBackground(
        this,
        [path = toFileSystemPath(m_document.filePath())]() -> std::optional<Problem> {
            const Outcome<Project> loaded = loadProject(path);
            return loaded ? std::nullopt : std::optional(loaded.problem());
        },
        [check](ProjectReloadOffer& offer, const std::optional<Problem>& problem) { offer.onChecked(check, problem); });
}

// A check overtaken by what came since (another change, the file removed or
// restored, another file) says nothing.
void ProjectReloadOffer::onChecked(quint64 check, const std::optional<Problem>& problem)
{
    if (check != m_check)
        return;
    if (problem)
        tell(QString::fromUtf8(kUnloadable).arg(m_document.title(), japaneseText(*problem)));
    else
        offerReload();
}

void ProjectReloadOffer::onRemoved()
{
    ++m_check;
    tell(QString::fromUtf8(kRemoved).arg(m_document.title()));
}

// The question follows the unsaved changes as they come and go.
void ProjectReloadOffer::offerReload()
{
    m_offer = Offer::Reload;
    if (m_document.isModified())
        m_bar.ask(QString::fromUtf8(kRewrittenWhileModified).arg(m_document.title()), QString::fromUtf8(kTakeTheFile),
                  QString::fromUtf8(kKeepMine));
    else
        m_bar.ask(QString::fromUtf8(kRewritten).arg(m_document.title()), QString::fromUtf8(kReload),
                  QString::fromUtf8(kIgnore));
}

void ProjectReloadOffer::tell(const QString& text)
{
    m_offer = Offer::Told;
    m_bar.tell(text);
}

void ProjectReloadOffer::withdraw()
{
    ++m_check;
    m_offer = Offer::None;
    m_bar.dismiss();
}

// Opening the file again names it, which makes its bytes the project's own;
// a file that fails to load meanwhile is reported by the open, and the
// project stays.
void ProjectReloadOffer::onAccepted()
{
    // Cleared before opening, since a change of the undo stack's clean state during the open would
    // otherwise ask the question again.
    m_offer = Offer::None;
    const QString path = m_document.filePath();
    if (m_fileActions.open(path))
        m_prompts.showStatus(m_bar.window(), QString::fromUtf8(kReloaded).arg(m_document.title()));
}

// The user has seen the other program's change and keeps the window's
// project: the next save replaces that file without asking again.
void ProjectReloadOffer::onDismissed()
{
    if (m_offer == Offer::Reload) {
        m_document.acceptFileOnDisk();
        m_prompts.showStatus(m_bar.window(), QString::fromUtf8(kKept));
    }
    m_offer = Offer::None;
}

} // namespace pandolin

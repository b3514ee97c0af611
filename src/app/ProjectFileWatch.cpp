#include "app/ProjectFileWatch.h"

#include "app/InBackground.h"

#include <QApplication>
#include <QFileInfo>

#include <utility>

namespace pandolin {
namespace {

// Long enough for a writer's temporary file, its rename and the folder's
// notifications to come as one change.
constexpr int kSettleMilliseconds = 150;
// However busy the folder, a change is looked at within this time of the
// first notification after it.
constexpr qint64 kLongestSettleMilliseconds = 700;
// The look without notifications: a stat, which costs next to nothing.
constexpr int kPollMilliseconds = 500;

// The project's own content, before its key is known.
const QByteArray kOwn = QByteArrayLiteral("own");
// The own content of a file that changed before its bytes were read: no key.
const QByteArray kOwnUnknown;

} // namespace

ProjectFileWatch::ProjectFileWatch(QObject* parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] { check(true); });
    m_poll.setInterval(kPollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, [this] { check(false); });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ProjectFileWatch::onNotified);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ProjectFileWatch::onNotified);
}

void ProjectFileWatch::watch(const QString& path, const std::optional<FileStamp>& ownStamp)
{
    m_settle.stop();
    m_waitsForDialog = false;
    m_path = QFileInfo(path).absoluteFilePath();
    ++m_generation;
    m_keying = false;
    m_lookAgain = false;
    rewatch();
    const FileLook look = lookAt(m_path);
    m_ownStamp = ownStamp;
    m_seenStamp = look.stamp;
    m_seenKind = look.kind;
    m_ownContent.clear();
    m_ownContentRead = false;
    m_reportedContent = kOwn;
    keyInBackground(true);
    m_poll.start();
}

void ProjectFileWatch::stop()
{
    m_settle.stop();
    m_poll.stop();
    m_waitsForDialog = false;
    m_path.clear();
    ++m_generation;
    m_keying = false;
    rewatch();
}

void ProjectFileWatch::onNotified()
{
    if (m_path.isEmpty() || m_waitsForDialog)
        return;
    if (!m_settle.isActive())
        m_burst.start();
    if (!m_settle.isActive() || m_burst.elapsed() < kLongestSettleMilliseconds - kSettleMilliseconds)
        m_settle.start();
}

// The look first: only a changed one has its content read, off this thread.
void ProjectFileWatch::check(bool afterNotifications)
{
    if (m_path.isEmpty())
        return;
    m_waitsForDialog = QApplication::activeModalWidget() != nullptr;
    if (m_waitsForDialog) {
        m_settle.start();
        return;
    }
    rewatch();
    const FileLook look = lookAt(m_path);
    if (look.stamp != m_seenStamp || look.kind != m_seenKind) {
        m_seenStamp = look.stamp;
        m_seenKind = look.kind;
        if (look.kind == FileLook::Kind::Missing)
            report(missingKey());
        else if (look.stamp == m_ownStamp)
            report(kOwn);
        else if (m_keying)
            m_lookAgain = true;
        else
            keyInBackground(false);
    }
    if (afterNotifications)
        emit settled();
}

void ProjectFileWatch::keyInBackground(bool forOwnContent)
{
    if (m_path.isEmpty())
        return;
    m_keying = true;
    const quint64 generation = m_generation;
    inBackground(
        this, [path = m_path] { return contentOf(path); },
        [generation, forOwnContent](ProjectFileWatch& watch, const FileContent& content) {
            watch.keyed(generation, forOwnContent, content);
        });
}

// Bytes read after another program changed the file are not the project's
// own, however soon after the project was read.
void ProjectFileWatch::keyed(quint64 generation, bool forOwnContent, const FileContent& content)
{
    if (generation != m_generation)
        return;
    m_keying = false;
    if (forOwnContent) {
        const bool own = content.stamp && content.stamp == m_ownStamp;
        m_ownContent = own ? content.key : kOwnUnknown;
        m_ownContentRead = true;
        if (!own)
            report(content.key);
    } else {
        report(content.key == m_ownContent ? kOwn : content.key);
    }
    if (std::exchange(m_lookAgain, false) || (forOwnContent && m_seenStamp != m_ownStamp))
        keyInBackground(false);
}

void ProjectFileWatch::report(const QByteArray& content)
{
    if (content == m_reportedContent)
        return;
    m_reportedContent = content;
    if (content == kOwn)
        emit restored();
    else if (content == missingKey())
        emit removed();
    else
        emit rewritten();
}

// A file replaced by a rename is a new file, which a watch on the old one
// never sees: the file is watched anew each time before it is read, and its
// folder (the link's and the target's) sees the rename. A folder stays
// watched while it is wanted, so that no notification is lost; one removed
// and made again is watched again at the next look.
void ProjectFileWatch::rewatch()
{
    QStringList folders;
    if (!m_path.isEmpty()) {
        const QFileInfo file(m_path);
        folders << file.absolutePath();
        if (file.isSymLink() && !file.canonicalFilePath().isEmpty())
            folders << QFileInfo(file.canonicalFilePath()).absolutePath();
    }
    QStringList unwanted = m_watcher.files();
    for (const QString& folder : m_watcher.directories()) {
        if (!folders.contains(folder))
            unwanted << folder;
    }
    if (!unwanted.isEmpty())
        m_watcher.removePaths(unwanted);
    for (const QString& folder : std::as_const(folders)) {
        if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    }
    if (!m_path.isEmpty() && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

} // namespace pandolin

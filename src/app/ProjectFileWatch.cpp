#include "app/ProjectFileWatch.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace pandolin {
namespace {

// Long enough for a writer's temporary file, its rename and the folder's
// notifications to come as one change.
constexpr int kSettleMilliseconds = 150;

const QByteArray kMissing = QByteArrayLiteral("missing");
const QByteArray kUnreadable = QByteArrayLiteral("unreadable");

// What the file holds, as a digest of its bytes. Anything but a regular file
// is never opened: a pipe put in its place would block the program.
QByteArray contentOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return kMissing;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return kUnreadable;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return kUnreadable;
    return digest.result();
}

} // namespace

ProjectFileWatch::ProjectFileWatch(QObject* parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &ProjectFileWatch::check);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ProjectFileWatch::onNotified);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ProjectFileWatch::onNotified);
}

void ProjectFileWatch::watch(const QString& path)
{
    m_settle.stop();
    m_waitsForDialog = false;
    m_path = QFileInfo(path).absoluteFilePath();
    rewatch();
    m_ownContent = contentOf(m_path);
    m_reportedContent = m_ownContent;
}

void ProjectFileWatch::stop()
{
    m_settle.stop();
    m_waitsForDialog = false;
    m_path.clear();
    rewatch();
}

void ProjectFileWatch::onNotified()
{
    if (!m_path.isEmpty() && !m_waitsForDialog)
        m_settle.start();
}

void ProjectFileWatch::check()
{
    if (m_path.isEmpty())
        return;
    m_waitsForDialog = QApplication::activeModalWidget() != nullptr;
    if (m_waitsForDialog) {
        m_settle.start();
        return;
    }
    rewatch();
    report(contentOf(m_path));
    emit settled();
}

void ProjectFileWatch::report(const QByteArray& content)
{
    if (content == m_reportedContent)
        return;
    m_reportedContent = content;
    if (content == m_ownContent)
        emit restored();
    else if (content == kMissing)
        emit removed();
    else
        emit rewritten();
}

// A file replaced by a rename is a new file, which a watch on the old one
// never sees: the file is watched anew each time before it is read, and its
// folder (the link's and the target's) sees the rename. A folder stays
// watched while it is wanted, so that no notification is lost.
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
        if (!m_watcher.directories().contains(folder))
            m_watcher.addPath(folder);
    }
    if (!m_path.isEmpty() && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

} // namespace pandolin

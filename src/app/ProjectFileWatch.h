#pragma once

#include "app/FileContentKey.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace pandolin {

// Watches the open project's file for what other programs do to it. The bytes
// the program itself last read or wrote are the project's own; a change is
// reported once for each new content, after a burst of notifications has
// settled (within a second, however busy the folder is) and only while no
// modal dialog is open (a change seen meanwhile is reported when the dialog
// closes). The file's kind, size, identity and times are looked at first, on
// every notification and twice a second besides, which sees a folder removed
// and made again and a linked folder switched, where notifications stop; its
// bytes are read only when the look has changed, on a thread of their own,
// and never more than a reader reads.
class ProjectFileWatch : public QObject {
    Q_OBJECT

public:
    explicit ProjectFileWatch(QObject* parent = nullptr);

    // The bytes the file had at ownStamp (when the project was read from it
    // or written to it) are the project's own, and any change not yet
    // reported is forgotten; a file that has changed since is reported.
    void watch(const QString& path, const std::optional<FileStamp>& ownStamp);
    void stop();
    // The file watched, or an empty string when there is none.
    const QString& watchedPath() const { return m_path; }

    // Whether the bytes taken for the project's own have been read: a file
    // that changed before then and is put back is not known as its own again.
    bool hasReadOwnContent() const { return m_ownContentRead; }

    // Whether a change has been seen and waits for a modal dialog to close.
    bool waitsForDialog() const { return m_waitsForDialog; }

signals:
    // The file holds bytes other than the project's own.
    void rewritten();
    void removed();
    // After a change was reported, the file holds the project's own bytes again.
    void restored();
    // A burst of notifications was looked at, whether it changed anything or not.
    void settled();

private:
    void onNotified();
    void check(bool afterNotifications);
    void keyInBackground(bool forOwnContent);
    void keyed(quint64 generation, bool forOwnContent, const FileContent& content);
    // Reports the content once, unless it was the last one reported.
    void report(const QByteArray& content);
    void rewatch();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    QElapsedTimer m_burst; // since the first notification not yet looked at
    QString m_path;
    // Which look and content the project's own bytes have; the content is
    // known once its key has come.
    std::optional<FileStamp> m_ownStamp;
    QByteArray m_ownContent;
    // The look last seen, so that an unchanged one costs no read.
    std::optional<FileStamp> m_seenStamp;
    FileLook::Kind m_seenKind = FileLook::Kind::Missing;
    QByteArray m_reportedContent;
    // Counts the files watched, so that a key of an earlier one is dropped.
    quint64 m_generation = 0;
    bool m_keying = false;
    bool m_ownContentRead = false;
    bool m_lookAgain = false; // the look changed while a key was made
    bool m_waitsForDialog = false;
};

} // namespace pandolin

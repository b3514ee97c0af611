#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace pandolin {

// Watches the open project's file for what other programs do to it. The bytes
// the program itself last read or wrote are the project's own; a change is
// reported once for each new content, after a burst of notifications has
// settled and only while no modal dialog is open (a change seen meanwhile is
// reported when the dialog closes).
class ProjectFileWatch : public QObject {
    Q_OBJECT

public:
    explicit ProjectFileWatch(QObject* parent = nullptr);

    // The file's present bytes become the project's own, and any change not
    // yet reported is forgotten.
    void watch(const QString& path);
    void stop();
    // The file watched, or an empty string when there is none.
    const QString& watchedPath() const { return m_path; }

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
    void check();
    // Reports the content once, unless it was the last one reported.
    void report(const QByteArray& content);
    void rewatch();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
    QByteArray m_ownContent;
    QByteArray m_reportedContent;
    bool m_waitsForDialog = false;
};

} // namespace pandolin

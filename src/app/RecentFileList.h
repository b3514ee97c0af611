#pragma once

#include <QStringList>

namespace pandolin {

// The most recently opened or saved project files, newest first, at most four.
class RecentFileList {
public:
    static constexpr int kMaxEntries = 4;

    explicit RecentFileList(QStringList paths = {});

    void add(const QString& path);
    void remove(const QString& path);
    const QStringList& paths() const { return m_paths; }

private:
    QStringList m_paths;
};

} // namespace pandolin

#pragma once

#include <QString>
#include <QWidget>

class QStatusBar;

namespace pandolin {

class Prompts;

// Two buttons in the status bar beside the word that a file was written:
// open the file, or the folder it is in, with the desktop's default
// application. They go away as soon as the status bar says something else.
class WrittenFileOffer : public QWidget {
    Q_OBJECT

public:
    WrittenFileOffer(Prompts& prompts, QStatusBar* statusBar);

    // Shows message in the status bar with the two buttons for path.
    void offer(const QString& path, const QString& message);

private:
    void open(const QString& path);
    void onMessageChanged(const QString& message);

    Prompts& m_prompts;
    QStatusBar* m_statusBar;
    QString m_path;
    QString m_message;
};

} // namespace pandolin

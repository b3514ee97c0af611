#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPushButton;
class QStatusBar;

namespace pandolin {

class Prompts;

// Buttons in the status bar beside the word that files were written: open
// each file, or the folder the first is in, with the desktop's default
// application. They go away as soon as the status bar says something else.
class WrittenFileOffer : public QWidget {
    Q_OBJECT

public:
    WrittenFileOffer(Prompts& prompts, QStatusBar* statusBar);

    // Shows message in the status bar with the buttons for paths: 開く for
    // one file, one button named for each file of several.
    void offer(const QStringList& paths, const QString& message);

private:
    void open(const QString& path);
    void onMessageChanged(const QString& message);

    void showFileButtons();

    Prompts& m_prompts;
    QStatusBar* m_statusBar;
    QStringList m_paths;
    std::vector<QPushButton*> m_fileButtons;
    QPushButton* m_folderButton;
    QString m_message;
};

} // namespace pandolin

#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace pandolin {

struct FileDialogRequest {
    QString caption;
    QString proposedPath;  // folder and file name the dialog starts with
    QStringList filters;   // "Description (*.ext)", the first one selected
    QString defaultSuffix; // added to a name typed without an extension
};

// Every choice the program asks of the user (files, folders, questions) and
// every message it shows goes through here, so that tests can answer them.
class Prompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;

    // The chosen path, or an empty string when the user cancels.
    virtual QString chooseOpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // Asks before an existing file is replaced.
    virtual QString chooseSaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& startFolder) = 0;

    virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // A word of success, in the status bar of the main window that parent
    // belongs to; it asks nothing and waits for nothing.
    virtual void showStatus(QWidget* parent, const QString& text) = 0;
    // Opens the file or folder with the desktop's default application, and
    // tells done, later, whether it did: false when the desktop has none for
    // it (xdg-open ends with an exit code other than 0) or no opener starts.
    virtual void openExternally(const QString& path, std::function<void(bool opened)> done) = 0;
};

} // namespace pandolin

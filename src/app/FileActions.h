#pragma once

#include "ui/AppServices.h"

#include "app/DefaultReadMePath.h"
#include "readmeformats/ReadMeCheck.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace pandolin {

struct ReadMeRequest;

class ProjectDocument;

// What the File menu's commands do: each asks what it must (whether to save
// the changes, which file to open or write), has the document do the work and
// words in a message what went wrong, naming the file. A command that fails
// leaves the project, its path and its modified state as they were.
class FileActions : public QObject {
    Q_OBJECT

public:
    FileActions(ProjectDocument& document, AppServices& services, QWidget* dialogParent, QObject* parent = nullptr);

    // New after the save question; startNew without it, as the program starts.
    void newProject();
    void startNew();
    // Open after the save question and the choice of a file; open(path)
    // without either, openAfterSaveQuestion(path) with the question alone.
    void openProject();
    bool open(const QString& path);
    void openAfterSaveQuestion(const QString& path);
    bool save();
    bool saveAs();
    // Asks whether to save a modified project; false when the user cancels
    // or the save fails, so that whatever was to follow does not happen.
    bool askToSaveChanges();
    // Every output of the project (see writeReadMe in the source).
    void writeReadMe();
    // ﾌｧｲﾙ > ReadMeの確認: what readers' tools show differently, in its
    // dialog; a chosen finding's field gets the focus.
    void checkReadMe();
    // Replaces the project by one read from a JSON file, after the save
    // question; it is a new, untitled and modified project.
    void importJson();
    // ﾌｧｲﾙ > 配布ﾌｧｲﾙの作成: the release archive of the file tree, in its dialog.
    void packRelease();
    // A new version in one step: the dialog's plan as one edit, saved with
    // every output, all or none (an unsaved project's outputs are written as
    // ReadMe出力 writes them).
    void publishRelease();
    void exportJson();

    // Where the ReadMe is proposed: beside the scanned folder, the program or
    // the project file (see DefaultReadMePath).
    QString defaultReadMePath() const;

signals:
    void statusMessage(const QString& text);
    // Files other than the project were written; message tells so.
    void fileWritten(const QStringList& paths, const QString& message);

private:
    bool saveTo(const QString& path);
    void goToField(const ReadMeFinding& finding);
    ReadMeFolders readMeFolders() const;
    // The path chosen for a ReadMe, empty where the user cancels or chooses
    // the project's own file.
    QString askReadMePath(const QString& proposed, ReadMeFormat format);
    void writeAskedReadMe(const ReadMeRequest& profile);
    // Every output of a project that keeps them, beside its file or in its folder.
    void writeEveryOutput(const ReadMeRequest& profile);
    void writeEachOutputWhereAsked(const ReadMeRequest& profile);
    void announceWritten(const QStringList& paths, const ReadMeRequest& profile);
    // Says so when path names the project's own file, which writing over would lose.
    bool refuseOwnFile(const QString& path);
    void showError(const QString& text);

    ProjectDocument& m_document;
    AppServices& m_services;
    QWidget* m_dialogParent;
};

} // namespace pandolin

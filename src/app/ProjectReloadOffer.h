#pragma once

#include "app/ProjectFileWatch.h"
#include "usecases/Outcome.h"

#include <QObject>

#include <optional>

namespace pandolin {

class FileActions;
class NoticeBar;
class ProjectDocument;
class Prompts;

// When another program rewrites or removes the open project's file, says so
// in the notice bar and offers to reload it; with unsaved changes it asks
// which to keep. Nothing is reloaded without the user's word, and a file
// that no longer loads is told, never reloaded; whether it loads is found
// on a thread of the pool, so a large file never stops the window. A reload is an Open of the
// same file: the undo history starts anew.
class ProjectReloadOffer : public QObject {
    Q_OBJECT

public:
    ProjectReloadOffer(ProjectDocument& document, FileActions& fileActions, Prompts& prompts, NoticeBar& bar,
                       QObject* parent = nullptr);

    const ProjectFileWatch& fileWatch() const { return m_watch; }

private:
    enum class Offer { None, Reload, Told };

    void follow(const QString& path);
    void onRewritten();
    void onChecked(quint64 check, const std::optional<Problem>& problem);
    void onRemoved();
    void offerReload();
    void tell(const QString& text);
    void withdraw();
    void onAccepted();
    void onDismissed();

    ProjectDocument& m_document;
    FileActions& m_fileActions;
    Prompts& m_prompts;
    NoticeBar& m_bar;
    ProjectFileWatch m_watch;
    Offer m_offer = Offer::None;
    quint64 m_check = 0; // counts the loads begun to check a change, so that only the last one speaks
};

} // namespace pandolin

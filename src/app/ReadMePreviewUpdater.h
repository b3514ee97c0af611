#pragma once

#include "model/Project.h"
#include "system/Settings.h"
#include "usecases/ReadMeWriting.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

namespace pandolin {

class ProjectDocument;
class ReadMePreviewPane;

// Keeps the preview pane showing the document's ReadMe. A change makes a
// ReadMe as soon as the changes of the moment are in, while the pane is in
// view: a copy of the project, which shares the document's file tree, is
// handed to a worker thread. One ReadMe is made at a time; changes that come
// meanwhile make the next one once it is done, and a result overtaken by a
// later change is thrown away. Nothing is generated while the pane is
// hidden.
class ReadMePreviewUpdater : public QObject {
    Q_OBJECT

public:
    ReadMePreviewUpdater(ProjectDocument& doc, Settings& settings, ReadMePreviewPane& pane, QObject* parent = nullptr);
    ~ReadMePreviewUpdater() override;

    // How many ReadMes were started for the pane, and how many of those that
    // came back were made from the one before by replacing what changed.
    int generationCount() const { return m_generations; }
    int revisionCount() const { return m_revisions; }
    // The one thread the ReadMes are made on.
    QThreadPool& workerThread() { return m_worker; }
    // No change waits for its timer and no ReadMe is being made.
    bool isIdle() const { return !m_changesIn.isActive() && !m_running; }

public slots:
    // The project or the download address changed; the document's changes
    // arrive by themselves.
    void onSourceChanged();
    // While the layout dialog runs, the pane shows its working layout and,
    // where it makes one, its choice of leaving out empty items in place of
    // the project's and the profile's; at its end, those again.
    void showWorkingLayout(const Layout& layout, const LayoutSequence& sequence,
                           std::optional<bool> leaveOutEmptyItems);
    void endWorkingLayout();
    // The pane shows the project's output at this place in its outputs (see
    // outputsOf), or its last where it has fewer.
    void chooseOutput(int index);

public:
    struct Made;
    struct Generated;

private:
    void generateIfStale();
    Project takeSnapshot() const;
    ReadMeRequest takeRequest() const;

    ProjectDocument& m_doc;
    Settings& m_settings;
    ReadMePreviewPane& m_pane;
    // Runs out once the event loop is back: every change one edit announces
    // is in.
    QTimer m_changesIn;
    // One thread makes every ReadMe, so that what a thread keeps for the
    // next layout (fonts and their caches) is kept once.
    QThreadPool m_worker;
    std::uint64_t m_revision = 1;
    std::uint64_t m_requested = 0;
    int m_generations = 0;
    int m_revisions = 0;
    std::shared_ptr<const Made> m_made; // the last ReadMe that came back
    bool m_running = false;
    struct WorkingLayout {
        Layout layout;
        LayoutSequence sequence;
        std::optional<bool> leaveOutEmptyItems;
    };
    std::optional<WorkingLayout> m_workingLayout;
    int m_chosenOutput = 0;
};

} // namespace pandolin

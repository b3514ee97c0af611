#pragma once

#include "model/Project.h"
#include "system/Settings.h"
#include "usecases/ReadMeWriting.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

namespace pandolin {

class ProjectDocument;
class ReadMePreviewPane;

// Keeps the preview pane showing the document's ReadMe. A change only
// restarts a short timer, so typing never waits for a ReadMe; when the timer
// runs out and the pane is in view, a copy of the project is handed to a
// worker thread. A result overtaken by a later change is thrown away, and
// nothing is generated while the pane is hidden.
class ReadMePreviewUpdater : public QObject {
    Q_OBJECT

public:
    ReadMePreviewUpdater(ProjectDocument& doc, Settings& settings, ReadMePreviewPane& pane, QObject* parent = nullptr);
    ~ReadMePreviewUpdater() override;

    // How many ReadMes were started for the pane.
    int generationCount() const { return m_generations; }
    // No change waits for its timer and no ReadMe is being made.
    bool isIdle() const { return !m_debounce.isActive() && m_running == 0; }

public slots:
    // The project or the download address changed; the document's changes
    // arrive by themselves.
    void onSourceChanged();
    // While the layout dialog runs, the pane shows its working layout and its
    // choice of leaving out empty items in place of the project's and the
    // profile's; at its end, those again.
    void showWorkingLayout(const Layout& layout, const LayoutSequence& sequence, bool leaveOutEmptyItems);
    void endWorkingLayout();

private:
    struct Generated;

    void generateIfStale();
    std::unique_ptr<Project> takeSnapshot();
    ReadMeRequest takeRequest() const;

    ProjectDocument& m_doc;
    Settings& m_settings;
    ReadMePreviewPane& m_pane;
    QTimer m_debounce;
    std::uint64_t m_revision = 1;
    std::uint64_t m_requested = 0;
    int m_generations = 0;
    int m_running = 0;
    struct WorkingLayout {
        Layout layout;
        LayoutSequence sequence;
        bool leaveOutEmptyItems;
    };
    std::optional<WorkingLayout> m_workingLayout;
    // A project copy no worker holds any more, to copy the next snapshot over.
    std::unique_ptr<Project> m_spareSnapshot;
};

} // namespace pandolin

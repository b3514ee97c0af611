#pragma once

#include "platform/Settings.h"

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace pandolin {

class CPandolinDoc;
class ReadMePreviewPane;

// Keeps the preview pane showing the document's ReadMe. A change only
// restarts a short timer, so typing never waits for a ReadMe; when the timer
// runs out and the pane is in view, a copy of the project is handed to a
// worker thread. A result overtaken by a later change is thrown away, and
// nothing is generated while the pane is hidden.
class ReadMePreviewUpdater : public QObject {
    Q_OBJECT

public:
    ReadMePreviewUpdater(CPandolinDoc& doc, Settings& settings, ReadMePreviewPane& pane, QObject* parent = nullptr);

    // How many ReadMes were started for the pane.
    int generationCount() const { return m_nGenerations; }

public slots:
    // The project or the download address changed.
    void OnSourceChanged();

private:
    void generateIfStale();

    CPandolinDoc& m_doc;
    Settings& m_settings;
    ReadMePreviewPane& m_pane;
    QTimer m_debounce;
    std::uint64_t m_nRevision = 1;
    std::uint64_t m_nRequested = 0;
    int m_nGenerations = 0;
};

} // namespace pandolin

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace pandolin {

class HelpWindow;
class ProgramPaths;

// What the Help menu's commands and the help keys do: the help in a window
// of its own (one, raised again when asked again), the pointer that asks a
// control for its help, and the about box.
class HelpActions : public QObject {
    Q_OBJECT

public:
    HelpActions(const ProgramPaths& paths, QWidget* window, QObject* parent = nullptr);

    void showHelp();
    void enterContextHelp();
    void showAbout();

private:
    const ProgramPaths& m_paths;
    QWidget* m_window;
    QPointer<HelpWindow> m_helpWindow;
};

} // namespace pandolin

/*
 * Keeps one help window between calls, while the about box lasts only for its own call.
 */
#include "app/HelpActions.h"

#include "app/HelpWindow.h"
#include "system/ProgramPaths.h"
#include "ui/AboutDialog.h"

#include <QDir>
#include <QWhatsThis>

namespace pandolin {

HelpActions::HelpActions(const ProgramPaths& paths, QWidget* window, QObject* parent)
    : QObject(parent), m_paths(paths), m_window(window)
{
}

void HelpActions::showHelp()
{
    // The QPointer becomes null if the window is destroyed, and the next call then builds another;
    // a window merely closed is reused.
    if (!m_helpWindow)
        m_helpWindow =
            new HelpWindow(QDir(m_paths.resourceFolder()).filePath(QStringLiteral("help/pandolin.html")), m_window);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void HelpActions::enterContextHelp()
{
    QWhatsThis::enterWhatsThisMode();
}

void HelpActions::showAbout()
{
    AboutDialog dialog(m_paths.defaultsFile(), m_window);
    dialog.exec();
}

} // namespace pandolin

#include "app/Application.h"
#include "app/ToolBarIcons.h"
#include "platform/IniSettings.h"
#include "platform/SystemClock.h"
#include "platform/WidgetPrompts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pandolin"));
    QApplication::setWindowIcon(pandolin::applicationIcon());

    pandolin::WidgetPrompts prompts;
    const pandolin::SystemClock clock;
    const pandolin::ProgramPaths paths = pandolin::ProgramPaths::forApplication();
    pandolin::IniSettings settings(paths.settingsFile());
    pandolin::AppServices services{prompts, settings, clock, paths};

    pandolin::Application app(services);
    app.initInstance(QApplication::arguments().mid(1));
    return QApplication::exec();
}

#include "app/Application.h"
#include "app/ToolBarIcons.h"
#include "platform/IniSettings.h"
#include "platform/SystemClock.h"
#include "storage/InterruptedWrite.h"
#include "ui/WidgetPrompts.h"

#include <QApplication>

#include <iostream>
#include <string_view>

int main(int argc, char* argv[])
{
    // Answered before a window system is needed.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "pandolin " PANDOLIN_VERSION "\n";
        return 0;
    }
    pandolin::exitRemovingTemporaryFileOnSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pandolin"));
    // The desktop entry's name lets a desktop match the window to the
    // installed entry and its icon; the drawn icon stands in where no
    // installed icon is found.
    QGuiApplication::setDesktopFileName(QStringLiteral(PANDOLIN_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(PANDOLIN_APP_ID), pandolin::applicationIcon()));

    pandolin::WidgetPrompts prompts;
    const pandolin::SystemClock clock;
    const pandolin::ProgramPaths paths = pandolin::ProgramPaths::forApplication();
    pandolin::IniSettings settings(paths.settingsFile());
    pandolin::AppServices services{prompts, settings, clock, paths};

    pandolin::Application app(services);
    app.initInstance(QApplication::arguments().mid(1));
    return QApplication::exec();
}

/*
 * Starts the desktop program. Help and version requests are answered on standard output before any
 * Qt object exists. Otherwise main puts signal and message handling in place, creates the
 * QApplication, builds the services, and hands the arguments to Application before running the
 * event loop, whose result is the exit status.
 */
#include "app/Application.h"
#include "ui/ToolBarIcons.h"
#include "system/IniSettings.h"
#include "system/QtMessages.h"
#include "system/SystemClock.h"
#include "storage/InterruptedWrite.h"
#include "ui/WidgetPrompts.h"

#include <QApplication>

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage = "usage: pandolin [PROJECT.pdl]\n"
                                    "       pandolin --help | --version\n"
                                    "\n"
                                    "Opens the desktop program, in which a piece of software is described once and\n"
                                    "its ReadMe is written: with PROJECT.pdl that project file, without it a new\n"
                                    "project from the defaults file. F1 in the program opens its help.\n"
                                    "\n"
                                    "  -h, --help   show this help and exit\n"
                                    "  --version    show the version and exit\n"
                                    "\n"
                                    "The same work without a window: pandolin-cli --help. See also pandolin(1).\n";

bool isHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before a window system is needed.
    if (argc == 2 && isHelp(argv[1])) {
        // The flush comes before the stream is tested, so a failed write, such as to a full disk,
        // turns into exit status 1.
        std::cout << kUsage << std::flush;
        return std::cout ? 0 : 1;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "pandolin " PANDOLIN_VERSION "\n";
        return 0;
    }
    pandolin::exitRemovingTemporaryFileOnSignal();
    pandolin::printQtMessagesEscaped();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pandolin"));
    // The desktop entry's name lets a desktop match the window to the
    // installed entry and its icon; the drawn icon stands in where no
    // installed icon is found.
    QGuiApplication::setDesktopFileName(QStringLiteral(PANDOLIN_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(PANDOLIN_APP_ID), pandolin::applicationIcon()));

    // Application is given these objects through services. Locals are destroyed in reverse order,
    // so app is gone before anything it was given; keep it declared last.
    pandolin::WidgetPrompts prompts;
    const pandolin::SystemClock clock;
    const pandolin::ProgramPaths paths = pandolin::ProgramPaths::forApplication();
    pandolin::IniSettings settings(paths.settingsFile());
    pandolin::AppServices services{prompts, settings, clock, paths};

    pandolin::Application app(services);
    // mid(1) drops the program's own name: "pandolin a.pdl" passes on a list holding just "a.pdl",
    // and a bare "pandolin" an empty one.
    app.start(QApplication::arguments().mid(1));
    return QApplication::exec();
}

/*
 * Runs the application for tests on files below one folder, with a fixed date and its own
 * settings. The constructor redirects the defaults file through an environment variable and builds
 * the services; start() then builds the application on them, and the destructor takes it down
 * first. The remaining functions act on its window, move bytes to and from files, and supply
 * sample data.
 */
#include "AppFixture.h"

#include "system/FileSystemPath.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace pandolin;

namespace {

constexpr const char* kDefaultsVariable = "PANDOLIN_DEFAULTS_FILE";

} // namespace

AppFixture::AppFixture() : m_clock(QDate(2024, 5, 6))
{
    // The variable belongs to the whole process, so its value is saved before it is overwritten.
    m_previousDefaults = qgetenv(kDefaultsVariable);
    qputenv(kDefaultsVariable, defaultsPath().toLocal8Bit());
    reopenProfile();
}

void AppFixture::reopenProfile()
{
    // The services were built on the old settings object and must go before the next line destroys
    // it.
    m_services.reset();
    m_settings = std::make_unique<IniSettings>(path(QStringLiteral("config/pandolin.ini")));
    m_services = std::make_unique<AppServices>(AppServices{
        prompts, *m_settings, m_clock, ProgramPaths(path(QStringLiteral("pandolin")), path(QStringLiteral("config")))});
}

AppFixture::~AppFixture()
{
    // The application was built on the services, so it ends while they and the redirected variable
    // are still in place.
    m_app.reset();
    qputenv(kDefaultsVariable, m_previousDefaults);
}

void AppFixture::start(const QStringList& arguments)
{
    // On a second call the new application is built before the old one is destroyed.
    m_app = std::make_unique<Application>(*m_services);
    m_app->start(arguments);
}

bool AppFixture::activate()
{
    window().activateWindow();
    return QTest::qWaitForWindowActive(&window());
}

QString AppFixture::path(const QString& name) const
{
    return m_folder.filePath(name);
}

QString AppFixture::writeProject(const QString& name, const Project& project) const
{
    const QString file = path(name);
    writeBytes(file, writeProjectFile(project));
    return file;
}

void AppFixture::writeBytes(const QString& path, const std::string& bytes)
{
    writeFileAtomically(toFileSystemPath(path), bytes);
}

std::string AppFixture::readBytes(const QString& path)
{
    return readFileBytes(toFileSystemPath(path));
}

QAction* AppFixture::action(const char* id) const
{
    return window().action(QString::fromLatin1(id));
}

void AppFixture::trigger(const char* id) const
{
    action(id)->trigger();
}

void AppFixture::clickMenuCommand(const char* id) const
{
    QAction* command = action(id);
    QMenuBar* bar = window().menuBar();
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        // Only menus directly on the bar are searched; a command in a submenu ends in the failure
        // below.
        if (!menu || !menu->actions().contains(command))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        // The menu must be showing before its entry can be clicked. A timeout leaves only this
        // function, not the calling test.
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
        return;
    }
    QFAIL(id);
}

void appendText(QWidget* widget, const QString& text)
{
    // In a multi-line editor End alone stops at the end of the line; Ctrl+End reaches the end of
    // the text.
    const bool multiLine = qobject_cast<QPlainTextEdit*>(widget);
    QTest::keyClick(widget, Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier);
    typeText(widget, text);
}

Project sampleProject()
{
    Project project;
    project.dataName = "tool.lzh";
    project.name = "Tool";
    project.regName = "\x83\x63\x81\x5b\x83\x8b"; // ツール
    project.date = "2024/05/06";
    project.summary = "one\r\ntwo";
    project.notes = "note";
    project.usage = "run it";
    project.author.userItem1 = "Extra";
    project.history = {{"2024/01/01", "1.00", "first"}, {"2024/02/02", "1.01", "fixed\r\nbugs"}};
    // Gives /Tool the folder A and g.txt, with f.txt inside A, so the tree both descends and
    // climbs back.
    const auto top = project.files.appendChild(FileTree::kNone, "/Tool", "top");
    const auto folder = project.files.appendChild(top, "A", "folder");
    project.files.appendChild(folder, "f.txt", "file");
    project.files.appendChild(top, "g.txt", "readme");
    project.sequence.insert(-1, "1", "name");
    project.sequence.insert(-1, "4", "summary");
    project.sequence.insert(-1, "7", "history");
    project.sequence.insert(-1, "20", "extra");
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    applyStandardHeadings(project);
    return project;
}

void makeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Opening for writing creates the file or empties an existing one, and it fails if the folder
    // could not be made.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

std::vector<std::string> commentsOf(const FileTree& tree)
{
    std::vector<std::string> comments;
    for (const FileTreeItem& item : tree.items())
        comments.emplace_back(item.comment);
    return comments;
}

QString AppFixture::caption() const
{
    QString title = window().windowTitle();
    // Qt keeps the [*] mark in windowTitle(), so "a[*]" becomes "a*" when modified and "a"
    // otherwise.
    return title.replace(QStringLiteral("[*]"), window().isWindowModified() ? QStringLiteral("*") : QString());
}

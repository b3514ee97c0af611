/*
 * Builds the running program and wires its parts together. The constructor makes only the document
 * and the recent file list; start() adds the window, then the action objects, then the helpers
 * that need both, and connects them before the first project is set up. From then on control flows
 * through signals: a triggered command runs its handler from the command table, the handlers work
 * on the shared document, and the document's signals bring the form, the title and the recent
 * files up to date.
 */
#include "app/Application.h"

#include "app/EditActions.h"
#include "app/FileActions.h"
#include "app/MainWindow.h"
#include "app/HelpActions.h"
#include "app/OptionActions.h"
#include "app/ProjectReloadOffer.h"
#include "app/ReadMePreviewUpdater.h"
#include "ui/PreviewOutputChooser.h"
#include "usecases/ProjectOutputs.h"
#include "document/ProjectDocument.h"
#include "wording/JapaneseFaultText.h"
#include "system/FileSystemPath.h"
#include "ui/ContextMenuKeys.h"
#include "ui/FormView.h"
#include "ui/ReadMePreviewPane.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QUndoStack>

namespace pandolin {
namespace {

// %1 is the path of the settings file passed over, %2 the reason it could not be used.
const char* const kProfileIgnored = "ﾌﾟﾛﾌｧｲﾙ %1 を読まずに既定の設定で始めました (%2)";
const char* const kRecentFileMissing = "ﾌｧｲﾙ %1 が見つかりません。\n最新のﾌｧｲﾙの一覧から削除しました。";

} // namespace

// window(), previewUpdater() and reloadOffer() return null until start() has run; only the
// document exists from here on.
Application::Application(AppServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_recentFiles(services.settings.recentFiles()),
      m_document(std::make_unique<ProjectDocument>())
{
}

// Defined here because the header only forward-declares the types its unique_ptrs hold, and
// deleting them needs the full classes. Members go in reverse order of declaration, so the helpers
// and actions that refer to the window and the document are destroyed before these.
Application::~Application() = default;

void Application::start(const QStringList& arguments)
{
    // The order of the steps below matters: each one uses objects made by those before it. The
    // actions need the window, the reload offer needs the file actions, and the connections need
    // them all.
    loadQtTranslations();
    QCoreApplication::instance()->installEventFilter(new ContextMenuKeys(this));
    m_window = std::make_unique<MainWindow>(m_services);
    createActions();
    m_previewUpdater =
        std::make_unique<ReadMePreviewUpdater>(*m_document, m_services.settings, *m_window->previewPane());
    m_reloadOffer =
        std::make_unique<ProjectReloadOffer>(*m_document, *m_fileActions, m_services.prompts, *m_window->noticeBar());
    connectDocument();
    connectCommands();
    updateRecentFiles();
    // The guard gives the window the answer to the save question, so closing asks the same thing
    // as the commands that replace the project.
    m_window->setCloseGuard([this] { return m_fileActions->askToSaveChanges(); });

    // Runs even when a file is named in the arguments, so that there is a project to show if that
    // file cannot be opened. The connections are already made, so the signals it sends reach the
    // form.
    m_fileActions->startNew();
    if (const auto ignored = m_services.settings.ignoredFileProblem())
        m_window->showStatusMessage(QString::fromUtf8(kProfileIgnored)
                                        .arg(fromFileSystemPath(ignored->path()), japaneseText(ignored->fault())));
    // "--" ends the options: the file after it is opened, whatever its name.
    const qsizetype project = !arguments.isEmpty() && arguments.constFirst() == QStringLiteral("--") ? 1 : 0;
    // With "--" and "-a" project is 1 and "-a" is opened. With "--" alone, 1 is not less than 1,
    // and without arguments 0 is not less than 0, so the new project stays. Further arguments are
    // ignored.
    if (project < arguments.size())
        m_fileActions->open(arguments.at(project));

    // No stored geometry, or one that Qt refuses, gives a window sized to the form. This is
    // settled before show(), so the window does not change size in view.
    const QByteArray geometry = m_services.settings.windowState();
    if (geometry.isEmpty() || !m_window->restoreGeometry(geometry))
        m_window->fitToForm();
    m_window->show();
}

// The texts of Qt's message boxes, file dialogs and edit menus. Without the
// translations installed they stay as Qt has them, but for the few that the
// program carries itself. The translator installed last is asked first: the
// program's own few come before Qt's, which keeps some English words.
void Application::loadQtTranslations()
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // Both translators are members because installTranslator() does not take ownership: they have
    // to live as long as they are installed.
    if (m_qtTranslations.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslations);
    QCoreApplication::installTranslator(&m_missingQtTranslations);
}

void Application::createActions()
{
    MainWindow* window = m_window.get();
    m_fileActions = std::make_unique<FileActions>(*m_document, m_services, window);
    m_editActions = std::make_unique<EditActions>(*m_document, m_services, window);
    m_optionActions = std::make_unique<OptionActions>(*m_document, *window->view(), m_services, window);
    m_helpActions = std::make_unique<HelpActions>(m_services.paths, window);
    // The bundle holds references, so it is made last, and none of the objects it names may be
    // replaced while a command can still run.
    m_actions = std::make_unique<DesktopActions>(
        DesktopActions{*m_document, *m_fileActions, *m_editActions, *m_optionActions, *m_helpActions, *window});
}

void Application::connectDocument()
{
    ProjectDocument* doc = m_document.get();
    MainWindow* window = m_window.get();
    FormView* view = window->view();
    view->setEditor(*doc);
    window->showUndoState(doc->undoStack());
    // The view is given as the connection's context, so the lambda is no longer called once the
    // view is gone.
    connect(doc, &ProjectDocument::projectReplaced, view, [doc, view] {
        // Only a project read from a file has a path when it is shown.
        const auto source = doc->filePath().isEmpty() ? FormView::ProjectSource::New : FormView::ProjectSource::File;
        view->showProject(source);
    });
    connect(doc, &ProjectDocument::titleChanged, window, [doc, window] { window->setDocumentTitle(doc->title()); });
    // The title's modified mark follows the undo stack: undoing back to the saved state makes the
    // stack clean again and clears the mark.
    connect(&doc->undoStack(), &QUndoStack::cleanChanged, window,
            [window](bool clean) { window->setWindowModified(!clean); });
    connect(m_fileActions.get(), &FileActions::statusMessage, window, &MainWindow::showStatusMessage);
    connect(m_fileActions.get(), &FileActions::fileWritten, window, &MainWindow::offerToOpen);
    connect(m_editActions.get(), &EditActions::statusMessage, window, &MainWindow::showStatusMessage);
    connect(m_optionActions.get(), &OptionActions::statusMessage, window, &MainWindow::showStatusMessage);
    connect(doc, &ProjectDocument::fileNamed, this, &Application::addRecentFile);
}

// Each command runs its row's handler; the recent files and a dropped
// project file have no row of their own.
void Application::connectCommands()
{
    MainWindow* window = m_window.get();
    for (const CommandInfo& command : commandTable()) {
        // A row without a handler, such as the recent files' placeholder, is left unconnected.
        if (const CommandHandler run = command.run)
            connect(window->action(QString::fromLatin1(command.id)), &QAction::triggered, this,
                    [this, run](bool checked) {
                        // Cleared before the handler runs, not after, so that the last command's
                        // message goes and the one this command sends stays.
                        m_window->clearStatusMessage();
                        run(*m_actions, checked);
                    });
    }
    OptionActions* options = m_optionActions.get();
    connect(options, &OptionActions::layoutPreviewed, m_previewUpdater.get(), &ReadMePreviewUpdater::showWorkingLayout);
    connect(options, &OptionActions::layoutPreviewEnded, m_previewUpdater.get(),
            &ReadMePreviewUpdater::endWorkingLayout);
    connect(window->view(), &FormView::readMePartFocused, window->previewPane(), &ReadMePreviewPane::markPart);
    connectOutputChooser();
    connect(window, &MainWindow::recentFileChosen, this, &Application::openRecentFile);
    connect(window, &MainWindow::projectFileDropped, m_fileActions.get(), &FileActions::openAfterSaveQuestion);
}

// The chooser lists the outputs as each change leaves them; the pane shows
// the one chosen.
void Application::connectOutputChooser()
{
    PreviewOutputChooser* chooser = m_window->previewOutputChooser();
    const auto showOutputs = [this, chooser] {
        chooser->showOutputs(outputsOf(m_document->project(), readMeRequestFrom(m_services.settings)));
    };
    // Typing in the form changes the project often; the list is built again only when the whole
    // project or its outputs changed.
    connect(m_document.get(), &ProjectDocument::changed, chooser, [showOutputs](const ProjectChange& change) {
        if (change.part == ProjectChange::Part::Whole || change.part == ProjectChange::Part::Outputs)
            showOutputs();
    });
    connect(chooser, &PreviewOutputChooser::outputChosen, m_previewUpdater.get(), &ReadMePreviewUpdater::chooseOutput);
    // Fills the chooser once at the start, before any change has been signalled.
    showOutputs();
}

void Application::openRecentFile(const QString& path)
{
    // A missing file is reported and dropped from the list without the save question, as the
    // current project stays open.
    if (!QFileInfo::exists(path)) {
        m_services.prompts.showError(m_window.get(), QString::fromUtf8(kRecentFileMissing).arg(path));
        m_recentFiles.remove(path);
        updateRecentFiles();
        return;
    }
    m_fileActions->openAfterSaveQuestion(path);
}

void Application::addRecentFile(const QString& path)
{
    m_recentFiles.add(path);
    updateRecentFiles();
}

void Application::updateRecentFiles()
{
    // Settings and menu are written together here, so whatever changes m_recentFiles has to call
    // this afterwards. start() calls it too, to fill the menu from the stored list.
    m_services.settings.setRecentFiles(m_recentFiles.paths());
    m_window->setRecentFiles(m_recentFiles.paths());
}

} // namespace pandolin

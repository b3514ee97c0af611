#include "app/Application.h"

#include "ui/AboutDialog.h"
#include "ui/DownloadUrlDialog.h"
#include "app/MainWindow.h"
#include "app/ProjectDocument.h"
#include "app/ProjectReloadOffer.h"
#include "ui/ReadMeFormatDialog.h"
#include "app/ReadMePreviewUpdater.h"
#include "platform/FileFaultText.h"
#include "system/FileSystemPath.h"
#include "ui/ContextMenuKeys.h"
#include "ui/FormView.h"
#include "ui/ReadMePreviewPane.h"
#include "ui/ScanFilterDialog.h"
#include "usecases/ReadMeWriting.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QUndoStack>

namespace pandolin {
namespace {

const char* const kOpenCaption = "開く";
const char* const kProjectFilter = "Pandolin ﾌｧｲﾙ (*.pdl)";
const char* const kAllFilesFilter = "全てのﾌｧｲﾙ (*.*)";
const char* const kProfileIgnored = "ﾌﾟﾛﾌｧｲﾙ %1 を読まずに既定の設定で始めました (%2)";
const char* const kRecentFileMissing = "ﾌｧｲﾙ %1 が見つかりません。\n最新のﾌｧｲﾙの一覧から削除しました。";

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

Application::Application(AppServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_recentFiles(services.settings.recentFiles()),
      m_document(std::make_unique<ProjectDocument>(services))
{
}

Application::~Application() = default;

void Application::start(const QStringList& arguments)
{
    loadQtTranslations();
    QCoreApplication::instance()->installEventFilter(new ContextMenuKeys(this));
    m_window = std::make_unique<MainWindow>(m_services);
    m_document->setDialogParent(m_window.get());
    m_previewUpdater =
        std::make_unique<ReadMePreviewUpdater>(*m_document, m_services.settings, *m_window->previewPane());
    m_reloadOffer = std::make_unique<ProjectReloadOffer>(*m_document, m_services.prompts, *m_window->noticeBar());
    connectDocument();
    connectCommands();
    updateRecentFiles();
    m_window->setCloseGuard([this] { return m_document->askToSaveChanges(); });

    m_document->newProject();
    if (const auto ignored = m_services.settings.ignoredFileProblem())
        m_window->showStatusMessage(
            utf8(kProfileIgnored).arg(fromFileSystemPath(ignored->path()), fileFaultText(ignored->fault())));
    if (!arguments.isEmpty())
        m_document->open(arguments.constFirst());

    const QByteArray geometry = m_services.settings.windowState();
    if (geometry.isEmpty() || !m_window->restoreGeometry(geometry))
        m_window->fitToForm();
    m_window->show();
}

// The texts of Qt's message boxes, file dialogs and edit menus. Without the
// translations installed they stay as Qt has them, but for the few that the
// program carries itself. The translator installed last is asked first.
void Application::loadQtTranslations()
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    QCoreApplication::installTranslator(&m_missingQtTranslations);
    if (m_qtTranslations.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslations);
}

void Application::connectDocument()
{
    ProjectDocument* doc = m_document.get();
    MainWindow* window = m_window.get();
    FormView* view = window->view();
    view->setEditor(*doc);
    window->showUndoState(doc->undoStack());
    connect(doc, &ProjectDocument::projectReplaced, view, [doc, view] {
        // Only a project read from a file has a path when it is shown.
        const auto source = doc->filePath().isEmpty() ? FormView::ProjectSource::New : FormView::ProjectSource::File;
        view->showProject(source);
    });
    connect(doc, &ProjectDocument::titleChanged, window, [doc, window] { window->setDocumentTitle(doc->title()); });
    connect(&doc->undoStack(), &QUndoStack::cleanChanged, window,
            [window](bool clean) { window->setWindowModified(!clean); });
    connect(doc, &ProjectDocument::statusMessage, window, &MainWindow::showStatusMessage);
    connect(doc, &ProjectDocument::fileWritten, window, &MainWindow::offerToOpen);
    connect(doc, &ProjectDocument::fileNamed, this, &Application::addRecentFile);
}

void Application::connectCommands()
{
    MainWindow* window = m_window.get();
    ProjectDocument* doc = m_document.get();
    FormView* view = window->view();
    auto on = [window](const char* id) { return window->action(QString::fromLatin1(id)); };
    connect(on("ID_FILE_NEW"), &QAction::triggered, this, &Application::newProject);
    connect(on("ID_EDIT_UNDO"), &QAction::triggered, doc, &ProjectDocument::undo);
    connect(on("ID_EDIT_REDO"), &QAction::triggered, doc, &ProjectDocument::redo);
    connect(on("ID_FILE_OPEN"), &QAction::triggered, this, &Application::openProject);
    connect(on("ID_FILE_SAVE"), &QAction::triggered, doc, &ProjectDocument::save);
    connect(on("ID_FILE_SAVE_AS"), &QAction::triggered, doc, &ProjectDocument::saveAs);
    connect(on("ID_README_OUTPUT"), &QAction::triggered, doc, &ProjectDocument::outputReadMe);
    connect(on("ID_FILE_IMPORT"), &QAction::triggered, doc, &ProjectDocument::importJson);
    connect(on("ID_EDIT_COPY_README"), &QAction::triggered, doc, &ProjectDocument::copyReadMe);
    connect(on("ID_EDIT_COPY_FILE_TREE"), &QAction::triggered, doc, &ProjectDocument::copyFileTree);
    connect(on("ID_FILE_EXPORT"), &QAction::triggered, doc, &ProjectDocument::exportJson);
    connect(on("ID_APP_ABOUT"), &QAction::triggered, this, &Application::showAbout);
    connect(on("ID_DOWNLOAD_URL"), &QAction::triggered, this, &Application::editDownloadUrl);
    connect(on("ID_README_ENCODING"), &QAction::triggered, this, &Application::editReadMeFormat);
    connect(on("ID_SCAN_FILTER"), &QAction::triggered, this, &Application::editScanFilter);
    connect(on("ID_FILE_RESCAN"), &QAction::triggered, view, &FormView::rescanFolder);
    connect(on("ID_HISTORY_ADD"), &QAction::triggered, view, &FormView::addHistoryRow);
    connect(on("ID_USER_INFO"), &QAction::triggered, view, &FormView::editAuthorInfo);
    connect(on("ID_README_SETTING"), &QAction::triggered, view, &FormView::editLayout);
    connect(view, &FormView::layoutPreviewed, m_previewUpdater.get(), &ReadMePreviewUpdater::showWorkingLayout);
    connect(view, &FormView::layoutPreviewEnded, m_previewUpdater.get(), &ReadMePreviewUpdater::endWorkingLayout);
    connect(view, &FormView::readMePartFocused, window->previewPane(), &ReadMePreviewPane::markPart);
    connect(window, &MainWindow::recentFileChosen, this, &Application::openRecentFile);
    connect(window, &MainWindow::projectFileDropped, this, &Application::openAfterSaveQuestion);
}

void Application::newProject()
{
    if (m_document->askToSaveChanges())
        m_document->newProject();
}

void Application::openProject()
{
    if (!m_document->askToSaveChanges())
        return;
    const QString path = m_services.prompts.chooseOpenFile(
        m_window.get(), {utf8(kOpenCaption), {}, {utf8(kProjectFilter), utf8(kAllFilesFilter)}, "pdl"});
    if (!path.isEmpty())
        m_document->open(path);
}

void Application::openRecentFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        m_services.prompts.showError(m_window.get(), utf8(kRecentFileMissing).arg(path));
        m_recentFiles.remove(path);
        updateRecentFiles();
        return;
    }
    openAfterSaveQuestion(path);
}

void Application::openAfterSaveQuestion(const QString& path)
{
    if (m_document->askToSaveChanges())
        m_document->open(path);
}

void Application::showAbout()
{
    AboutDialog dialog(m_services.paths.defaultsFile(), m_window.get());
    dialog.exec();
}

void Application::editDownloadUrl()
{
    DownloadUrlDialog dialog(m_services.settings.downloadUrl(), m_services.prompts, m_window.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    Settings& settings = m_services.settings;
    settings.setDownloadUrl(dialog.url());
    // An address given is written, even where the closing block was switched off.
    ReadMeOutputOptions options = settings.readMeOutputOptions();
    if (!dialog.url().isEmpty() && options.closingBlock == false) {
        options.closingBlock.reset();
        settings.setReadMeOutputOptions(options);
    }
    m_previewUpdater->onSourceChanged();
}

void Application::editReadMeFormat()
{
    const ReadMeRequest request = readMeRequestFrom(m_services.settings);
    ReadMeFormatDialog dialog(request.options, !request.downloadUrl.empty(), m_window.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_services.settings.setReadMeOutputOptions(dialog.options());
    m_previewUpdater->onSourceChanged();
}

void Application::editScanFilter()
{
    Settings& settings = m_services.settings;
    ScanFilterDialog dialog(settings.scanExcludePatterns(), settings.scanUsesGitIgnore(), settings.scanMaxDepth(),
                            m_window.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings.setScanExcludePatterns(dialog.patterns());
    settings.setScanUsesGitIgnore(dialog.useGitIgnore());
    settings.setScanMaxDepth(dialog.maxDepth());
}

void Application::addRecentFile(const QString& path)
{
    m_recentFiles.add(path);
    updateRecentFiles();
}

void Application::updateRecentFiles()
{
    m_services.settings.setRecentFiles(m_recentFiles.paths());
    m_window->setRecentFiles(m_recentFiles.paths());
}

} // namespace pandolin

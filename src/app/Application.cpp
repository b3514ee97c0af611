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

void Application::initInstance(const QStringList& arguments)
{
    loadQtTranslations();
    QCoreApplication::instance()->installEventFilter(new ContextMenuKeys(this));
    m_mainFrame = std::make_unique<MainWindow>(m_services);
    m_document->setDialogParent(m_mainFrame.get());
    m_previewUpdater =
        std::make_unique<ReadMePreviewUpdater>(*m_document, m_services.settings, *m_mainFrame->previewPane());
    m_reloadOffer = std::make_unique<ProjectReloadOffer>(*m_document, m_services.prompts, *m_mainFrame->noticeBar());
    connectDocument();
    connectCommands();
    updateRecentFiles();
    m_mainFrame->setCloseGuard([this] { return m_document->saveModified(); });

    m_document->onNewDocument();
    if (const auto ignored = m_services.settings.ignoredFileProblem())
        m_mainFrame->showStatusMessage(
            utf8(kProfileIgnored).arg(fromFileSystemPath(ignored->path()), fileFaultText(ignored->fault())));
    if (!arguments.isEmpty())
        m_document->onOpenDocument(arguments.constFirst());

    const QByteArray geometry = m_services.settings.windowState();
    if (geometry.isEmpty() || !m_mainFrame->restoreGeometry(geometry))
        m_mainFrame->fitToForm();
    m_mainFrame->show();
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
    MainWindow* frame = m_mainFrame.get();
    FormView* view = frame->view();
    view->setEditor(*doc);
    frame->showUndoState(doc->undoStack());
    connect(doc, &ProjectDocument::projectReplaced, view, [doc, view] {
        // Only a project read from a file has a path when it is shown.
        const auto source = doc->pathName().isEmpty() ? FormView::ProjectSource::New : FormView::ProjectSource::File;
        view->showProject(source);
    });
    connect(doc, &ProjectDocument::titleChanged, frame, [doc, frame] { frame->setDocumentTitle(doc->title()); });
    connect(&doc->undoStack(), &QUndoStack::cleanChanged, frame,
            [frame](bool clean) { frame->setWindowModified(!clean); });
    connect(doc, &ProjectDocument::statusMessage, frame, &MainWindow::showStatusMessage);
    connect(doc, &ProjectDocument::fileWritten, frame, &MainWindow::offerToOpen);
    connect(doc, &ProjectDocument::fileNamed, this, &Application::addRecentFile);
}

void Application::connectCommands()
{
    MainWindow* frame = m_mainFrame.get();
    ProjectDocument* doc = m_document.get();
    FormView* view = frame->view();
    auto on = [frame](const char* id) { return frame->action(QString::fromLatin1(id)); };
    connect(on("ID_FILE_NEW"), &QAction::triggered, this, &Application::onFileNew);
    connect(on("ID_EDIT_UNDO"), &QAction::triggered, doc, &ProjectDocument::onEditUndo);
    connect(on("ID_EDIT_REDO"), &QAction::triggered, doc, &ProjectDocument::onEditRedo);
    connect(on("ID_FILE_OPEN"), &QAction::triggered, this, &Application::onFileOpen);
    connect(on("ID_FILE_SAVE"), &QAction::triggered, doc, &ProjectDocument::onFileSave);
    connect(on("ID_FILE_SAVE_AS"), &QAction::triggered, doc, &ProjectDocument::onFileSaveAs);
    connect(on("ID_README_OUTPUT"), &QAction::triggered, doc, &ProjectDocument::onReadMeOutput);
    connect(on("ID_FILE_IMPORT"), &QAction::triggered, doc, &ProjectDocument::onFileImport);
    connect(on("ID_EDIT_COPY_README"), &QAction::triggered, doc, &ProjectDocument::onCopyReadMe);
    connect(on("ID_EDIT_COPY_FILE_TREE"), &QAction::triggered, doc, &ProjectDocument::onCopyFileTree);
    connect(on("ID_FILE_EXPORT"), &QAction::triggered, doc, &ProjectDocument::onFileExport);
    connect(on("ID_APP_ABOUT"), &QAction::triggered, this, &Application::onAppAbout);
    connect(on("ID_DOWNLOAD_URL"), &QAction::triggered, this, &Application::onDownloadUrl);
    connect(on("ID_README_ENCODING"), &QAction::triggered, this, &Application::onReadMeEncoding);
    connect(on("ID_SCAN_FILTER"), &QAction::triggered, this, &Application::onScanFilter);
    connect(on("ID_FILE_RESCAN"), &QAction::triggered, view, &FormView::onFileRescan);
    connect(on("ID_HISTORY_ADD"), &QAction::triggered, view, &FormView::onNewHistory);
    connect(on("ID_USER_INFO"), &QAction::triggered, view, &FormView::onUserInfo);
    connect(on("ID_README_SETTING"), &QAction::triggered, view, &FormView::onReadMeSetting);
    connect(view, &FormView::layoutPreviewed, m_previewUpdater.get(), &ReadMePreviewUpdater::showWorkingLayout);
    connect(view, &FormView::layoutPreviewEnded, m_previewUpdater.get(), &ReadMePreviewUpdater::endWorkingLayout);
    connect(frame, &MainWindow::recentFileChosen, this, &Application::onOpenRecentFile);
    connect(frame, &MainWindow::projectFileDropped, this, &Application::openAfterSaveQuestion);
}

void Application::onFileNew()
{
    if (m_document->saveModified())
        m_document->onNewDocument();
}

void Application::onFileOpen()
{
    if (!m_document->saveModified())
        return;
    const QString path = m_services.prompts.chooseOpenFile(
        m_mainFrame.get(), {utf8(kOpenCaption), {}, {utf8(kProjectFilter), utf8(kAllFilesFilter)}, "pdl"});
    if (!path.isEmpty())
        m_document->onOpenDocument(path);
}

void Application::onOpenRecentFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        m_services.prompts.showError(m_mainFrame.get(), utf8(kRecentFileMissing).arg(path));
        m_recentFiles.remove(path);
        updateRecentFiles();
        return;
    }
    openAfterSaveQuestion(path);
}

void Application::openAfterSaveQuestion(const QString& path)
{
    if (m_document->saveModified())
        m_document->onOpenDocument(path);
}

void Application::onAppAbout()
{
    AboutDialog dialog(m_services.paths.defaultsFile(), m_mainFrame.get());
    dialog.exec();
}

void Application::onDownloadUrl()
{
    DownloadUrlDialog dialog(m_services.settings.downloadUrl(), m_services.prompts, m_mainFrame.get());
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

void Application::onReadMeEncoding()
{
    const ReadMeRequest request = readMeRequestFrom(m_services.settings);
    ReadMeFormatDialog dialog(request.options, !request.downloadUrl.empty(), m_mainFrame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_services.settings.setReadMeOutputOptions(dialog.options());
    m_previewUpdater->onSourceChanged();
}

void Application::onScanFilter()
{
    Settings& settings = m_services.settings;
    ScanFilterDialog dialog(settings.scanExcludePatterns(), settings.scanUsesGitIgnore(), settings.scanMaxDepth(),
                            m_mainFrame.get());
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
    m_mainFrame->setRecentFiles(m_recentFiles.paths());
}

} // namespace pandolin

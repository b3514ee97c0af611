/*
 * Joins the document, the main window and the ReadMe preview, and runs the commands that replace
 * the project or change settings. The constructor makes the document but no window; InitInstance
 * then builds the window and the preview updater, connects the signals, loads a project and shows
 * the window. From then on actions arrive at the slots here, while the document's signals go on to
 * the view, the title, the status bar and the recent files. New and the open commands first pass
 * the document's save question, which can stop them.
 */
#include "app/CPandolinApp.h"

#include "app/CAboutDlg.h"
#include "app/CDownloadUrlDlg.h"
#include "app/CMainFrame.h"
#include "app/CPandolinDoc.h"
#include "app/CReadMeEncodingDlg.h"
#include "app/ReadMePreviewUpdater.h"
#include "ui/CPandolinView.h"
#include "ui/CScanFilterDlg.h"

#include <QAction>
#include <QFileInfo>

namespace pandolin {
namespace {

const char* const kOpenCaption = "開く";
const char* const kProjectFilter = "Pandolin ﾌｧｲﾙ (*.pdl)";
const char* const kAllFilesFilter = "全てのﾌｧｲﾙ (*.*)";
const char* const kRecentFileMissing = "ﾌｧｲﾙ %1 が見つかりません。\n最新のﾌｧｲﾙの一覧から削除しました。";

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// document() is usable as soon as the constructor returns, but mainFrame() and previewUpdater()
// return null until InitInstance has run.
CPandolinApp::CPandolinApp(AppServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_recentFiles(services.settings.recentFiles()),
      m_pDocument(std::make_unique<CPandolinDoc>(services))
{
}

// Defaulted here because the header only forward-declares the classes the unique_ptrs must delete.
// Members are destroyed in reverse order of declaration, so the preview updater goes before the
// window and the document it was built on.
CPandolinApp::~CPandolinApp() = default;

void CPandolinApp::InitInstance(const QStringList& arguments)
{
    m_pMainFrame = std::make_unique<CMainFrame>(m_services);
    m_pDocument->setDialogParent(m_pMainFrame.get());
    m_pPreviewUpdater = std::make_unique<ReadMePreviewUpdater>(*m_pDocument, m_services.settings,
                                                               *m_pMainFrame->previewPane());
    // The connections are made before the first project is loaded, so that what OnNewDocument
    // emits reaches the view, the title and the preview.
    connectDocument();
    connectCommands();
    updateRecentFiles();
    m_pMainFrame->setCloseGuard([this] { return m_pDocument->SaveModified(); });

    // The new project comes first even when a file is named: if that file cannot be opened, this
    // project stays in place. Only the first argument is read.
    m_pDocument->OnNewDocument();
    if (!arguments.isEmpty())
        m_pDocument->OnOpenDocument(arguments.constFirst());

    // With no stored geometry, or one that Qt cannot restore, the window is fitted to the form;
    // either way its size is settled before show().
    const QByteArray geometry = m_services.settings.windowState();
    if (geometry.isEmpty() || !m_pMainFrame->restoreGeometry(geometry))
        m_pMainFrame->fitToForm();
    m_pMainFrame->show();
}

void CPandolinApp::connectDocument()
{
    CPandolinDoc* doc = m_pDocument.get();
    CMainFrame* frame = m_pMainFrame.get();
    CPandolinView* view = frame->view();
    connect(doc, &CPandolinDoc::projectReplaced, view, [doc, view] {
        // Only a project read from a file has a path when it is shown.
        const auto source = doc->pathName().isEmpty() ? CPandolinView::ProjectSource::New
                                                      : CPandolinView::ProjectSource::File;
        view->ShowProject(&doc->project(), source);
    });
    connect(doc, &CPandolinDoc::titleChanged, frame, [doc, frame] { frame->setDocumentTitle(doc->title()); });
    connect(doc, &CPandolinDoc::statusMessage, frame, &CMainFrame::showStatusMessage);
    connect(doc, &CPandolinDoc::fileNamed, this, &CPandolinApp::addRecentFile);
    connect(view, &CPandolinView::modified, doc, [doc] { doc->SetModifiedFlag(true); });
    ReadMePreviewUpdater* preview = m_pPreviewUpdater.get();
    // Qt runs slots in the order they were connected: on projectReplaced the view takes the new
    // project before the updater hears of it, and on modified the document's flag is set first.
    connect(doc, &CPandolinDoc::projectReplaced, preview, &ReadMePreviewUpdater::OnSourceChanged);
    connect(view, &CPandolinView::modified, preview, &ReadMePreviewUpdater::OnSourceChanged);
}

void CPandolinApp::connectCommands()
{
    CMainFrame* frame = m_pMainFrame.get();
    CPandolinDoc* doc = m_pDocument.get();
    CPandolinView* view = frame->view();
    // Finds a window action by the text of its command identifier; a misspelt one would still
    // compile. The bool that triggered carries is dropped for slots without parameters.
    auto on = [frame](const char* id) { return frame->action(QString::fromLatin1(id)); };
    connect(on("ID_FILE_NEW"), &QAction::triggered, this, &CPandolinApp::OnFileNew);
    connect(on("ID_FILE_OPEN"), &QAction::triggered, this, &CPandolinApp::OnFileOpen);
    connect(on("ID_FILE_SAVE"), &QAction::triggered, doc, &CPandolinDoc::OnFileSave);
    connect(on("ID_FILE_SAVE_AS"), &QAction::triggered, doc, &CPandolinDoc::OnFileSaveAs);
    connect(on("ID_README_OUTPUT"), &QAction::triggered, doc, &CPandolinDoc::OnReadMeOutput);
    connect(on("ID_FILE_IMPORT"), &QAction::triggered, doc, &CPandolinDoc::OnFileImport);
    connect(on("ID_FILE_EXPORT"), &QAction::triggered, doc, &CPandolinDoc::OnFileExport);
    connect(on("ID_APP_ABOUT"), &QAction::triggered, this, &CPandolinApp::OnAppAbout);
    connect(on("ID_DOWNLOAD_URL"), &QAction::triggered, this, &CPandolinApp::OnDownloadUrl);
    connect(on("ID_README_ENCODING"), &QAction::triggered, this, &CPandolinApp::OnReadMeEncoding);
    connect(on("ID_SCAN_FILTER"), &QAction::triggered, this, &CPandolinApp::OnScanFilter);
    connect(on("ID_FILE_RESCAN"), &QAction::triggered, view, &CPandolinView::OnFileRescan);
    connect(on("ID_HISTORY_ADD"), &QAction::triggered, view, &CPandolinView::OnNewHistory);
    connect(on("ID_USER_INFO"), &QAction::triggered, view, &CPandolinView::OnUserInfo);
    connect(on("ID_README_SETTING"), &QAction::triggered, view, &CPandolinView::OnReadMeSetting);
    connect(frame, &CMainFrame::recentFileChosen, this, &CPandolinApp::OnOpenRecentFile);
    connect(frame, &CMainFrame::projectFileDropped, this, &CPandolinApp::openAfterSaveQuestion);
}

void CPandolinApp::OnFileNew()
{
    if (m_pDocument->SaveModified())
        m_pDocument->OnNewDocument();
}

void CPandolinApp::OnFileOpen()
{
    if (!m_pDocument->SaveModified())
        return;
    const QString path = m_services.prompts.chooseOpenFile(
        m_pMainFrame.get(), {utf8(kOpenCaption), {}, {utf8(kProjectFilter), utf8(kAllFilesFilter)}, "pdl"});
    if (!path.isEmpty())
        m_pDocument->OnOpenDocument(path);
}

void CPandolinApp::OnOpenRecentFile(const QString& path)
{
    // A vanished file is dealt with before the save question, so a stale entry never asks the user
    // to save. It is dropped from the list, the settings and the window.
    if (!QFileInfo::exists(path)) {
        m_services.prompts.showError(m_pMainFrame.get(), utf8(kRecentFileMissing).arg(path));
        m_recentFiles.remove(path);
        updateRecentFiles();
        return;
    }
    openAfterSaveQuestion(path);
}

void CPandolinApp::openAfterSaveQuestion(const QString& path)
{
    if (m_pDocument->SaveModified())
        m_pDocument->OnOpenDocument(path);
}

void CPandolinApp::OnAppAbout()
{
    CAboutDlg dialog(m_services.paths.defaultsFile(), m_pMainFrame.get());
    dialog.exec();
}

void CPandolinApp::OnDownloadUrl()
{
    CDownloadUrlDlg dialog(m_services.settings.downloadUrl(), m_pMainFrame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The address is stored before the updater is notified, since the updater was built on the
    // same settings object. A cancelled dialog changes neither.
    m_services.settings.setDownloadUrl(dialog.url());
    m_pPreviewUpdater->OnSourceChanged();
}

void CPandolinApp::OnReadMeEncoding()
{
    CReadMeEncodingDlg dialog(m_services.settings.readMeOutputOptions(), m_pMainFrame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_services.settings.setReadMeOutputOptions(dialog.options());
    m_pPreviewUpdater->OnSourceChanged();
}

void CPandolinApp::OnScanFilter()
{
    Settings& settings = m_services.settings;
    CScanFilterDlg dialog(settings.scanExcludePatterns(), settings.scanUsesGitIgnore(), m_pMainFrame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new filter is only stored: this handler itself starts no rescan and does not notify the
    // preview updater.
    settings.setScanExcludePatterns(dialog.patterns());
    settings.setScanUsesGitIgnore(dialog.useGitIgnore());
}

void CPandolinApp::addRecentFile(const QString& path)
{
    m_recentFiles.add(path);
    updateRecentFiles();
}

// Writes the list to both the settings and the window so that they agree. Each change to
// m_recentFiles must be followed by this call, and the window must already exist.
void CPandolinApp::updateRecentFiles()
{
    m_services.settings.setRecentFiles(m_recentFiles.paths());
    m_pMainFrame->setRecentFiles(m_recentFiles.paths());
}

} // namespace pandolin

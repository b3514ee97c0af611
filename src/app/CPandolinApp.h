#pragma once

#include "app/RecentFileList.h"
#include "platform/AppServices.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace pandolin {

class CMainFrame;
class CPandolinDoc;
class ReadMePreviewUpdater;

// The application: sets up the document, the main window and the form, and
// carries out the commands that replace the document (New, Open, a recent
// file) and those about the program itself.
class CPandolinApp : public QObject {
    Q_OBJECT

public:
    explicit CPandolinApp(AppServices& services, QObject* parent = nullptr);
    ~CPandolinApp() override;

    // Creates the window with a new project and shows it; a project file
    // named in the arguments is opened once the form exists.
    void InitInstance(const QStringList& arguments);

    CMainFrame* mainFrame() const { return m_pMainFrame.get(); }
    CPandolinDoc* document() const { return m_pDocument.get(); }
    ReadMePreviewUpdater* previewUpdater() const { return m_pPreviewUpdater.get(); }

public slots:
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(const QString& path);
    void OnAppAbout();
    void OnDownloadUrl();
    void OnReadMeEncoding();
    void OnScanFilter();

private:
    void connectCommands();
    void connectDocument();
    void addRecentFile(const QString& path);
    void updateRecentFiles();
    void openAfterSaveQuestion(const QString& path);

    AppServices& m_services;
    RecentFileList m_recentFiles;
    std::unique_ptr<CPandolinDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<ReadMePreviewUpdater> m_pPreviewUpdater;
};

} // namespace pandolin

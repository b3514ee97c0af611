#pragma once

#include "app/QtTextsInJapanese.h"
#include "app/RecentFileList.h"
#include "ui/AppServices.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace pandolin {

class MainWindow;
class ProjectDocument;
class ProjectReloadOffer;
class ReadMePreviewUpdater;

// The application: sets up the document, the main window and the form, and
// carries out the commands that replace the document (New, Open, a recent
// file) and those about the program itself.
class Application : public QObject {
    Q_OBJECT

public:
    explicit Application(AppServices& services, QObject* parent = nullptr);
    ~Application() override;

    // Creates the window with a new project and shows it; a project file
    // named in the arguments is opened once the form exists. Qt's own
    // dialogs and buttons speak Japanese from then on, and Qt writes numbers
    // and dates the Japanese way, whatever the session's locale.
    void start(const QStringList& arguments);

    MainWindow* window() const { return m_window.get(); }
    ProjectDocument* document() const { return m_document.get(); }
    ReadMePreviewUpdater* previewUpdater() const { return m_previewUpdater.get(); }
    ProjectReloadOffer* reloadOffer() const { return m_reloadOffer.get(); }

public slots:
    void newProject();
    void openProject();
    void openRecentFile(const QString& path);
    void showAbout();
    void editDownloadUrl();
    void editReadMeFormat();
    void editScanFilter();

private:
    void connectCommands();
    void connectDocument();
    void addRecentFile(const QString& path);
    void updateRecentFiles();
    void openAfterSaveQuestion(const QString& path);
    void loadQtTranslations();

    AppServices& m_services;
    QtTextsInJapanese m_missingQtTranslations;
    QTranslator m_qtTranslations;
    RecentFileList m_recentFiles;
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ReadMePreviewUpdater> m_previewUpdater;
    std::unique_ptr<ProjectReloadOffer> m_reloadOffer;
};

} // namespace pandolin

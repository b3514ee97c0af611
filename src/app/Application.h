#pragma once

#include "app/CommandTable.h"
#include "app/QtTextsInJapanese.h"
#include "app/RecentFileList.h"
#include "ui/AppServices.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace pandolin {

class EditActions;
class FileActions;
class MainWindow;
class HelpActions;
class OptionActions;
class ProjectDocument;
class ProjectReloadOffer;
class ReadMePreviewUpdater;

// The application: sets up the document, the main window with the form, and
// the actions the command table's rows run; keeps the recent files.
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

private:
    void createActions();
    void connectCommands();
    void connectOutputChooser();
    void connectDocument();
    void openRecentFile(const QString& path);
    void addRecentFile(const QString& path);
    void updateRecentFiles();
    void loadQtTranslations();

    AppServices& m_services;
    QtTextsInJapanese m_missingQtTranslations;
    QTranslator m_qtTranslations;
    RecentFileList m_recentFiles;
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FileActions> m_fileActions;
    std::unique_ptr<EditActions> m_editActions;
    std::unique_ptr<OptionActions> m_optionActions;
    std::unique_ptr<HelpActions> m_helpActions;
    std::unique_ptr<DesktopActions> m_actions;
    std::unique_ptr<ReadMePreviewUpdater> m_previewUpdater;
    std::unique_ptr<ProjectReloadOffer> m_reloadOffer;
};

} // namespace pandolin

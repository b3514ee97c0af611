#pragma once

#include "TestText.h"

#include "FixedClock.h"
#include "app/MainWindow.h"
#include "app/Application.h"
#include "document/ProjectDocument.h"
#include "model/Project.h"
#include "ui/AppServices.h"
#include "system/IniSettings.h"
#include "ScriptedPrompts.h"
#include "ui/FormView.h"

#include <QAction>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// The whole program in a temporary folder: the executable's folder, the
// defaults file and the profile all live there, prompts are scripted and the
// date is fixed.
class AppFixture {
public:
    AppFixture();
    ~AppFixture();

    // Creates the window as the program starts it, with these arguments.
    void start(const QStringList& arguments = {});
    // Opens the profile (config/pandolin.ini) again, as a start of the
    // program does, for a test that has made that file; before start().
    void reopenProfile();
    // Makes the window the active one, as keyboard focus needs.
    bool activate();

    QString path(const QString& name) const;
    QString defaultsPath() const { return path(QStringLiteral("Pandolin.dat")); }
    QString writeProject(const QString& name, const pandolin::Project& project) const;
    static void writeBytes(const QString& path, const std::string& bytes);
    static std::string readBytes(const QString& path);

    pandolin::MainWindow& window() const { return *m_app->window(); }
    // The caption as the window system shows it: "[*]" is "*" while the
    // project is modified, and gone otherwise.
    QString caption() const;
    pandolin::ProjectDocument& doc() const { return *m_app->document(); }
    pandolin::FormView& view() const { return *window().view(); }
    pandolin::Application& app() const { return *m_app; }
    pandolin::IniSettings& settings() const { return *m_settings; }
    QAction* action(const char* id) const;
    void trigger(const char* id) const;
    // Opens the menu that holds the command from the menu bar and clicks the
    // command, as the user chooses it with the mouse.
    void clickMenuCommand(const char* id) const;
    template <typename T> T* find(const char* objectName) const
    {
        return window().findChild<T*>(QString::fromLatin1(objectName));
    }

    pandolin::ScriptedPrompts prompts;

private:
    QTemporaryDir m_folder;
    QByteArray m_previousDefaults;
    FixedClock m_clock;
    std::unique_ptr<pandolin::IniSettings> m_settings;
    std::unique_ptr<pandolin::AppServices> m_services;
    std::unique_ptr<pandolin::Application> m_app;
};

// Types the text at the end of what the edit holds.
void appendText(QWidget* widget, const QString& text);

// A small project with something in every part the form shows.
pandolin::Project sampleProject();

// Creates an empty file, and the folders it lies in.
void makeFile(const QString& path);

// Each item's comment, in pre-order.
std::vector<std::string> commentsOf(const pandolin::FileTree& tree);

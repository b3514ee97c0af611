#pragma once

#include "TestText.h"

#include "ui/AppServices.h"
#include "ui/DefaultsFileStore.h"
#include "system/IniSettings.h"
#include "ScriptedPrompts.h"
#include "storage/DefaultsFile.h"

#include <QDialog>
#include <QTemporaryDir>

#include <memory>
#include <string>

// A temporary folder that holds the defaults file (through
// PANDOLIN_DEFAULTS_FILE) and the profile, scripted prompts and a fixed date:
// what the author and layout dialogs and their commands need.
class DialogFixture {
public:
    DialogFixture();
    ~DialogFixture();

    QString defaultsPath() const;
    bool defaultsExist() const;
    void writeDefaults(const std::string& bytes) const;
    std::string defaultsBytes() const;

    pandolin::AppServices& services() { return *m_services; }
    const pandolin::DefaultsFileStore& store() const { return m_store; }

    pandolin::ScriptedPrompts prompts;

private:
    QTemporaryDir m_folder;
    QByteArray m_previousDefaultsVariable;
    bool m_hadDefaultsVariable = false;
    std::unique_ptr<pandolin::IniSettings> m_settings;
    std::unique_ptr<pandolin::Clock> m_clock;
    std::unique_ptr<pandolin::AppServices> m_services;
    pandolin::DefaultsFileStore m_store;
};

// Author details and a layout with something in every field: multi-line
// values, Japanese text, reserved numbers, and a joined name list with an
// empty piece that must be kept byte for byte.
pandolin::DefaultsRecord sampleRecord();

// Clicks the dialog's push button of that object name.
void click(QDialog& dialog, const char* button);

// A double-click as the user makes it: press, release, then the double-click
// (QTest's double-click alone sends only the last).
void doubleClick(QWidget* widget, Qt::MouseButton button, QPoint at);

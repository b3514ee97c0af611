#pragma once

#include "ui/AppServices.h"

#include "usecases/ReadMeWriting.h"

#include <QObject>
#include <QString>

class QWidget;

namespace pandolin {

class ProjectDocument;

// What the Edit menu's commands do. Undo and redo step through the
// document's one history and name the step in the status bar. Cut, copy and
// paste go to the edit box that has the keyboard focus; every other control
// ignores them.
// The ReadMe and the file tree's listing are copied as text, as the ReadMe
// command would write them.
class EditActions : public QObject {
    Q_OBJECT

public:
    EditActions(ProjectDocument& document, AppServices& services, QWidget* dialogParent, QObject* parent = nullptr);

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void copyReadMe();
    void copyFileTree();

signals:
    void statusMessage(const QString& text);

private:
    ReadMeRequest firstOutputRequest() const;
    void showError(const QString& text);

    ProjectDocument& m_document;
    AppServices& m_services;
    QWidget* m_dialogParent;
};

} // namespace pandolin

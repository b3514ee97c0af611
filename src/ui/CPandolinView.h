#pragma once

#include "model/Project.h"
#include "platform/AppServices.h"
#include "ui/FileTreeModel.h"
#include "ui/HistoryModel.h"

#include <QWidget>

#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace pandolin {

// The main form: shows the project's fields, its update history and its
// file composition tree, and writes every edit into the project at once.
// The project belongs to the document; the form only points at it.
class CPandolinView : public QWidget {
    Q_OBJECT

public:
    explicit CPandolinView(AppServices& services, QWidget* parent = nullptr);

    // Shows the project (a new or loaded one) in every control. What is shown
    // this way is no change of the user's and does not mark it modified.
    void ShowProject(Project* project);

    // The form's size in pixels, as laid out in dialog units.
    QSize formSize() const;

signals:
    // The user changed the project.
    void modified();
    void statusMessage(const QString& text);

public slots:
    void OnUserInfo();
    void OnReadMeSetting();
    void OnNewHistory();
    void OnFileComposition();

private:
    using TextField = std::string Project::*;

    void createEdits();
    void createOtherControls();
    void createLabels();
    void setTabOrder();
    void OnChangeFormField(TextField field, QWidget* edit);
    void showStoredText(QWidget* edit, const std::string& stored);
    void notYetAvailable();

    AppServices& m_services;
    Project* m_pProject = nullptr;
    bool m_bShowing = false;
    QSize m_formSize;

    QPushButton* m_btnNewHistory = nullptr;
    QTreeView* m_treeFiles = nullptr;
    QLineEdit* m_editFileComment = nullptr;
    QPushButton* m_btnFileComposition = nullptr;
    QTreeView* m_listHistory = nullptr;
    FileTreeModel m_fileTreeModel;
    HistoryModel m_historyModel;
};

} // namespace pandolin

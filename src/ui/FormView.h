#pragma once

#include "model/Project.h"
#include "readme/ReadMePlaces.h"
#include "ui/AppServices.h"
#include "ui/FileTreeModel.h"
#include "ui/FolderScanning.h"
#include "ui/HistoryModel.h"
#include "document/ProjectEditor.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace pandolin {

// The main form: shows the project's fields, its update history and its
// file composition tree, and hands every edit to the project's editor at
// once. It follows the editor's changes, its own and those undone or redone.
class FormView : public QWidget {
    Q_OBJECT

public:
    explicit FormView(AppServices& services, QWidget* parent = nullptr);

    enum class ProjectSource { New, File };

    // The editor whose project the form shows and edits.
    void setEditor(ProjectEditor& editor);

    // Shows the editor's project (a new or loaded one) in every control. What
    // is shown this way is no change of the user's and does not mark it
    // modified. A new project empties the file comment box; a loaded one
    // shows in it the comment last taken from the box or from a selection.
    void showProject(ProjectSource source = ProjectSource::New);

    // How the file composition button runs its scan.
    FolderScanRunner& folderScanRunner() { return m_scanning.runner(); }
    // The file composition button's scan, a folder dropped on the tree's and the re-scan.
    FolderScanning& folderScanning() { return m_scanning; }

    // The form's size in pixels, as laid out in dialog units.
    QSize formSize() const;
    // Makes the form, its font and its controls smaller in one measure where
    // the form does not fit the room, as on a small or highly scaled screen.
    void shrinkToFit(const QSize& room);

signals:
    void statusMessage(const QString& text);
    // The focus is on a control that shows this part of the ReadMe: a field
    // its item, the history list its current row, the tree or the comment
    // box the current tree item.
    void readMePartFocused(const ReadMePart& part);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<ReadMePart> readMePartOf(const QWidget* control) const;
    void followFocus(QWidget* focused);
    using TextField = ProjectEditor::TextField;

    void createEdits();
    void createOtherControls();
    void createLabels();
    void setTabOrder();
    void rememberPlaces();
    void setMinimumToControls();
    void takeFieldText(TextField field, const QString& fieldName, QWidget* edit);
    void showChange(const ProjectChange& change);
    void showFields();
    void bringIntoView(QWidget* edit);
    void showChangedFiles(const ProjectChange& change);
    std::string takeTypedText(QWidget* edit, const QString& fieldName);

    void addHistoryRow();
    void editSelectedHistoryRow();
    void deleteFirstSelectedHistoryRow();
    void deleteSelectedHistoryRows();
    int selectedHistoryRow() const;
    std::vector<int> selectedHistoryRows() const;

    bool filterFileTreeDrop(QEvent* event);
    void showSelectedItemComment();
    std::vector<FileTree::Index> selectedFileItems() const;
    void removeSelectedFiles();
    void excludeSelectedNames();
    void selectNextUncommentedItem();
    // Removes the items and tells how many went, and why.
    void removeFiles(const std::vector<FileTree::Index>& items, const QString& why);
    void explainLevelsCutOff(const QModelIndex& index);
    void takeFileComment();
    void showFileComment();

    AppServices& m_services;
    ProjectEditor* m_editor = nullptr;
    bool m_showing = false;
    bool m_changingFiles = false; // while the tree's model takes a change
    QSize m_formSize;
    // Every control's place at the form's own size, and the share of the
    // room beyond it that the control moves or grows by.
    struct GrowingPlace {
        QWidget* widget;
        QRect place;
        int moveX, moveY, growX, growY; // halves of the extra width or height
    };
    std::vector<GrowingPlace> m_places;

    QPushButton* m_newHistoryButton = nullptr;
    QTreeView* m_fileTree = nullptr;
    QLineEdit* m_fileCommentEdit = nullptr;
    QPushButton* m_fileCompositionButton = nullptr;
    QTreeView* m_historyList = nullptr;
    FileTreeModel m_fileTreeModel;
    HistoryModel m_historyModel;
    FolderScanning m_scanning{m_services, *this};

    // The comment of the selected tree item as the box last showed or took
    // it, and that item's index; -1 while no item's comment is edited.
    std::string m_fileComment;
    int m_commentIndex = -1;
};

} // namespace pandolin

#pragma once

#include "model/Layout.h"
#include "model/LayoutItems.h"
#include "model/LayoutSequence.h"
#include "ui/DialogPlacement.h"
#include "ui/SequenceListModel.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace pandolin {

class DefaultsFileStore;
class Prompts;
class SequenceListView;

// The layout dialog: the layout sequence built from the 23 items and the
// three add buttons, the brackets, the two horizontal lines and each item's
// line count and indent. Save stores the layout as the default for new
// projects, Default loads the stored one. The caller fills the layout and
// the sequence before running it and takes them back on OK.
//
// Besides the double-clicks, the commands stand as buttons beside the list
// they work on: 追加 → and 設定... above the item list, 削除, 上へ and 下へ to
// the right of the format list. They are also in the lists' context menus
// and on keys (Enter, Delete, Ctrl+Up, Ctrl+Down); each applies only when
// its list's selection allows it. The format list's entries also move by
// drag and drop. The format list is a view of the dialog's working
// sequence. The dialog can be resized; the lists take the room.
class LayoutDialog : public QDialog {
    Q_OBJECT

public:
    LayoutDialog(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent = nullptr);

    // Handed in and taken back on OK: the headings as the dialog shows them,
    // each item's line count and indent, the brackets and the lines; the
    // reserved numbers pass through untouched.
    Layout layout;
    // The sequence as two joined lists, handed in and out.
    std::string sequenceCodes;
    std::string sequenceNames;
    // Whether an item whose text is empty is left out of the ReadMe, and
    // whether the dialog offers the choice, else only shows it.
    bool leaveOutEmptyItems = true;
    bool leaveOutEmptyItemsChosenHere = true;

    void accept() override;

    // The layout as the dialog shows it now, over the given one: what OK
    // would hand back, with a count that does not read as one left at the
    // dialog's own value.
    Layout workingLayout(Layout base) const;
    const LayoutSequence& workingSequence() const { return m_entries.sequence(); }
    bool workingLeaveOutEmptyItems() const;

signals:
    // Anything that workingLayout() or workingSequence() shows changed.
    void workingLayoutChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One row of the item list, as it is shown.
    struct ItemRow {
        std::string name;
        std::uint32_t lines = 0;
        std::uint32_t indent = 0;
    };

    void createEdits();
    QLineEdit* editOf(std::string_view control) const;
    void createButtons();
    void createLists();
    void createLabels();
    void createCommands();
    QAction* addCommand(const char* text, QWidget* list, QPushButton* button);
    void setTabOrder();
    void createEmptyItemsChoice();
    void updateCommands();
    void markChanged();

    void showHandedIn();
    void addSelectedItem();
    void editSelectedItem();
    void removeSelectedEntries();
    void clearSequence();
    void addLineEnd();
    void addLine1();
    void addLine2();
    void saveAsDefaults();
    void showDefaults();
    void textEdited(QLineEdit* edit);
    void addSelectedItems();
    void removeEntriesSelectingNext();
    void moveEntries(int step);
    void entriesMoved();

    void showTexts();
    bool takeTexts();
    void showRows();
    void showRow(int row);
    void showSequence(const std::string& joinedCodes, const std::string& joinedNames);
    void insertEntry(const std::string& code, const std::string& name);
    void insertEntries(const std::vector<int>& items);
    std::vector<int> selectedRows() const;
    int firstSelectedRow() const;
    int selectedEntry() const;
    bool selectionMoves(int step) const;

    const DefaultsFileStore& m_store;
    Prompts& m_prompts;
    bool m_handedInShown = false;
    bool m_showing = false;

    // The dialog's code list and display list, kept in step by one model,
    // which the format list shows.
    SequenceListModel m_entries;
    std::array<ItemRow, kLayoutItemCount> m_rows;
    GrowingControls m_growing;

    QPushButton* m_saveButton = nullptr;
    SequenceListView* m_entryList = nullptr;
    QTreeWidget* m_itemList = nullptr;
    QPushButton* m_addLine1Button = nullptr;
    QPushButton* m_addLine2Button = nullptr;
    QPushButton* m_addLineEndButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QPushButton* m_addItemsButton = nullptr;
    QPushButton* m_removeEntriesButton = nullptr;
    QPushButton* m_moveUpButton = nullptr;
    QPushButton* m_moveDownButton = nullptr;
    QPushButton* m_itemSettingButton = nullptr;
    QAction* m_addItemsAction = nullptr;
    QAction* m_itemSettingAction = nullptr;
    QAction* m_removeEntriesAction = nullptr;
    QAction* m_moveUpAction = nullptr;
    QAction* m_moveDownAction = nullptr;
    QMenu* m_itemMenu = nullptr;
    QMenu* m_entryMenu = nullptr;
    QCheckBox* m_leaveOutEmptyCheck = nullptr;
};

} // namespace pandolin

#pragma once

#include "model/LayoutItems.h"
#include "model/LayoutSequence.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace pandolin {

class DefaultsFileStore;
class Prompts;

// The layout dialog: the layout sequence built from the 23 items and the
// three add buttons, the brackets, the two horizontal lines and each item's
// line count and indent. Save stores the layout as the default for new
// projects, Default loads the stored one. The caller fills the members
// before running it and takes them back on OK.
class LayoutDialog : public QDialog {
    Q_OBJECT

public:
    LayoutDialog(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent = nullptr);

    std::string bracketLeft;
    std::string bracketRight;
    std::string line1;
    std::string line2;
    std::uint32_t line1Count = 0;
    std::uint32_t line2Count = 0;
    std::array<std::uint32_t, kLayoutItemCount> itemLines{};
    std::array<std::uint32_t, kLayoutItemCount> itemIndent{};
    std::array<std::string, kLayoutItemCount> itemNames;
    // The sequence as two joined lists, handed in and out.
    std::string sequenceCodes;
    std::string sequenceNames;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One row of the item list, as it is shown.
    struct ItemRow {
        std::string name;
        std::uint32_t lines = 0;
        std::uint32_t indent = 0;
    };

    void createEdits();
    void createButtons();
    void createLists();
    void createLabels();
    void setTabOrder();

    void onInitDialog();
    void onDblClkItemList();
    void onRDblClkItemList();
    void onDblClkSeqList();
    void onClear();
    void onAddLineFeed();
    void onAddLine1();
    void onAddLine2();
    void onSave();
    void onDefault();
    void onUpdateField(QLineEdit* edit);

    bool updateData(bool saveAndValidate);
    void showRows();
    void showRow(int row);
    void showSequence(const std::string& joinedCodes, const std::string& joinedNames);
    void insertEntry(const std::string& code, const std::string& name);
    int firstSelectedRow() const;
    int selectedEntry() const;

    const DefaultsFileStore& m_store;
    Prompts& m_prompts;
    bool m_initialized = false;
    bool m_showing = false;

    // The dialog's code list and display list, kept in step by one model.
    LayoutSequence m_sequence;
    std::array<ItemRow, kLayoutItemCount> m_rows;

    QPushButton* m_btnSave = nullptr;
    QListWidget* m_lbNames = nullptr;
    QTreeWidget* m_listItems = nullptr;
    QLineEdit* m_editBracketLeft = nullptr;
    QLineEdit* m_editBracketRight = nullptr;
    QLineEdit* m_editLine1 = nullptr;
    QLineEdit* m_editLine1Count = nullptr;
    QLineEdit* m_editLine2 = nullptr;
    QLineEdit* m_editLine2Count = nullptr;
    QPushButton* m_btnAddLine1 = nullptr;
    QPushButton* m_btnAddLine2 = nullptr;
    QPushButton* m_btnAddLineFeed = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnClear = nullptr;
    QPushButton* m_btnDefault = nullptr;
};

} // namespace pandolin

#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;
class QAction;
class QMenu;

namespace pandolin {

// The history list's commands besides its double-clicks: a context menu
// with 新規履歴, 編集 and 削除, Enter or F2 to edit the selected row and the
// Delete key for the selected rows. 編集 and 削除 apply only while a row is
// selected; the keyboard's way into the list (Tab, a mnemonic) selects its
// current row, else its first, so that the keys act at once.
class HistoryListCommands : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void()> add;
        std::function<void()> edit;
        std::function<void()> remove;
    };

    // Made after the list's own double-click filter (see ListContextMenu).
    HistoryListCommands(QAbstractItemView* list, Handlers handlers);

    QMenu* menu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateStates();
    void selectCurrentRow();

    QAbstractItemView* m_list;
    QMenu* m_menu;
    QAction* m_edit;
    QAction* m_remove;
};

} // namespace pandolin

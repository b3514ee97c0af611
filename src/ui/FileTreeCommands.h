#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;
class QAction;
class QMenu;

namespace pandolin {

// The file tree's commands: a context menu with 削除 (also the Delete key),
// which removes the selected items with everything below them, and a command
// that leaves their names out of later scans as well. Both apply only while
// an item is selected. ｺﾒﾝﾄのない次の項目 (F8, wherever the focus is in the
// window) selects the next item without a comment.
class FileTreeCommands : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void()> remove;
        std::function<void()> excludeNames;
        std::function<void()> nextUncommented;
    };

    FileTreeCommands(QAbstractItemView* tree, Handlers handlers);

    QMenu* menu() const { return m_menu; }

private:
    void updateStates();

    QAbstractItemView* m_tree;
    QMenu* m_menu;
    QAction* m_remove;
    QAction* m_exclude;
};

} // namespace pandolin

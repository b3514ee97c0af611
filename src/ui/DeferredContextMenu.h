#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QAbstractScrollArea;
class QMenu;

namespace pandolin {

// The context menu of a list whose right double-click has a meaning of its
// own: a right click opens the menu once the double-click time has passed,
// and a right double-click within that time takes the menu's place. The
// context menu key opens it at once. It must be made after the list's own
// double-click filter, so that it sees the double-click first.
class DeferredContextMenu : public QObject {
    Q_OBJECT

public:
    DeferredContextMenu(QAbstractScrollArea* list, QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onContextMenu(QEvent* event);
    void showMenu();

    QAbstractScrollArea* m_list;
    QMenu* m_menu;
    QTimer m_wait;
    QPoint m_globalPos;
    // A right double-click happened; the context menu request of its release is not one.
    bool m_afterDoubleClick = false;
};

} // namespace pandolin

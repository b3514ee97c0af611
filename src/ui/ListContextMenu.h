#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

class QAbstractScrollArea;
class QMenu;

namespace pandolin {

// The context menu of a list whose right double-click has a meaning of its
// own. The menu opens at once, as the right button is pressed or released
// (the platform's way), or on the context menu key. When the second press
// of a right double-click follows, the menu closes and the list gets the
// double-click, as if no menu had opened: whether the press reaches the open
// menu (which takes the mouse while it is open) or the list itself. It must
// be made after the list's own double-click filter, so that it sees the
// double-click first.
class ListContextMenu : public QObject {
    Q_OBJECT

public:
    ListContextMenu(QAbstractScrollArea* list, QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterList(QEvent* event);
    bool filterMenu(QEvent* event);
    bool onContextMenu(QEvent* event);
    bool isSecondPress(const QPoint& globalPos) const;
    void passDoubleClick(const QPoint& globalPos);

    QAbstractScrollArea* m_list;
    QMenu* m_menu;
    // Where and when the right press that opened the menu happened.
    QPoint m_pressPos;
    QElapsedTimer m_sincePress;
    // A right double-click happened; the context menu request of its release is not one.
    bool m_afterDoubleClick = false;
};

} // namespace pandolin

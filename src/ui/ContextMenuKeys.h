#pragma once

#include <QObject>

namespace pandolin {

// Shift+F10 asks for the context menu wherever the context menu key does:
// of the widget that has the keyboard focus, at its text cursor or current
// item, as the key's request comes. Installed on the application.
class ContextMenuKeys : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pandolin

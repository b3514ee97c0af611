#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs an action on the modal dialog of type Dialog once it is running, as a
// user would act on it. Any other modal dialog that comes up meanwhile is
// cancelled, and a dialog the action leaves open is cancelled too, so that a
// failing test never hangs. It looks for a few seconds at most, and only as
// long as it lives.
template <typename Dialog> class WhenModalRuns {
public:
    explicit WhenModalRuns(std::function<void(Dialog&)> action) : m_action(std::move(action))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    WhenModalRuns(const WhenModalRuns&) = delete;
    WhenModalRuns& operator=(const WhenModalRuns&) = delete;

    // Whether the dialog came up and the action ran on it.
    bool ran() const { return m_ran; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            else if (m_deadline.hasExpired())
                m_timer.stop();
            return;
        }
        m_timer.stop();
        m_ran = true;
        m_action(*dialog);
        if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
            dialog->reject();
    }

    std::function<void(Dialog&)> m_action;
    QTimer m_timer;
    QDeadlineTimer m_deadline{5000};
    bool m_ran = false;
};

#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <utility>

namespace pandolin {

// Runs work on a thread of the pool and hands what it returns to done on the
// interface thread, unless the receiver is gone by then: the window goes on
// while a file is read.
template <typename Receiver, typename Work, typename Done> void inBackground(Receiver* receiver, Work work, Done done)
{
    QPointer<Receiver> alive(receiver);
    QThreadPool::globalInstance()->start([alive, work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, done = std::move(done), result = std::move(result)]() mutable {
                if (alive)
                    done(*alive, std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace pandolin

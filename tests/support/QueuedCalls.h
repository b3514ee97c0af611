#pragma once

#include <QCoreApplication>

// Runs every call and event queued so far, those they queue in turn and the
// timers that are due: what a gesture left for later is done when this
// returns, so that a test sees at once whether it did anything more.
inline void runQueuedCalls()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

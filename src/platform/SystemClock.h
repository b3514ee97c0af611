#pragma once

#include "platform/Clock.h"

namespace pandolin {

// The local date of the machine.
class SystemClock : public Clock {
public:
    QDate today() const override;
};

} // namespace pandolin

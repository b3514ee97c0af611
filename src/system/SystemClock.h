#pragma once

#include "system/Clock.h"

namespace pandolin {

// The local date of the machine.
class SystemClock : public Clock {
public:
    QDate today() const override;
};

} // namespace pandolin

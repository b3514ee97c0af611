#pragma once

#include <QDate>

namespace pandolin {

// Today's date, fixed by tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

} // namespace pandolin

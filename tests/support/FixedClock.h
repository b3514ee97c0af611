#pragma once

#include "system/Clock.h"

// A clock that always tells the same date.
class FixedClock : public pandolin::Clock {
public:
    explicit FixedClock(QDate date) : m_date(date) {}
    QDate today() const override { return m_date; }

private:
    QDate m_date;
};

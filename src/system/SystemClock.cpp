/*
 * Asks for the date at each call, so a program left open past midnight gets the new day.
 */
#include "system/SystemClock.h"

namespace pandolin {

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

} // namespace pandolin

/*
 * Formats the given clock's current day as year/month/day in Shift-JIS bytes.
 */
#include "platform/HistoryRowDate.h"

#include "platform/ShiftJis.h"

namespace pandolin {

std::string newHistoryRowDate(const Clock& clock)
{
    return toShiftJis(clock.today().toString(QStringLiteral("yyyy/MM/dd"))).bytes;
}

} // namespace pandolin

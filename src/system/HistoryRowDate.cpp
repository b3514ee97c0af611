/*
 * Formats the given clock's date as text, then encodes it as Shift-JIS.
 */
#include "system/HistoryRowDate.h"

#include "encoding/ShiftJis.h"

namespace pandolin {

std::string newHistoryRowDate(const Clock& clock)
{
    return toShiftJis(clock.today().toString(QStringLiteral("yyyy/MM/dd"))).bytes;
}

} // namespace pandolin

/*
 * Turns an address typed as text into Shift-JIS bytes, checking it before converting.
 */
#include "readmeformats/DownloadAddress.h"

#include "encoding/ShiftJis.h"
#include "encoding/ShiftJisTextCodec.h"
#include "storage/DownloadAddressRule.h"

namespace pandolin {

DownloadAddress downloadAddressFrom(const QString& text)
{
    // A refused character comes back with an empty shiftJis, so callers must test refused first.
    if (const auto refused = refusedInDownloadAddress(text.toStdU16String(), ShiftJisTextCodec()))
        return {{}, refused};
    return {toShiftJis(text).bytes, std::nullopt};
}

} // namespace pandolin

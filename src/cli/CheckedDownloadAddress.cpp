/*
 * Turns the refusal that downloadAddressFrom reports as a value into a UsageError, so callers
 * receive only an address whose characters were all accepted.
 */
#include "cli/CheckedDownloadAddress.h"

#include "cli/Command.h"
#include "readmeformats/DownloadAddress.h"

namespace pandolin::cli {

std::string checkedDownloadAddress(const QString& text, std::string_view what)
{
    DownloadAddress address = downloadAddressFrom(text);
    if (address.refused)
        throw UsageError(std::string(what) + " holds " + characterCode(*address.refused).toStdString() +
                         ", a control character or one that Shift-JIS cannot hold");
    return std::move(address.shiftJis);
}

} // namespace pandolin::cli

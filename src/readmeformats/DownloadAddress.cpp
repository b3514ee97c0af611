#include "readmeformats/DownloadAddress.h"

#include "encoding/ShiftJis.h"

#include <QList>

namespace pandolin {

DownloadAddress downloadAddressFrom(const QString& text)
{
    DownloadAddress address;
    for (const uint code : text.toUcs4()) {
        const auto character = static_cast<char32_t>(code);
        const QString one = QString::fromUcs4(&character, 1);
        const ShiftJisText converted = toShiftJis(one);
        if (QChar::category(character) == QChar::Other_Control || converted.replaced > 0) {
            address.refused = character;
            return address;
        }
        address.shiftJis += converted.bytes;
    }
    return address;
}

} // namespace pandolin

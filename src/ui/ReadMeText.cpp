#include "ui/ReadMeText.h"

#include "readmeformats/ReadMeOutput.h"
#include "encoding/ShiftJis.h"

namespace pandolin {
namespace {

QString decoded(std::string_view bytes, ReadMeEncoding encoding)
{
    if (encoding == ReadMeEncoding::ShiftJis)
        return fromShiftJis(bytes).text;
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

// The CRs a line ends in (a multi-line value's lines end in CR CR LF in
// Shift-JIS) are part of its line end, not of its text.
QString readMeText(std::string_view bytes, ReadMeEncoding encoding)
{
    return withLineEnds(decoded(bytes, encoding), ReadMeLineEnd::Lf);
}

} // namespace pandolin

#include "platform/ReadMeOutput.h"

#include "platform/DisplayColumns.h"
#include "platform/ShiftJis.h"
#include "readme/ReadMeGenerator.h"

#include <QRegularExpression>

namespace pandolin {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string utf8ReadMe(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options)
{
    const std::string shiftJis = generateReadMe(project, downloadUrl, kMaxReadMeBytes, displayColumns);
    std::string bytes = options.byteOrderMark ? std::string(kUtf8ByteOrderMark) : std::string();
    // Room for mostly ASCII text; the rare longer one grows the string.
    bytes.reserve(bytes.size() + shiftJis.size() * 3 / 2);
    appendShiftJisAsUtf8(shiftJis, options.lineEnd == ReadMeLineEnd::Lf ? "\n" : "\r\n", bytes);
    return bytes;
}

} // namespace

std::string readMeFileBytes(const Project& project, std::string_view downloadUrl, const ReadMeOutputOptions& options)
{
    if (options.encoding == ReadMeEncoding::ShiftJis)
        return generateReadMe(project, downloadUrl);
    return utf8ReadMe(project, downloadUrl, options);
}

QString withLineEnds(const QString& text, ReadMeLineEnd lineEnd)
{
    static const QRegularExpression lineEndRun(QStringLiteral("\r*\n"));
    QString result = text;
    result.replace(lineEndRun, lineEnd == ReadMeLineEnd::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n"));
    return result;
}

} // namespace pandolin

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
    const QByteArray utf8 = withLineEnds(fromShiftJis(shiftJis).text, options.lineEnd).toUtf8();
    std::string bytes = options.byteOrderMark ? std::string(kUtf8ByteOrderMark) : std::string();
    bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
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

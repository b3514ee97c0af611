/*
 * Turns a Problem into the sentence that follows a message naming the file. The kind picks the
 * text, and the kinds with a finer cause add wording from the platform helpers. A read or write
 * problem without a file fault ends up with the problem's own detail text.
 */
#include "app/ProblemMessage.h"

#include "platform/FileFaultText.h"
#include "platform/FormatProblemText.h"
#include "platform/JsonErrorText.h"
#include "readme/ReadMeGenerator.h"

namespace pandolin {

QString problemReason(const Problem& problem)
{
    // The detail is decoded from the system's 8-bit encoding, not UTF-8 like the literals below.
    const QString detail = QString::fromLocal8Bit(problem.detail.c_str());
    switch (problem.kind) {
    case Problem::Kind::EmptyFile:
        return QString::fromUtf8("ﾌｧｲﾙが空です。");
    case Problem::Kind::NotAProjectFile:
        if (!problem.format)
            return QString::fromUtf8("Pandolin ﾌｧｲﾙではありません。");
        return QString::fromUtf8("Pandolin ﾌｧｲﾙとして読めません。%1").arg(formatProblemText(*problem.format));
    case Problem::Kind::NotADefaultsFile:
        return QString::fromUtf8("既定値ﾌｧｲﾙとして読めません。%1").arg(formatProblemText(*problem.format));
    case Problem::Kind::NotProjectJson:
        return QString::fromUtf8("JSON ﾌﾟﾛｼﾞｪｸﾄとして読めません。%1").arg(jsonErrorText(*problem.json));
    case Problem::Kind::NotEnoughMemory:
        return QString::fromUtf8("ﾒﾓﾘｰが足りません。");
    case Problem::Kind::CannotRead:
    case Problem::Kind::CannotWrite:
        if (problem.fileFault)
            return fileFaultText(*problem.fileFault);
        break;
    case Problem::Kind::ReadMeTooLarge:
        // Shifting by 20 bits divides by 1,048,576, so a limit of 16,777,216 bytes would read as
        // 16 MiB.
        return QString::fromUtf8("ReadMe が上限の %1 MiB を超えるため書き出せません。").arg(kMaxReadMeBytes >> 20);
    }
    return detail;
}

} // namespace pandolin

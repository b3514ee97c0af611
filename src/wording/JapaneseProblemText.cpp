/*
 * Turns a Problem into the Japanese sentence the user reads. The public overload visits
 * problem.detail; simple cases answer with a fixed sentence, while the others pass their inner
 * fault, format, error or excess to another japaneseText overload, some with a lead-in naming the
 * kind of file.
 */
#include "wording/JapaneseFaultText.h"
#include "wording/Overloaded.h"

namespace pandolin {
namespace {

// What made the ReadMe too large, as the command-line tool tells it.
QString japaneseText(const ReadMeExcess& excess)
{
    // The shift by 20 divides a byte count by 1,048,576, so 16,777,216 reads as 16; a remainder is
    // dropped.
    const QString tooLarge =
        QString::fromUtf8("ReadMe が上限の %1 MiB を超えるため書き出せません。").arg(excess.limit >> 20);
    if (!excess.listing)
        return tooLarge + QString::fromUtf8("ﾚｲｱｳﾄの改行数か水平線の回数が大きすぎます。");
    // Each arg call fills the lowest marker left, so items must come before depth.
    return tooLarge + QString::fromUtf8("ﾌｧｲﾙ構成の一覧が大きすぎます: %1 個の項目が %2 階層の深さまであり、"
                                        "階層ごとにその下のすべての行が長くなります。")
                          .arg(excess.listing->items)
                          .arg(excess.listing->depth);
}

} // namespace

QString japaneseText(const Problem& problem)
{
    // There is no catch-all lambda, so a new alternative that none of these accepts stops the
    // build here.
    return std::visit(
        Overloaded{
            [](const Problem::CannotRead& detail) { return japaneseText(detail.fault); },
            [](const Problem::EmptyFile&) { return QString::fromUtf8("ﾌｧｲﾙが空です。"); },
            [](const Problem::NotAProjectFile& detail) {
                if (!detail.format)
                    return QString::fromUtf8("Pandolin ﾌｧｲﾙではありません。");
                return QString::fromUtf8("Pandolin ﾌｧｲﾙとして読めません。%1").arg(japaneseText(*detail.format));
            },
            [](const Problem::NotADefaultsFile& detail) {
                return QString::fromUtf8("既定値ﾌｧｲﾙとして読めません。%1").arg(japaneseText(detail.format));
            },
            [](const Problem::NotProjectJson& detail) {
                return QString::fromUtf8("JSON ﾌﾟﾛｼﾞｪｸﾄとして読めません。%1").arg(japaneseText(detail.error));
            },
            [](const Problem::CannotWrite& detail) { return japaneseText(detail.fault); },
            [](const Problem::ReadMeTooLarge& detail) { return japaneseText(detail.excess); },
            [](const Problem::NotEnoughMemory&) { return QString::fromUtf8("ﾒﾓﾘｰが足りません。"); },
            [](const Problem::CannotPack& detail) { return japaneseText(detail.fault); },
        },
        problem.detail);
}

} // namespace pandolin

#include "wording/JapaneseFaultText.h"
#include "wording/Overloaded.h"

namespace pandolin {
namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

QString japaneseText(const Problem& problem)
{
    return std::visit(
        Overloaded{
            [](const Problem::CannotRead& detail) { return japaneseText(detail.fault); },
            [](const Problem::EmptyFile&) { return utf8("ﾌｧｲﾙが空です。"); },
            [](const Problem::NotAProjectFile& detail) {
                if (!detail.format)
                    return utf8("Pandolin ﾌｧｲﾙではありません。");
                return utf8("Pandolin ﾌｧｲﾙとして読めません。%1").arg(japaneseText(*detail.format));
            },
            [](const Problem::NotADefaultsFile& detail) {
                return utf8("既定値ﾌｧｲﾙとして読めません。%1").arg(japaneseText(detail.format));
            },
            [](const Problem::NotProjectJson& detail) {
                return utf8("JSON ﾌﾟﾛｼﾞｪｸﾄとして読めません。%1").arg(japaneseText(detail.error));
            },
            [](const Problem::CannotWrite& detail) { return japaneseText(detail.fault); },
            [](const Problem::ReadMeTooLarge& detail) {
                return utf8("ReadMe が上限の %1 MiB を超えるため書き出せません。").arg(detail.excess.limit >> 20);
            },
            [](const Problem::NotEnoughMemory&) { return utf8("ﾒﾓﾘｰが足りません。"); },
        },
        problem.detail);
}

} // namespace pandolin

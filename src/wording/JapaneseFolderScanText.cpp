/*
 * Words a failed folder scan in Japanese, leaving the folder's name to the caller's message.
 * Errors of the operating system are handed to the overload for file faults, so that folders and
 * files share one set of errno texts.
 */
#include "wording/JapaneseFaultText.h"
#include "wording/Overloaded.h"

namespace pandolin {
QString japaneseText(const FolderScanFault& fault)
{
    return std::visit(
        Overloaded{
            [](const FolderScanFault::CannotReach& detail) { return japaneseText(FileFault::system(detail.error)); },
            [](const FolderScanFault::NotAFolder&) { return QString::fromUtf8("ﾌｫﾙﾀﾞｰではありません。"); },
            [](const FolderScanFault::CannotRead& detail) {
                // Zero gives no errno to look up, so a general sentence is used in place of a
                // numbered system error.
                if (detail.error == 0)
                    return QString::fromUtf8("ﾌｫﾙﾀﾞｰの中身を読めません。");
                return japaneseText(FileFault::system(detail.error));
            },
            [](const FolderScanFault::TooManyEntries& detail) {
                // The limit is told, not the number of entries found.
                return QString::fromUtf8("ﾌｧｲﾙとﾌｫﾙﾀﾞｰが %1 個を超えています。一度に読み込める数を超えています。")
                    .arg(detail.limit);
            },
        },
        fault.detail);
}

} // namespace pandolin

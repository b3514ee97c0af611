/*
 * Words in Japanese why the release archive could not be made. The fault's kind picks the
 * sentence, and the item, number or detail fills its markers. A system error is handed to the
 * overload for file faults, so an unreadable item is explained in the same words as any other
 * file. In place of command-line options the advice speaks of reloading the tree, renaming or
 * choosing UTF-8 names.
 */
#include "wording/JapaneseFaultText.h"

namespace pandolin {
namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Decodes by length as UTF-8. Bytes that do not fit show as replacement characters, which matters
// for names that are refused for not being UTF-8.
QString shown(const std::string& item)
{
    return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
}

} // namespace

QString japaneseText(const PackingFault& fault)
{
    using Kind = PackingFault::Kind;
    const QString item = shown(fault.item);
    switch (fault.kind) {
    case Kind::NoFolder:
        // An empty path and a path holding '?' share this kind; the second cannot be followed,
        // because '?' no longer tells which character stood there.
        if (fault.item.empty())
            return text("ﾌﾟﾛｼﾞｪｸﾄにﾌｫﾙﾀﾞｰがありません。先にﾌｧｲﾙ構成を読み込んでください。");
        return text("ﾌﾟﾛｼﾞｪｸﾄのﾌｫﾙﾀﾞｰ %1 には Shift-JIS で表せない文字の代わりの '?' があります。"
                    "ﾌｧｲﾙ構成を読み込み直してください。")
            .arg(item);
    case Kind::FolderGone:
        return text("読み込んだﾌｫﾙﾀﾞｰ %1 がないか、ﾌｫﾙﾀﾞｰではありません。").arg(item);
    case Kind::EmptyTree:
        return text("ﾌｧｲﾙ構成が空です。先にﾌｫﾙﾀﾞｰを読み込んでください。");
    case Kind::SeveralTopItems:
        return text("ﾌｧｲﾙ構成の最上位に %1 個の項目があります。配布ﾌｧｲﾙの最上位のﾌｫﾙﾀﾞｰは一つです。").arg(fault.number);
    case Kind::Gone:
        return text("%1 はﾌｧｲﾙ構成にありますが、ﾌｫﾙﾀﾞｰにありません。").arg(item);
    case Kind::Unreadable:
        // The errno value is wrapped in a system fault to reach the shared table. Its known errors
        // bring their own full stop, so none follows %2.
        return text("%1 を読めません。%2").arg(item, japaneseText(FileFault::system(fault.error)));
    case Kind::TurnedIntoFolder:
        return text("%1 は %2 個の項目を持つﾌｫﾙﾀﾞｰになっていて、ﾌｧｲﾙ構成にはその中身がありません。"
                    "ﾌｧｲﾙ構成を読み込み直してください。")
            .arg(item)
            .arg(fault.number);
    case Kind::TurnedIntoFile:
        return text("%1 はﾌｧｲﾙになっていますが、ﾌｧｲﾙ構成にはその中の項目があります。"
                    "ﾌｧｲﾙ構成を読み込み直してください。")
            .arg(item);
    case Kind::NotFileOrFolder:
        return text("%1 はﾌｧｲﾙでもﾌｫﾙﾀﾞｰでもありません (ﾊﾟｲﾌﾟ、ｿｹｯﾄ、ﾃﾞﾊﾞｲｽ)。").arg(item);
    case Kind::LinkOutside:
        return text("%1 は読み込んだﾌｫﾙﾀﾞｰの外を指すﾘﾝｸです。ﾌｫﾙﾀﾞｰの外のものは入れません。").arg(item);
    case Kind::AmbiguousName:
        return text("%1 はﾌｫﾙﾀﾞｰの %2 個の名前に当たります (Shift-JIS で表せない文字が '?' になっています)。"
                    "名前を変えてください。")
            .arg(item)
            .arg(fault.number);
    case Kind::NameNotHeld:
        // Only the failure in the other form advises UTF-8 names, since here UTF-8 is what has
        // just failed.
        if (fault.form == ArchiveNameForm::Utf8)
            return text("%1 の名前は UTF-8 ではないか、制御文字を含みます。").arg(item);
        return text("%1 の名前に Shift-JIS で表せない文字か制御文字があります。UTF-8 の名前で作成してください。")
            .arg(item);
    case Kind::ChangedWhilePacking:
        return text("%1 が作成中に変わりました。もう一度作成してください。").arg(item);
    case Kind::OutputOutside:
        return text("出力ﾌｧｲﾙ %1 が読み込んだﾌｫﾙﾀﾞｰの外にあります。").arg(item);
    case Kind::ArchiveListed:
        return text("配布ﾌｧｲﾙ自身 %1 がﾌｧｲﾙ構成にあります。別の名前を付けてください。").arg(item);
    case Kind::NoArchiveName:
        return text("ﾃﾞｰﾀ名 (.zip で終わるもの) も名称もないため、配布ﾌｧｲﾙの名前が決まりません。");
    case Kind::BadSourceDateEpoch:
        return text("SOURCE_DATE_EPOCH の %1 は秒数ではありません。").arg(item);
    case Kind::CheckFailed:
        // The detail is shown as it came, untranslated. One arg call fills both markers, so a
        // percent sign in the item's name cannot draw the detail into it.
        return text("読み直した配布ﾌｧｲﾙの %1 が元のﾌｧｲﾙと違います: %2").arg(item, shown(fault.detail));
    case Kind::ArchiveUnreadable:
        return text("配布ﾌｧｲﾙを %1 で読み直せません: %2").arg(item, shown(fault.detail));
    case Kind::WriterFailed:
        return text("%1 を配布ﾌｧｲﾙに入れられません: %2").arg(item, shown(fault.detail));
    case Kind::Cancelled:
        return text("配布ﾌｧｲﾙの作成を取り消しました。");
    }
    // Reached only by a kind that no case names, so the user still learns that no archive was
    // made.
    return text("配布ﾌｧｲﾙを作成できません。");
}

} // namespace pandolin

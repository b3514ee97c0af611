/*
 * Explains in Japanese why a file could not be read or written. Errors of the operating system go
 * through a table of errno values, while refusals of the program itself have their own sentences,
 * filled with a size, a count, a process or a name from the fault. One refusal also quotes the
 * system error behind it, so both paths share that table.
 */
#include "wording/JapaneseFaultText.h"

#include <cerrno>

namespace pandolin {
namespace {

// Takes an errno value. Values that call for the same action from the user share a text, such as
// EACCES and EPERM.
QString systemErrorText(int error)
{
    switch (error) {
    case ENOENT:
        return QString::fromUtf8("ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰがありません。");
    case EACCES:
    case EPERM:
        return QString::fromUtf8("ｱｸｾｽ権がありません。");
    case ENOSPC:
        return QString::fromUtf8("ﾃﾞｨｽｸに空きがありません。");
    case EDQUOT:
        return QString::fromUtf8("ﾃﾞｨｽｸの使用量の上限に達しました。");
    case EROFS:
        return QString::fromUtf8("読み取り専用のﾄﾞﾗｲﾌﾞです。");
    case EISDIR:
        return QString::fromUtf8("ﾌｫﾙﾀﾞｰです。ﾌｧｲﾙを選んでください。");
    case ENOTDIR:
        return QString::fromUtf8("途中の名前がﾌｫﾙﾀﾞｰではありません。");
    case ENAMETOOLONG:
        return QString::fromUtf8("ﾌｧｲﾙ名が長すぎます。");
    case ELOOP:
        return QString::fromUtf8("ﾘﾝｸがたどれないほど続いているか、輪になっています。");
    case EEXIST:
        return QString::fromUtf8("同じ名前のﾌｧｲﾙが既にあります。");
    case EIO:
        return QString::fromUtf8("ﾃﾞｨｽｸの読み書きでｴﾗｰが起きました。");
    case EMFILE:
    case ENFILE:
        return QString::fromUtf8("開いているﾌｧｲﾙが多すぎます。");
    case EBUSY:
        return QString::fromUtf8("ﾌｧｲﾙが使用中です。");
    case ETXTBSY:
        return QString::fromUtf8("実行中のﾌﾟﾛｸﾞﾗﾑのﾌｧｲﾙです。");
    case EXDEV:
        return QString::fromUtf8("別のﾄﾞﾗｲﾌﾞへは移せません。");
    case EFBIG:
        return QString::fromUtf8("ﾌｧｲﾙが大きすぎます。");
    case ENXIO:
    case ENODEV:
        return QString::fromUtf8("相手のいない装置です。");
    case ENOMEM:
        return QString::fromUtf8("ﾒﾓﾘｰが足りません。");
    case EINVAL:
        return QString::fromUtf8("このﾌｧｲﾙ名は使えません。");
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so it ends up here and a case of its own
    // would not compile.
    case EAGAIN:
        return QString::fromUtf8("ﾌｧｲﾙが一時的に使えません。");
    // An error without a wording still shows its number, so that it can be looked up.
    default:
        return QString::fromUtf8("ｼｽﾃﾑｴﾗｰ (番号 %1)").arg(error);
    }
}

} // namespace

QString japaneseText(const FileFault& fault)
{
    switch (fault.kind) {
    case FileFault::Kind::System:
        return systemErrorText(fault.error);
    case FileFault::Kind::NotPlainFile:
        return QString::fromUtf8("通常のﾌｧｲﾙではない (ﾊﾟｲﾌﾟ、ｿｹｯﾄまたは装置) ため読みません。");
    // The number is in bytes and the shift makes whole mebibytes, rounding down: 67108864 >> 20 is
    // 64.
    case FileFault::Kind::TooLarge:
        return QString::fromUtf8("ﾌｧｲﾙが %1 ﾒｶﾞﾊﾞｲﾄを超えています。このﾌﾟﾛｸﾞﾗﾑが読める大きさを超えています。")
            .arg(fault.number >> 20);
    case FileFault::Kind::LinkLoop:
        return QString::fromUtf8("ﾘﾝｸが輪になっています。");
    // The target is a path as the system holds it, so it is decoded with the locale's encoding and
    // not as UTF-8.
    case FileFault::Kind::DanglingLink:
        return QString::fromUtf8("ﾘﾝｸの先 %1 がありません。").arg(QString::fromLocal8Bit(fault.linkTarget.c_str()));
    case FileFault::Kind::ReadOnly:
        return QString::fromUtf8("読み取り専用のﾌｧｲﾙです。");
    case FileFault::Kind::NoneMadeInSystemFolder:
        return QString::fromUtf8("ﾌｧｲﾙがありません。/dev、/proc、/sys にはﾌｧｲﾙを作りません。");
    case FileFault::Kind::NoReader:
        return QString::fromUtf8("読む相手のいない FIFO です。何も書きません。");
    // Putting a new file in place of one name would leave the other hard links on the old content;
    // the number is how many names the file has.
    case FileFault::Kind::SeveralLinks:
        return QString::fromUtf8(
                   "このﾌｧｲﾙには %1 個の名前 (ﾊｰﾄﾞﾘﾝｸ) があり、新しいﾌｧｲﾙに置き換えると分かれてしまうため書きません。"
                   "別の名前で保存するか、ほかのﾘﾝｸを消してください。")
            .arg(fault.number);
    // Both strings go in with one arg call, so a percent sign in the attribute's name cannot be
    // taken for the second marker.
    case FileFault::Kind::AttributeNotKept:
        return QString::fromUtf8("元のﾌｧｲﾙの %1 を新しいﾌｧｲﾙに付けられないため書きません (%2)")
            .arg(QString::fromLocal8Bit(fault.attribute.c_str()), systemErrorText(fault.error));
    case FileFault::Kind::TooLargeToReadBack:
        return QString::fromUtf8("%1 ﾒｶﾞﾊﾞｲﾄを超え、このﾌﾟﾛｸﾞﾗﾑが読み戻せる大きさを超えるため書きません。")
            .arg(fault.number >> 20);
    case FileFault::Kind::IsTheProjectFile:
        return QString::fromUtf8("この出力先はﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙそのものです。何も書きません。");
    // Both lock kinds share one sentence, and the kind is tested again for the word. A number of 0
    // means that the process is not known and leaves its bracket out; 4321 puts " (ﾌﾟﾛｾｽ 4321) "
    // after the program.
    case FileFault::Kind::LockedExclusive:
    case FileFault::Kind::LockedShared:
        return QString::fromUtf8("他のﾌﾟﾛｸﾞﾗﾑ%1がこのﾌｧｲﾙに%2 (flock) をかけたままです。何も書きません。"
                                 "しばらくしてからもう一度保存してください。")
            .arg(fault.number ? QString::fromUtf8(" (ﾌﾟﾛｾｽ %1) ").arg(fault.number) : QString(),
                 QString::fromUtf8(fault.kind == FileFault::Kind::LockedShared ? "共有ﾛｯｸ" : "排他ﾛｯｸ"));
    case FileFault::Kind::ChangedMeanwhile:
        return QString::fromUtf8("読み込んだ後に他のﾌﾟﾛｸﾞﾗﾑがﾌｧｲﾙを書き換えたか、置き換えたか、ﾘﾝｸにしました。"
                                 "何も書きません。");
    case FileFault::Kind::AlreadyExists:
        return QString::fromUtf8("同じ名前のﾌｧｲﾙが既にあります。上書きしません。");
    }
    return {};
}

} // namespace pandolin

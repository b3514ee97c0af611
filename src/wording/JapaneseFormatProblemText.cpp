/*
 * Tells what is wrong with a damaged project or defaults file. The fault picks a sentence that is
 * built around the name of the field being read, and the outer function puts the byte position
 * before it and the full stop after it.
 */
#include "wording/JapaneseFaultText.h"
#include "wording/JapaneseFieldName.h"

namespace pandolin {
namespace {

// The meaning of amount changes with the fault: bytes needed, a length, a count, a version, a
// value or bytes left over. Where left is used, it is the number of bytes remaining in the file.
QString faultText(const FormatProblem& problem)
{
    const QString field = japaneseFieldName(problem.field);
    switch (problem.fault) {
    // With amount 4 and left 2 the bracket says that 4 bytes are needed and 2 remain.
    case FormatProblem::Fault::EndsEarly:
        return QString::fromUtf8("%1 を読む途中でﾌｧｲﾙが終わっています (%2 ﾊﾞｲﾄ必要ですが、残りは %3 ﾊﾞｲﾄです)")
            .arg(field)
            .arg(problem.amount)
            .arg(problem.left);
    case FormatProblem::Fault::LengthBeyondEnd:
        return QString::fromUtf8("%1 の長さ (%2 ﾊﾞｲﾄ) がﾌｧｲﾙの残り %3 ﾊﾞｲﾄを超えています")
            .arg(field)
            .arg(problem.amount)
            .arg(problem.left);
    case FormatProblem::Fault::WideCharacters:
        return QString::fromUtf8("%1 の長さが 16 ﾋﾞｯﾄ文字を示しています。このﾌﾟﾛｸﾞﾗﾑはこの文字を読めません").arg(field);
    // Here amount counts entries while left counts bytes, so the two numbers cannot be compared
    // directly.
    case FormatProblem::Fault::CountBeyondEnd:
        return QString::fromUtf8("%1 の数 (%2) がﾌｧｲﾙの残り %3 ﾊﾞｲﾄに収まりません")
            .arg(field)
            .arg(problem.amount)
            .arg(problem.left);
    case FormatProblem::Fault::NegativeCount:
        return QString::fromUtf8("%1 (%2) が負の数です").arg(field).arg(problem.amount);
    case FormatProblem::Fault::BadRecordTag:
        return QString::fromUtf8("%1 が 1 から 32 文字の英小文字、数字、_ ではありません").arg(field);
    case FormatProblem::Fault::RepeatedRecord:
        return QString::fromUtf8("%1 が前のﾚｺｰﾄﾞと同じです").arg(field);
    case FormatProblem::Fault::BadRecordVersion:
        return QString::fromUtf8("%1 (%2) が 1 以上の版ではありません").arg(field).arg(problem.amount);
    case FormatProblem::Fault::UnknownValue:
        return QString::fromUtf8("%1 が %2 で、このﾌﾟﾛｸﾞﾗﾑの知らない値です").arg(field).arg(problem.amount);
    case FormatProblem::Fault::RecordLongerThanFields:
        return QString::fromUtf8("%1 の後に %2 ﾊﾞｲﾄ余っています").arg(field).arg(problem.amount);
    case FormatProblem::Fault::BytesAfterLastRecord:
        return QString::fromUtf8("最後の%1の後に %2 ﾊﾞｲﾄ余っています").arg(field).arg(problem.amount);
    // The whole file is at fault, so the field is not named.
    case FormatProblem::Fault::ZeroFilled:
        return QString::fromUtf8("ﾌｧｲﾙが壊れています。%1 ﾊﾞｲﾄすべてが 0 です").arg(problem.amount);
    }
    // A fault that no case names still tells which field was being read.
    return field;
}

} // namespace

// The fault's sentence goes in last, so nothing in it is searched for markers. Its texts have no
// full stop at the end, because this one adds it.
QString japaneseText(const FormatProblem& problem)
{
    return QString::fromUtf8("ﾊﾞｲﾄ位置 %1: %2。").arg(problem.offset).arg(faultText(problem));
}

} // namespace pandolin

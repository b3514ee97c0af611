/*
 * Explains in Japanese what is wrong with JSON text. Small helpers word the parts that recur: the
 * kind of a value, the object that owns a key, the key itself and a field, which is an owner with
 * a key. A visit over the fault's detail joins these parts into a sentence, and the public
 * function adds line, column and full stop. Keys and values quoted from the file pass through one
 * decoder.
 */
#include "encoding/UnstorableCharacters.h"
#include "wording/JapaneseFaultText.h"
#include "wording/Overloaded.h"

namespace pandolin {
namespace {

// Takes UTF-8. Bytes that are not valid UTF-8 show as replacement characters, so a damaged text
// can still be quoted.
QString fromFile(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

// Besides the kinds of JSON values this words two things that can stand where a value should
// begin: a character that starts none, and the end of the text. Literal covers true, false and
// null.
QString valueKindText(JsonValueKind kind)
{
    switch (kind) {
    case JsonValueKind::Object:
        return QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ");
    case JsonValueKind::Array:
        return QString::fromUtf8("配列");
    case JsonValueKind::String:
        return QString::fromUtf8("文字列");
    case JsonValueKind::Number:
        return QString::fromUtf8("数値");
    case JsonValueKind::Literal:
        return QString::fromUtf8("真偽値または空値");
    case JsonValueKind::Other:
        return QString::fromUtf8("値を始めない文字");
    case JsonValueKind::End:
        return QString::fromUtf8("ﾃｷｽﾄの終わり");
    }
    return {};
}

// The project and the author occur once and take no number; the other owners show theirs
// unchanged.
QString ownerText(const JsonOwner& owner)
{
    switch (owner.kind) {
    case JsonOwner::Kind::Project:
        return QString::fromUtf8("ﾌﾟﾛｼﾞｪｸﾄ");
    case JsonOwner::Kind::Author:
        return QString::fromUtf8("作者情報");
    case JsonOwner::Kind::HistoryRow:
        return QString::fromUtf8("更新履歴 %1 行目").arg(owner.number);
    case JsonOwner::Kind::File:
        return QString::fromUtf8("ﾌｧｲﾙ構成 %1 番目の項目").arg(owner.number);
    case JsonOwner::Kind::Output:
        return QString::fromUtf8("出力先 %1 番目").arg(owner.number);
    }
    return {};
}

QString keyText(const std::string& key)
{
    return QString::fromUtf8("「%1」").arg(fromFile(key));
}

// File 3 with the key "name" gives "ﾌｧｲﾙ構成 3 番目の項目の「name」"; without an owner the key stands alone.
// Owner and key go in with one arg call, so a marker such as %2 inside a key stays as it is.
QString fieldText(const JsonField& field)
{
    const QString key = keyText(field.key);
    return field.owner ? QString::fromUtf8("%1の%2").arg(ownerText(*field.owner), key) : key;
}

// The text must hold %1 for the subject, %2 for the expected kind and %3 for the found one.
// History row 2 given as a number becomes "更新履歴 2 行目はｵﾌﾞｼﾞｪｸﾄでなければなりませんが、数値です".
QString kindsText(const char* text, const QString& subject, JsonValueKind expected, JsonValueKind found)
{
    return QString::fromUtf8(text).arg(subject, valueKindText(expected), valueKindText(found));
}

QString missingCharacterText(const JsonFault::MissingCharacter& fault)
{
    // Any character but the colon is taken as the bracket that closes the list or object, where a
    // comma could have stood as well: ']' gives "ｶﾝﾏ (,) か ] が必要です".
    const QString needed = fault.character == ':'
                               ? QString::fromUtf8("ｷｰの後にｺﾛﾝ (:) が必要です")
                               : QString::fromUtf8("ｶﾝﾏ (,) か %1 が必要です").arg(QLatin1Char(fault.character));
    // Both wordings end in "です", so the clause about the end of the text can follow directly.
    return fault.found == JsonValueKind::End ? needed + QString::fromUtf8("が、ﾃｷｽﾄが終わっています") : needed;
}

QString faultText(const JsonFault& fault)
{
    using F = JsonFault;
    // An alternative that no lambda accepts stops the build, so a new fault needs its wording
    // here. The sentences carry no full stop at the end.
    return std::visit(
        Overloaded{
            [](const F::WrongValue& d) {
                return QString::fromUtf8("%1が必要ですが、%2があります")
                    .arg(valueKindText(d.expected), valueKindText(d.found));
            },
            [](const F::MissingCharacter& d) { return missingCharacterText(d); },
            [](const F::KeyNotQuoted&) { return QString::fromUtf8("二重引用符で囲んだｷｰが必要です"); },
            [](const F::EndInsideEscape&) { return QString::fromUtf8("ｴｽｹｰﾌﾟの途中でﾃｷｽﾄが終わっています"); },
            [](const F::BadHexEscape&) { return QString::fromUtf8("文字番号のｴｽｹｰﾌﾟには 16 進数 4 桁が必要です"); },
            [](const F::BadEscape& d) {
                // The character is a string, since what follows the backslash may take several
                // bytes in UTF-8.
                return QString::fromUtf8("文字列の中に正しくないｴｽｹｰﾌﾟ「\\%1」があります").arg(fromFile(d.character));
            },
            [](const F::InvalidUtf8&) { return QString::fromUtf8("文字ｺｰﾄﾞとして正しくないﾊﾞｲﾄの並びがあります"); },
            [](const F::EndInsideString&) { return QString::fromUtf8("文字列の途中でﾃｷｽﾄが終わっています"); },
            [](const F::ControlCharacter&) {
                return QString::fromUtf8("文字列の中の制御文字はｴｽｹｰﾌﾟで書く必要があります");
            },
            [](const F::DigitAfterMinus&) { return QString::fromUtf8("ﾏｲﾅｽ記号 (-) の後に数字が必要です"); },
            [](const F::LeadingZero&) { return QString::fromUtf8("数値を 0 で始めることはできません"); },
            [](const F::NotWholeNumber&) { return QString::fromUtf8("小数部や指数のない整数が必要です"); },
            [](const F::TextAfterEnd&) { return QString::fromUtf8("ﾌﾟﾛｼﾞｪｸﾄの終わりの後に余分なﾃｷｽﾄがあります"); },
            [](const F::UnknownKey& d) {
                return QString::fromUtf8("%1に未知のｷｰ%2があります").arg(ownerText(d.owner), keyText(d.key));
            },
            [](const F::DuplicateKey& d) {
                return QString::fromUtf8("%1にｷｰ%2が 2 度あります").arg(ownerText(d.owner), keyText(d.key));
            },
            [](const F::MissingKey& d) {
                return QString::fromUtf8("%1にｷｰ%2がありません").arg(ownerText(d.owner), keyText(d.key));
            },
            [](const F::ObjectOfWrongKind& d) {
                return kindsText("%1は%2でなければなりませんが、%3です", ownerText(d.owner), d.expected, d.found);
            },
            [](const F::ValueOfWrongKind& d) {
                return kindsText("%1は%2でなければなりませんが、%3です", fieldText(d.field), d.expected, d.found);
            },
            [](const F::LineOfWrongKind& d) {
                // A line can only be a string, so the expected kind is fixed here and the fault
                // brings just the found one.
                return kindsText("%1の行は%2でなければなりませんが、%3です", fieldText(d.field), JsonValueKind::String,
                                 d.found);
            },
            [](const F::TextOfWrongKind& d) {
                return QString::fromUtf8("%1は文字列か行の配列でなければなりませんが、%2です")
                    .arg(fieldText(d.field), valueKindText(d.found));
            },
            [](const F::WrongFormat& d) {
                return QString::fromUtf8("%1は%2でなければなりません").arg(keyText("format"), keyText(d.format));
            },
            [](const F::UnknownVersion& d) {
                return QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ %1 は未知です。このﾌﾟﾛｸﾞﾗﾑが読めるのはﾊﾞｰｼﾞｮﾝ %2 です")
                    .arg(d.version)
                    .arg(d.readable);
            },
            [](const F::NumberOutOfRange& d) {
                // The number is quoted as the file spells it. The two strings fill %1 and %2
                // together, and the limits then take %3 and %4 in turn, so min must come before
                // max.
                return QString::fromUtf8("数値 %1 は%2の範囲 (%3 から %4) を外れています")
                    .arg(fromFile(d.written), fieldText(d.field))
                    .arg(d.min)
                    .arg(d.max);
            },
            [](const F::Unencodable& d) {
                const QString where =
                    d.line > 0 ? fieldText(d.field) + QString::fromUtf8(" %1 行目").arg(d.line) : fieldText(d.field);
                // For the other kinds there is no character to name, so this return comes before
                // the code point is used.
                if (d.character.kind != UnencodableCharacter::Kind::Character)
                    return QString::fromUtf8("%1に Shift-JIS で表せない文字があります").arg(where);
                const QString replacement = replacementOf(d.character.codePoint);
                QString text = QString::fromUtf8("%1に Shift-JIS で表せない文字 %2 があります")
                                   .arg(where, characterName(d.character.codePoint));
                if (replacement != QLatin1String("?"))
                    text += QString::fromUtf8("（%1 に置き換えられます）").arg(replacement);
                return text;
            },
            [](const F::TooManyNumbers& d) {
                return QString::fromUtf8("%1の数値が %2 個を超えています").arg(fieldText(d.field)).arg(d.needed);
            },
            [](const F::WrongNumberCount& d) {
                return QString::fromUtf8("%1の数値が %2 個あります。%3 個必要です")
                    .arg(fieldText(d.field))
                    .arg(d.count)
                    .arg(d.needed);
            },
            [](const F::EmptyEntry& d) {
                return QString::fromUtf8("%1に空の項目があります。ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙには保存できません")
                    .arg(fieldText(d.field));
            },
            [](const F::EntryWithLineFeed& d) {
                return QString::fromUtf8("%1の項目に改行があります。ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙには保存できません")
                    .arg(fieldText(d.field));
            },
            [](const F::LineEndInOneLineText& d) {
                return QString::fromUtf8("%1は 1 行の値ですが、改行があります").arg(fieldText(d.field));
            },
            [](const F::RefusedInDownloadAddress& d) {
                // The character may be a control character, which would not be visible in the
                // message, so its code is shown.
                return QString::fromUtf8("%1にﾀﾞｳﾝﾛｰﾄﾞ先に使えない文字 %2 があります（制御文字と Shift-JIS "
                                         "で表せない文字は使えません）")
                    .arg(fieldText(d.field), characterCode(d.character));
            },
            [](const F::UnknownName& d) {
                // The allowed names arrive as one ready list and are not joined here.
                return QString::fromUtf8("%1は%2ですが、%3 のいずれかでなければなりません")
                    .arg(fieldText(d.field), keyText(d.given), fromFile(d.names));
            },
        },
        fault.detail);
}

} // namespace

// Line and column go in before the fault's sentence, so a percent sign that it quotes from the
// file is not taken for a marker.
QString japaneseText(const JsonError& error)
{
    return QString::fromUtf8("%1 行 %2 桁目: %3。").arg(error.line()).arg(error.column()).arg(faultText(error.fault()));
}

} // namespace pandolin

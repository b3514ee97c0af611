/*
 * Names the value a reader stopped at, so that a message about a damaged file can say where the
 * damage is. The kind of field picks a fixed phrase, a phrase with a row or item number, or the
 * name that the catalogue gives, and some phrases join a number and a catalogue name.
 */
#include "wording/JapaneseFieldName.h"

#include <string_view>

namespace pandolin {
namespace {

// A field of the catalogue is named as the catalogue names it.
QString catalogueName(const FieldName& field)
{
    // A field without a catalogue entry gives an empty name, so the phrase around it still comes
    // out, with a gap where the name would stand.
    if (!field.names)
        return {};
    // A view need not end in a NUL, so its size is passed along with the pointer.
    const std::string_view name = field.names->japanese;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The text must hold the marker %1, which the number replaces.
QString numbered(const char* text, std::int64_t number)
{
    return QString::fromUtf8(text).arg(number);
}

} // namespace

QString japaneseFieldName(const FieldName& field)
{
    // Shown as it stands, with no 1 added: number 3 with TreeLevel gives "ﾌｧｲﾙ構成 3 番目の項目の階層". It
    // must already count the way the user does.
    const std::int64_t n = field.number;
    switch (field.field) {
    case RecordField::FormatNumber:
        return QString::fromUtf8("形式番号");
    case RecordField::AuthorText:
        // Each arg call fills the lowest marker left, so the number has to come before the name.
        return QString::fromUtf8("作者情報の %1 番目の項目 (%2)").arg(n).arg(catalogueName(field));
    case RecordField::SingleValue:
        return catalogueName(field);
    case RecordField::ItemValue:
        return QString::fromUtf8("ﾚｲｱｳﾄ項目 %1 の%2").arg(n).arg(catalogueName(field));
    case RecordField::SequenceCodes:
        return QString::fromUtf8("並び順のｺｰﾄﾞ");
    case RecordField::SequenceNames:
        return QString::fromUtf8("並び順の名前");
    case RecordField::HistoryRowCount:
        return QString::fromUtf8("更新履歴の行数");
    case RecordField::HistoryRows:
        return QString::fromUtf8("更新履歴の行");
    case RecordField::HistoryDate:
        return numbered("更新履歴 %1 行目の日付", n);
    case RecordField::HistoryText:
        return numbered("更新履歴 %1 行目の内容", n);
    case RecordField::HistoryVersion:
        return numbered("更新履歴 %1 行目の Version", n);
    case RecordField::TreeItemCount:
        return QString::fromUtf8("ﾌｧｲﾙ構成の項目数");
    case RecordField::TreeRecords:
        return QString::fromUtf8("ﾌｧｲﾙ構成の項目");
    case RecordField::TreeName:
        return numbered("ﾌｧｲﾙ構成 %1 番目の項目の名前", n);
    case RecordField::TreeLevel:
        return numbered("ﾌｧｲﾙ構成 %1 番目の項目の階層", n);
    case RecordField::TreeComment:
        return numbered("ﾌｧｲﾙ構成 %1 番目の項目のｺﾒﾝﾄ", n);
    case RecordField::ExtensionMark:
        return QString::fromUtf8("拡張部の印");
    case RecordField::ExtensionRecordCount:
        return QString::fromUtf8("拡張ﾚｺｰﾄﾞの数");
    case RecordField::ExtensionRecords:
        return QString::fromUtf8("拡張ﾚｺｰﾄﾞ");
    case RecordField::ExtensionTag:
        return numbered("拡張ﾚｺｰﾄﾞ %1 の種類", n);
    case RecordField::ExtensionVersion:
        return numbered("拡張ﾚｺｰﾄﾞ %1 の版", n);
    case RecordField::ExtensionLength:
        return numbered("拡張ﾚｺｰﾄﾞ %1 の長さ", n);
    case RecordField::ExtensionRecord:
        return numbered("拡張ﾚｺｰﾄﾞ %1 の内容", n);
    case RecordField::ExtensionValue:
        return catalogueName(field);
    }
    // A kind that no case names gives an empty string, not an error.
    return {};
}

} // namespace pandolin

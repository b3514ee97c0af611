#include "wording/JapaneseFieldName.h"

#include <array>

namespace pandolin {
namespace {

// The author fields in the order the files store them.
constexpr std::array<const char*, 17> kAuthorFieldNames = {
    "動作条件",
    "免責",
    "Mail",
    "制作環境",
    "動作確認",
    "制作者名",
    "転載条件",
    "ソフト種別",
    "URL",
    "動作環境",
    "ユーザー項目名1",
    "ユーザー項目名2",
    "ユーザー項目名3",
    "ユーザー項目1の内容",
    "ユーザー項目2の内容",
    "ユーザー項目3の内容",
    "著作権",
};

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QString authorFieldName(std::int64_t number)
{
    const QString name = number >= 1 && number <= static_cast<std::int64_t>(kAuthorFieldNames.size())
                             ? utf8(kAuthorFieldNames[static_cast<std::size_t>(number - 1)])
                             : QString();
    return utf8("作者情報の %1 番目の項目 (%2)").arg(number).arg(name);
}

QString numbered(const char* text, std::int64_t number)
{
    return utf8(text).arg(number);
}

} // namespace

QString japaneseFieldName(const FieldName& field)
{
    const std::int64_t n = field.number;
    switch (field.field) {
    case RecordField::FormatNumber:
        return utf8("形式番号");
    case RecordField::AuthorText:
        return authorFieldName(n);
    case RecordField::Notes:
        return utf8("注意事項");
    case RecordField::DataName:
        return utf8("データ名");
    case RecordField::Date:
        return utf8("掲載日");
    case RecordField::Usage:
        return utf8("使用方法");
    case RecordField::Name:
        return utf8("名称");
    case RecordField::Summary:
        return utf8("概要");
    case RecordField::RegName:
        return utf8("登録名");
    case RecordField::FolderPath:
        return utf8("ﾌｧｲﾙ構成のﾌｫﾙﾀﾞｰ");
    case RecordField::ItemLineCount:
        return numbered("ﾚｲｱｳﾄ項目 %1 の改行数", n);
    case RecordField::ItemIndent:
        return numbered("ﾚｲｱｳﾄ項目 %1 のｲﾝﾃﾞﾝﾄ", n);
    case RecordField::ItemReserved:
        return numbered("ﾚｲｱｳﾄ項目 %1 の予備の数値", n);
    case RecordField::ItemHeading:
        return numbered("ﾚｲｱｳﾄ項目 %1 の見出し", n);
    case RecordField::SequenceCodes:
        return utf8("並び順のｺｰﾄﾞ");
    case RecordField::SequenceNames:
        return utf8("並び順の名前");
    case RecordField::BracketLeft:
        return utf8("左ｶｯｺ");
    case RecordField::BracketRight:
        return utf8("右ｶｯｺ");
    case RecordField::Line1Text:
        return utf8("水平線１の文字列");
    case RecordField::Line2Text:
        return utf8("水平線２の文字列");
    case RecordField::Line1Count:
        return utf8("水平線１の回数");
    case RecordField::Line2Count:
        return utf8("水平線２の回数");
    case RecordField::HistoryRowCount:
        return utf8("更新履歴の行数");
    case RecordField::HistoryRows:
        return utf8("更新履歴の行");
    case RecordField::HistoryDate:
        return numbered("更新履歴 %1 行目の日付", n);
    case RecordField::HistoryText:
        return numbered("更新履歴 %1 行目の内容", n);
    case RecordField::HistoryVersion:
        return numbered("更新履歴 %1 行目の Version", n);
    case RecordField::TreeItemCount:
        return utf8("ﾌｧｲﾙ構成の項目数");
    case RecordField::TreeRecords:
        return utf8("ﾌｧｲﾙ構成の項目");
    case RecordField::TreeName:
        return numbered("ﾌｧｲﾙ構成 %1 番目の項目の名前", n);
    case RecordField::TreeLevel:
        return numbered("ﾌｧｲﾙ構成 %1 番目の項目の階層", n);
    case RecordField::TreeComment:
        return numbered("ﾌｧｲﾙ構成 %1 番目の項目のｺﾒﾝﾄ", n);
    }
    return {};
}

} // namespace pandolin

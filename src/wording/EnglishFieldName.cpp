#include "wording/EnglishFieldName.h"

namespace pandolin {
namespace {

struct FieldWords {
    const char* what;
    const char* owner; // the numbered record the value belongs to, if any
};

FieldWords words(RecordField field)
{
    switch (field) {
    case RecordField::FormatNumber:
        return {"the format number", nullptr};
    case RecordField::AuthorText:
        return {"the text", "author field"};
    case RecordField::Notes:
        return {"the notes", nullptr};
    case RecordField::DataName:
        return {"the data name", nullptr};
    case RecordField::Date:
        return {"the publication date", nullptr};
    case RecordField::Usage:
        return {"the usage", nullptr};
    case RecordField::Name:
        return {"the name", nullptr};
    case RecordField::Summary:
        return {"the summary", nullptr};
    case RecordField::RegName:
        return {"the registered name", nullptr};
    case RecordField::FolderPath:
        return {"the folder path", nullptr};
    case RecordField::ItemLineCount:
        return {"the line count", "layout item"};
    case RecordField::ItemIndent:
        return {"the indent", "layout item"};
    case RecordField::ItemReserved:
        return {"the reserved number", "layout item"};
    case RecordField::ItemHeading:
        return {"the heading", "layout item"};
    case RecordField::SequenceCodes:
        return {"the sequence codes", nullptr};
    case RecordField::SequenceNames:
        return {"the sequence names", nullptr};
    case RecordField::BracketLeft:
        return {"the left bracket", nullptr};
    case RecordField::BracketRight:
        return {"the right bracket", nullptr};
    case RecordField::Line1Text:
        return {"the text of horizontal line 1", nullptr};
    case RecordField::Line2Text:
        return {"the text of horizontal line 2", nullptr};
    case RecordField::Line1Count:
        return {"the count of horizontal line 1", nullptr};
    case RecordField::Line2Count:
        return {"the count of horizontal line 2", nullptr};
    case RecordField::HistoryRowCount:
        return {"the history row count", nullptr};
    case RecordField::HistoryRows:
        return {"history rows", nullptr};
    case RecordField::HistoryDate:
        return {"the date", "history row"};
    case RecordField::HistoryText:
        return {"the text", "history row"};
    case RecordField::HistoryVersion:
        return {"the version", "history row"};
    case RecordField::TreeItemCount:
        return {"the tree item count", nullptr};
    case RecordField::TreeRecords:
        return {"tree records", nullptr};
    case RecordField::TreeName:
        return {"the name", "tree record"};
    case RecordField::TreeLevel:
        return {"the level", "tree record"};
    case RecordField::TreeComment:
        return {"the comment", "tree record"};
    }
    return {"a value", nullptr};
}

} // namespace

std::string englishFieldName(const FieldName& field)
{
    const FieldWords named = words(field.field);
    if (!named.owner)
        return named.what;
    return std::string(named.what) + " of " + named.owner + " " + std::to_string(field.number);
}

} // namespace pandolin

/*
 * Names the value a reader failed on, as a phrase that fits into a longer sentence. The switch in
 * words gives the phrase and, for a value inside a numbered record, the kind of record;
 * englishFieldName joins the two with the record's number.
 */
#include "wording/EnglishFieldName.h"

#include <string_view>

namespace pandolin {
namespace {

struct FieldWords {
    // Only a view: it points at a literal or at the catalogue's text, so the text must outlive it.
    // englishFieldName copies it into a string.
    std::string_view what;
    const char* owner; // the numbered record the value belongs to, if any
};

// A field of the catalogue is named as the catalogue names it.
FieldWords words(const FieldName& field)
{
    // There is no default label, so a compiler can warn when a new RecordField has no case here.
    switch (field.field) {
    case RecordField::FormatNumber:
        return {"the format number", nullptr};
    case RecordField::AuthorText:
        return {"the text", "author field"};
    case RecordField::SingleValue:
        // A field without a catalogue entry has null names and falls back to the general phrase.
        return {field.names ? field.names->english : "a value", nullptr};
    case RecordField::ItemValue:
        return {field.names ? field.names->english : "a value", "layout item"};
    case RecordField::SequenceCodes:
        return {"the sequence codes", nullptr};
    case RecordField::SequenceNames:
        return {"the sequence names", nullptr};
    case RecordField::HistoryRowCount:
        return {"the history row count", nullptr};
    case RecordField::HistoryRows:
        // Without an article, unlike its neighbours, so that it fits after "the count of" and "the
        // last of the" in the format problem texts.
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
    case RecordField::ExtensionMark:
        return {"the extension part's mark", nullptr};
    case RecordField::ExtensionRecordCount:
        return {"the extension record count", nullptr};
    case RecordField::ExtensionRecords:
        return {"extension records", nullptr};
    case RecordField::ExtensionTag:
        return {"the tag", "extension record"};
    case RecordField::ExtensionVersion:
        return {"the version", "extension record"};
    case RecordField::ExtensionLength:
        return {"the length", "extension record"};
    case RecordField::ExtensionRecord:
        return {"the fields", "extension record"};
    case RecordField::ExtensionValue:
        return {field.names ? field.names->english : "a value", nullptr};
    }
    // Reached only by a value that is none of the enumerators.
    return {"a value", nullptr};
}

} // namespace

std::string englishFieldName(const FieldName& field)
{
    const FieldWords named = words(field);
    if (!named.owner)
        return std::string(named.what);
    // For HistoryDate with number 3 this gives "the date of history row 3"; without an owner the
    // number is left out.
    return std::string(named.what) + " of " + named.owner + " " + std::to_string(field.number);
}

} // namespace pandolin

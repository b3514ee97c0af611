#pragma once

#include <cstdint>
#include <string_view>

namespace pandolin {

// How the fault texts name a field of the field catalogue: "the registered
// name", "登録名". A field of a numbered record gets the record's number from
// the wording: "the line count of layout item 3", "ﾚｲｱｳﾄ項目 3 の改行数".
// English names an author field by its place alone ("the text of author
// field 3"), so author fields have no English name.
struct FieldNames {
    std::string_view english;
    std::string_view japanese;
};

// The values of a project file or a defaults file, as a reader names the one
// it failed on. The single fields of the project, the author part and the
// layout are the field catalogue's, which names them.
enum class RecordField {
    FormatNumber,
    AuthorText,  // a field of the author part; number: its place, from 1
    SingleValue, // a field of the project or the layout
    ItemValue,   // a value of a layout item; number: the item
    SequenceCodes,
    SequenceNames,
    HistoryRowCount,
    HistoryRows,
    HistoryDate, // number: the history row, from 1
    HistoryText,
    HistoryVersion,
    TreeItemCount,
    TreeRecords,
    TreeName, // number: the tree record, from 1
    TreeLevel,
    TreeComment,
    ExtensionMark,
    ExtensionRecordCount,
    ExtensionRecords,
    ExtensionTag, // number: the extension record, from 1
    ExtensionVersion,
    ExtensionLength,
    ExtensionRecord,
    ExtensionValue, // a field of an extension record, by the names its kind gives it
};

// Names the value being read, for error messages only: the name of tree
// record 12. Cheap to pass, as it is put into words only when a read fails.
struct FieldName {
    FieldName(RecordField field) : field(field) {}
    FieldName(RecordField field, std::int64_t number) : field(field), number(number) {}
    // A field of the catalogue, by its names there.
    FieldName(RecordField field, const FieldNames& names, std::int64_t number)
        : field(field), names(&names), number(number)
    {
    }

    RecordField field;
    const FieldNames* names = nullptr; // for a field of the catalogue
    std::int64_t number = 0;

    bool operator==(const FieldName&) const = default;
};

} // namespace pandolin

#pragma once

#include <cstdint>

namespace pandolin {

// The values of a project file or a defaults file, as a reader names the one
// it failed on.
enum class RecordField {
    FormatNumber,
    AuthorText, // number: the author field in the stored order, from 1
    Notes,
    DataName,
    Date,
    Usage,
    Name,
    Summary,
    RegName,
    FolderPath,
    ItemLineCount, // number: the layout item
    ItemIndent,
    ItemReserved,
    ItemHeading,
    SequenceCodes,
    SequenceNames,
    BracketLeft,
    BracketRight,
    Line1Text,
    Line2Text,
    Line1Count,
    Line2Count,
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
};

// Names the value being read, for error messages only: the name of tree
// record 12. Cheap to pass, as it is put into words only when a read fails.
struct FieldName {
    FieldName(RecordField field) : field(field) {}
    FieldName(RecordField field, std::int64_t number) : field(field), number(number) {}

    RecordField field;
    std::int64_t number = 0;

    bool operator==(const FieldName&) const = default;
};

} // namespace pandolin

#pragma once

#include "storage/RecordField.h"

#include <cstddef>
#include <cstdint>
#include <exception>

namespace pandolin {

// What is wrong with a record's bytes, in parts, so that each program can
// word it for its user. The file name is added by whoever reports it.
struct FormatProblem {
    enum class Fault {
        EndsEarly,              // amount: the bytes the field needs
        LengthBeyondEnd,        // amount: the length that the field announces
        WideCharacters,         // the field's length announces 16-bit characters
        CountBeyondEnd,         // amount: the count, more records than the bytes left can hold
        NegativeCount,          // amount: the count
        BadRecordTag,           // not 1 to 32 lowercase letters, digits and underscores
        RepeatedRecord,         // a record of a kind that an earlier one already was
        BadRecordVersion,       // amount: the version, which counts from 1
        RecordLongerThanFields, // amount: the record's bytes after its fields
        BytesAfterLastRecord,   // amount: the bytes after the part's last record
        ZeroFilled,             // amount: the file's size; nothing but zero bytes, as a file the disk lost is
        UnknownValue,           // amount: the value, none that the field may hold
    };

    Fault fault;
    FieldName field;
    std::size_t offset; // where the field starts, or where the read stopped
    std::int64_t amount = 0;
    std::uint64_t left = 0; // the bytes left in the file

    bool operator==(const FormatProblem&) const = default;
};

// A file whose bytes do not form a valid record. It carries the problem in
// parts; whoever reports it words it.
class FormatError : public std::exception {
public:
    explicit FormatError(const FormatProblem& problem) : m_problem(problem) {}

    const FormatProblem& problem() const { return m_problem; }
    std::size_t offset() const { return m_problem.offset; }

    const char* what() const noexcept override { return "pandolin::FormatError"; }

private:
    FormatProblem m_problem;
};

} // namespace pandolin

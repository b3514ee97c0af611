/*
 * Explains why the bytes of a project file could not be read, and at which byte. The sentence
 * comes from the kind of fault, with englishFieldName supplying the name of the value concerned,
 * and englishText appends the offset to whatever sentence was chosen.
 */
#include "wording/EnglishFaultText.h"
#include "wording/EnglishFieldName.h"

namespace pandolin {
namespace {

std::string what(const FormatProblem& problem)
{
    const std::string field = englishFieldName(problem.field);
    const std::string left = std::to_string(problem.left);
    // The meaning of amount changes with the fault: bytes needed, a length, a count, a version or
    // the value itself. left is used only where something exceeds the rest of the file.
    switch (problem.fault) {
    case FormatProblem::Fault::EndsEarly:
        // With amount 4, left 2 and the level of tree record 7, this reads "the file ends early
        // while reading the level of tree record 7 (4 bytes needed, 2 left)".
        return "the file ends early while reading " + field + " (" + std::to_string(problem.amount) +
               " bytes needed, " + left + " left)";
    case FormatProblem::Fault::LengthBeyondEnd:
        return "the length of " + field + " (" + std::to_string(problem.amount) + " bytes) exceeds the " + left +
               " bytes left in the file";
    case FormatProblem::Fault::WideCharacters:
        return "the length of " + field + " announces 16-bit characters, which this program does not read";
    case FormatProblem::Fault::CountBeyondEnd:
        // Expects a plural field name without an article, such as "tree records".
        return "the count of " + field + " (" + std::to_string(problem.amount) + ") is more than the " + left +
               " bytes left in the file can hold";
    case FormatProblem::Fault::NegativeCount:
        // The field name is itself the count here, as in "the tree item count -5 is negative".
        return field + " " + std::to_string(problem.amount) + " is negative";
    case FormatProblem::Fault::BadRecordTag:
        return field + " is not 1 to 32 lowercase letters, digits and underscores";
    case FormatProblem::Fault::RepeatedRecord:
        return field + " is that of an earlier record";
    case FormatProblem::Fault::BadRecordVersion:
        return field + " (" + std::to_string(problem.amount) + ") is not a version from 1 on";
    case FormatProblem::Fault::UnknownValue:
        return field + " is " + std::to_string(problem.amount) + ", which this program does not know";
    case FormatProblem::Fault::RecordLongerThanFields:
        return std::to_string(problem.amount) + " bytes follow " + field;
    case FormatProblem::Fault::BytesAfterLastRecord:
        return std::to_string(problem.amount) + " bytes follow the last of the " + field;
    case FormatProblem::Fault::ZeroFilled:
        // The field is not mentioned, as the damage concerns the whole file.
        return "the file is damaged: its " + std::to_string(problem.amount) +
               " bytes are all zero, as a file whose bytes the disk lost is";
    }
    // Fallback for a value outside the enumerators; it still names the field.
    return field + " cannot be read";
}

} // namespace

std::string englishText(const FormatProblem& problem)
{
    return what(problem) + " at byte " + std::to_string(problem.offset);
}

} // namespace pandolin

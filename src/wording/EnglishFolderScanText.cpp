/*
 * Words a failed folder scan in English, with one lambda for each alternative of the fault's
 * variant. The overload for the error puts the folder's path and a colon in front of that phrase.
 */
#include "wording/EnglishFaultText.h"
#include "wording/Overloaded.h"

#include <cstring>

namespace pandolin {

std::string englishText(const FolderScanFault& fault)
{
    // std::visit needs the same return type from the lambdas, so plain literals and strerror
    // results are wrapped in std::string.
    return std::visit(
        Overloaded{
            [](const FolderScanFault::CannotReach& detail) { return std::string(std::strerror(detail.error)); },
            [](const FolderScanFault::NotAFolder&) { return std::string("not a folder"); },
            [](const FolderScanFault::CannotRead& detail) {
                // An error of zero gets a fixed phrase, as strerror(0) would describe no failure.
                return std::string(detail.error ? std::strerror(detail.error) : "the folder cannot be read");
            },
            [](const FolderScanFault::TooManyEntries& detail) {
                return "more than " + std::to_string(detail.limit) + " files and folders, more than a scan takes";
            },
        },
        fault.detail);
}

std::string englishText(const FolderScanError& error)
{
    return error.folder().string() + ": " + englishText(error.fault());
}

} // namespace pandolin
